// Renders picture files from the source tree, in the picture style, to PNG files: a quick look
// while drawing, without rebuilding the program. The style sheet is read from style.css beside
// each picture; the background is a page's grey.
//
//     kalvex_preview_pictures OUTDIR [--scale 2] resources/pictures/microstrip.svg ...
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

#include "gui/view/picture_source.hpp"

namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: kalvex_preview_pictures OUTDIR [--scale N] FILE.svg...\n");
        return 2;
    }
    const QString outDir = arguments.takeFirst();
    double scale = 1;
    if (arguments.size() >= 2 && arguments.front() == "--scale") {
        arguments.removeFirst();
        scale = arguments.takeFirst().toDouble();
    }
    int failures = 0;
    for (const QString& path : arguments) {
        const QFileInfo info(path);
        const QByteArray svg = gui::WithStyleSheet(Read(path), Read(info.dir().filePath("style.css")));
        QSvgRenderer renderer(svg);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "%s: not a valid picture\n", qPrintable(path));
            ++failures;
            continue;
        }
        const QSize size = (QSizeF(renderer.defaultSize()) * scale).toSize();
        QImage image(size, QImage::Format_ARGB32);
        image.fill(QColor(0xF0, 0xF0, 0xF0));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString out = outDir + "/" + info.completeBaseName() + ".png";
        if (!image.save(out)) ++failures;
        else std::printf("%s\n", qPrintable(out));
    }
    return failures == 0 ? 0 : 1;
}
