#include "gui/stackup/stack_view.hpp"

#include <QPainter>

namespace gui {

StackView::StackView(QWidget* parent) : QWidget(parent) {
    setObjectName("stackView");
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void StackView::setStackup(const stackup::Stackup& stackup, report::LengthUnit unit) {
    stackup_ = stackup;
    unit_ = unit;
    update();
}

void StackView::setHighlighted(std::optional<int> layer) {
    highlighted_ = layer;
    update();
}

void StackView::setSection(std::optional<fieldsolver::CrossSection> section, QString caption) {
    section_ = std::move(section);
    caption_ = std::move(caption);
    update();
}

void StackView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF all = QRectF(rect()).adjusted(10, 10, -10, -10);
    const double sectionHeight = std::min(180.0, all.height() * 0.35);
    const double captionHeight = fontMetrics().height() + 4;
    const QRectF stack(all.left(), all.top(), all.width(), all.height() - sectionHeight - captionHeight - 12);
    if (stackup_.layers.empty()) painter.drawText(stack, Qt::AlignCenter, "No layers");
    else report::PaintStack(painter, stack, stackup_, unit_, highlighted_);

    const QRectF caption(all.left(), stack.bottom() + 12, all.width(), captionHeight);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(caption_, Qt::ElideRight, static_cast<int>(caption.width())));
    const QRectF section(all.left(), caption.bottom(), all.width(), sectionHeight);
    if (section_) report::PaintSection(painter, section, *section_);
}

}  // namespace gui
