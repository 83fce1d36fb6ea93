#include "drawn_picture.hpp"

#include <climits>
#include <cmath>

#include <QGuiApplication>
#include <QMap>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRegularExpression>
#include <QScreen>
#include <QSvgRenderer>
#include <QTextDocumentFragment>

namespace gui_testing {

namespace {

// Notes where the painter draws each text, and its size; draws nothing. The SVG renderer draws
// a text as one path of its glyphs, laid out in a 100-unit font and scaled down to the text's
// font size (the painter's font at that moment): a path drawn at that scale is a text.
class TextRecorder : public QPaintEngine {
public:
    explicit TextRecorder(std::vector<DrawnText>& texts) : QPaintEngine(QPaintEngine::AllFeatures), texts_(texts) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
        if (state.state() & QPaintEngine::DirtyFont) font_ = state.font();
        if (state.state() & (QPaintEngine::DirtyTransform | QPaintEngine::DirtyFont)) sameText_ = false;
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath& path) override {
        const double em = 100 * std::sqrt(std::abs(transform_.determinant()));
        if (path.isEmpty() || std::abs(em - font_.pointSizeF()) > 0.01 * em) return;
        // Glyphs from a fallback font come as a path of their own, in the same text.
        const QRectF ink = transform_.mapRect(path.boundingRect());
        if (sameText_ && !texts_.empty()) texts_.back().ink |= ink;
        else texts_.push_back({QString(), em, ink});
        sameText_ = true;
    }

private:
    std::vector<DrawnText>& texts_;
    QTransform transform_;
    QFont font_;
    bool sameText_ = false;
};

class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(QSize size, std::vector<DrawnText>& texts) : size_(size), engine_(texts) {}
    ~RecordingDevice() override = default;
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        // The screen's resolution, as a widget on it has.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int dpi = screen ? qRound(screen->logicalDotsPerInchY()) : 96;
        switch (metric) {
            case PdmWidth: return size_.width();
            case PdmHeight: return size_.height();
            case PdmWidthMM: return qRound(size_.width() * 25.4 / dpi);
            case PdmHeightMM: return qRound(size_.height() * 25.4 / dpi);
            case PdmNumColors: return INT_MAX;
            case PdmDepth: return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY: return dpi;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size_;
    mutable TextRecorder engine_;
};

// The dimension lines and arrowheads of a picture, as painted areas. Lines are read from their end points (the
// pictures use no transforms); an arrowhead gets an id so the renderer can say where it lies.
QByteArray WithArrowIds(const QByteArray& svg, QStringList& arrowIds, std::vector<QPainterPath>& lines) {
    static const QRegularExpression mark(QStringLiteral("<(line|path)\\b([^>]*)class=\"(dim|arrow)\""));
    static const QRegularExpression coordinate(QStringLiteral("\\b(x1|y1|x2|y2)=\"([-0-9.]+)\""));
    const QString text = QString::fromUtf8(svg);
    QString marked;
    qsizetype from = 0;
    for (auto match = mark.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        if (found.captured(3) == QLatin1String("arrow")) {
            const QString id = QStringLiteral("drawn-arrow-%1").arg(arrowIds.size());
            arrowIds << id;
            marked += text.mid(from, found.capturedStart(2) - from) + QStringLiteral(" id=\"%1\" ").arg(id);
            from = found.capturedStart(2);
        } else if (found.captured(1) == QLatin1String("line")) {
            const QString tag =
                text.mid(found.capturedStart(), text.indexOf(u'>', found.capturedStart()) - found.capturedStart());
            QMap<QString, double> at;
            for (auto value = coordinate.globalMatch(tag); value.hasNext();) {
                const QRegularExpressionMatch v = value.next();
                at[v.captured(1)] = v.captured(2).toDouble();
            }
            QPainterPath line(QPointF(at.value("x1"), at.value("y1")));
            line.lineTo(at.value("x2"), at.value("y2"));
            QPainterPathStroker stroke;
            stroke.setWidth(1);
            lines.push_back(stroke.createStroke(line));
        }
    }
    marked += text.mid(from);
    return marked.toUtf8();
}

// The words of every <text>, in document order (the order they are drawn in).
QStringList TextsOf(const QByteArray& svg) {
    static const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    QStringList texts;
    for (auto match = text.globalMatch(QString::fromUtf8(svg)); match.hasNext();)
        texts << QTextDocumentFragment::fromHtml(match.next().captured(1)).toPlainText();
    return texts;
}

}  // namespace

DrawnPicture DrawPicture(const QByteArray& styledSvg, QSizeF controlSize) {
    DrawnPicture drawn;
    QStringList arrowIds;
    QSvgRenderer renderer(WithArrowIds(styledSvg, arrowIds, drawn.dimensions));
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) return drawn;
    drawn.valid = true;
    const QRectF box = renderer.viewBoxF();
    const QSizeF natural = renderer.defaultSize();
    QSizeF shown = natural;
    shown.scale(controlSize, Qt::KeepAspectRatio);
    drawn.scale = shown.width() / box.width();

    // Drawn in picture units: the device's pixels are the viewBox's.
    RecordingDevice device(box.size().toSize() + QSize(1, 1), drawn.texts);
    QPainter painter(&device);
    painter.translate(-box.topLeft());
    renderer.render(&painter, box);
    painter.end();
    const QStringList words = TextsOf(styledSvg);
    drawn.textElements = static_cast<int>(words.size());
    for (size_t i = 0; i < drawn.texts.size(); ++i) {
        DrawnText& text = drawn.texts[i];
        text.ink.translate(box.topLeft());
        text.pixelSize *= drawn.scale;
        if (words.size() == static_cast<qsizetype>(drawn.texts.size())) text.text = words[static_cast<qsizetype>(i)];
    }
    for (const QString& id : arrowIds) {
        QPainterPath arrow;
        arrow.addRect(renderer.boundsOnElement(id));
        drawn.dimensions.push_back(arrow);
    }
    return drawn;
}

}  // namespace gui_testing
