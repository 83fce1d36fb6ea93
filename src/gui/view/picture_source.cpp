#include "gui/view/picture_source.hpp"

#include <QFile>

namespace gui {

namespace {

QByteArray ReadResource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QByteArray WithStyleSheet(const QByteArray& svg, const QByteArray& css) {
    const qsizetype open = svg.indexOf("<svg");
    const qsizetype end = open < 0 ? -1 : svg.indexOf('>', open);
    if (end < 0) return svg;
    QByteArray styled = svg;
    styled.insert(end + 1, "\n<style type=\"text/css\">\n" + css + "</style>\n");
    return styled;
}

QByteArray StyledPicture(const QString& name) {
    static const QByteArray style = ReadResource(QStringLiteral(":/pictures/style.css"));
    const QByteArray svg = ReadResource(QStringLiteral(":/pictures/%1.svg").arg(name));
    return svg.isEmpty() ? svg : WithStyleSheet(svg, style);
}

}  // namespace gui
