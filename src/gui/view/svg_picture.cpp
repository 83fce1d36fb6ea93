#include "gui/view/svg_picture.hpp"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include "gui/view/picture_source.hpp"

namespace gui {

namespace {

// The reading of a picture, shared while some widget shows it; nullptr when there is no such
// picture or it does not load.
std::shared_ptr<QSvgRenderer> ReadPicture(const QString& name) {
    static QHash<QString, std::weak_ptr<QSvgRenderer>> shown;
    if (std::shared_ptr<QSvgRenderer> known = shown.value(name).lock()) return known;
    const QByteArray svg = StyledPicture(name);
    if (svg.isEmpty()) return nullptr;
    auto renderer = std::make_shared<QSvgRenderer>(svg);
    if (!renderer->isValid()) return nullptr;
    shown.insert(name, renderer);
    return renderer;
}

}  // namespace

SvgPicture::SvgPicture(QWidget* parent) : QWidget(parent) {}

SvgPicture::~SvgPicture() = default;

void SvgPicture::setPicture(const QString& name) {
    if (named_ && name == name_) return;
    named_ = true;
    name_ = name;
    renderer_.reset();
    loaded_ = false;
    update();
}

QSvgRenderer* SvgPicture::renderer() const {
    if (!loaded_) {
        renderer_ = ReadPicture(name_);
        loaded_ = true;
    }
    return renderer_.get();
}

bool SvgPicture::drawn() const { return renderer() != nullptr; }

void SvgPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (QSvgRenderer* svg = renderer()) {
        QSizeF size = svg->defaultSize();
        size.scale(QSizeF(rect().size()), Qt::KeepAspectRatio);
        const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        svg->render(&painter, target);
        return;
    }
    painter.setPen(QPen(QColor(0xC8, 0xCC, 0xD4), 1));
    painter.setBrush(QColor(0xF7, 0xF8, 0xFA));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace gui
