#include "gui/view/tab_strip.hpp"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "gui/view/kinds.hpp"
#include "gui/view/style.hpp"

namespace gui {

namespace {
constexpr int kPadding = 9;  // space left and right of a caption
constexpr int kMargin = 2;   // strip edge to the first tab
}  // namespace

TabStrip::TabStrip(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void TabStrip::setTabs(const std::vector<QString>& captions) {
    if (captions == captions_) return;
    captions_ = captions;
    arrangedWidth_ = -1;
    update();
}

void TabStrip::setCurrent(int index) {
    if (index == current_) return;
    current_ = index;
    update();
}

int TabStrip::RowHeight() const { return fontMetrics().height() + 9; }

int TabStrip::rowCount() const {
    Arrange();
    return rows_;
}

QRect TabStrip::tabRect(int index) const {
    Arrange();
    return index >= 0 && index < count() ? rects_[static_cast<size_t>(index)] : QRect();
}

QRect TabStrip::clientRect() const {
    Arrange();
    const int top = kMargin + rows_ * RowHeight();
    return QRect(0, top, width(), height() - top);
}

// Fills rows from the top in tab order and stretches each row's tabs to the full width.
void TabStrip::Arrange() const {
    if (arrangedWidth_ == width()) return;
    arrangedWidth_ = width();
    rects_.assign(captions_.size(), QRect());
    const int available = std::max(1, width() - 2 * kMargin);
    std::vector<std::vector<int>> rows(1);
    std::vector<int> natural(captions_.size());
    int used = 0;
    const QFontMetrics metrics(font());
    for (size_t i = 0; i < captions_.size(); ++i) {
        natural[i] = metrics.horizontalAdvance(WithoutAccelerator(captions_[i].toStdString())) + 2 * kPadding;
        if (used + natural[i] > available && !rows.back().empty()) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().push_back(static_cast<int>(i));
        used += natural[i];
    }
    rows_ = captions_.empty() ? 0 : static_cast<int>(rows.size());
    const int height = RowHeight();
    for (size_t r = 0; r < rows.size(); ++r) {
        int total = 0;
        for (int i : rows[r]) total += natural[static_cast<size_t>(i)];
        int x = kMargin;
        int spare = available - total;
        for (size_t k = 0; k < rows[r].size(); ++k) {
            const auto i = static_cast<size_t>(rows[r][k]);
            const int share = spare / static_cast<int>(rows[r].size() - k);
            spare -= share;
            const int w = natural[i] + share;
            rects_[i] = QRect(x, kMargin + static_cast<int>(r) * height, w, height);
            x += w;
        }
    }
}

int TabStrip::TabAt(QPoint point) const {
    Arrange();
    for (int i = 0; i < count(); ++i)
        if (rects_[static_cast<size_t>(i)].contains(point)) return i;
    return -1;
}

void TabStrip::paintEvent(QPaintEvent*) {
    Arrange();
    QPainter painter(this);
    const QPalette& pal = palette();
    const QRect client = clientRect();
    // The page frame below the tabs.
    painter.setPen(pal.color(QPalette::Mid));
    painter.setBrush(pal.color(QPalette::Window));
    painter.drawRect(client.adjusted(0, 0, -1, -1));

    for (int i = 0; i < count(); ++i) {
        const QRect r = rects_[static_cast<size_t>(i)].adjusted(0, 0, -1, 0);
        const bool selected = i == current_;
        const bool hot = i == hover_ && isEnabled();
        QColor fill = pal.color(QPalette::Button);
        if (selected) fill = pal.color(QPalette::Base);
        else if (hot) fill = QColor(0xDD, 0xE8, 0xF7);
        painter.setPen(pal.color(QPalette::Mid));
        painter.setBrush(fill);
        painter.drawRect(r.adjusted(0, 0, 0, -1));
        if (selected) {
            // A bar in the highlight colour marks the current page whatever its row.
            painter.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 1, 3), pal.color(QPalette::Highlight));
        }
        painter.setPen(hot && !selected ? QColor(0, 0, 128) : pal.color(QPalette::ButtonText));
        painter.drawText(r.adjusted(0, 2, 0, 0), Qt::AlignCenter,
                         WithoutAccelerator(captions_[static_cast<size_t>(i)].toStdString()));
        if (selected && hasFocus()) {
            painter.setPen(QPen(pal.color(QPalette::Highlight), 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r.adjusted(3, 5, -3, -4));
        }
    }
}

void TabStrip::resizeEvent(QResizeEvent*) {
    // The tabs are arranged again only if the width moved (see Arrange).
    // The children fill the area below the tabs.
    for (QObject* child : children())
        if (auto* widget = qobject_cast<QWidget*>(child)) widget->setGeometry(clientRect());
}

void TabStrip::changeEvent(QEvent* event) {
    // Captions measure otherwise in another font.
    if (event->type() == QEvent::FontChange) arrangedWidth_ = -1;
    QWidget::changeEvent(event);
}

void TabStrip::mouseMoveEvent(QMouseEvent* event) {
    const int hover = TabAt(event->position().toPoint());
    if (hover != hover_) {
        hover_ = hover;
        update();
    }
}

void TabStrip::leaveEvent(QEvent*) {
    hover_ = -1;
    update();
}

void TabStrip::mousePressEvent(QMouseEvent* event) {
    const int index = TabAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index >= 0 && onClicked) onClicked(index);
}

void TabStrip::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && onClicked && count() > 0) {
        onClicked((current_ + (key == Qt::Key_Right ? 1 : count() - 1)) % count());
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace gui
