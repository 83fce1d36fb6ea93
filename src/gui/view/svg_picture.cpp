#include "gui/view/svg_picture.hpp"

#include <QPainter>
#include <QSvgRenderer>

#include "gui/view/picture_source.hpp"

namespace gui {

SvgPicture::SvgPicture(QWidget* parent) : QWidget(parent) {}

SvgPicture::~SvgPicture() = default;

void SvgPicture::setPicture(const QString& name) {
    if (named_ && name == name_) return;
    named_ = true;
    name_ = name;
    const QByteArray svg = StyledPicture(name);
    renderer_.reset(svg.isEmpty() ? nullptr : new QSvgRenderer(svg));
    update();
}

bool SvgPicture::drawn() const { return renderer_ && renderer_->isValid(); }

void SvgPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (drawn()) {
        QSizeF size = renderer_->defaultSize();
        size.scale(QSizeF(rect().size()), Qt::KeepAspectRatio);
        const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        renderer_->render(&painter, target);
        return;
    }
    painter.setPen(QPen(QColor(0xC8, 0xCC, 0xD4), 1));
    painter.setBrush(QColor(0xF7, 0xF8, 0xFA));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace gui
