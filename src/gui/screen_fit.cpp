#include "gui/screen_fit.hpp"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

namespace gui {

namespace {

// The window manager's frame around the window: known once the window is shown; before that, a
// title bar is assumed.
QMargins FrameOf(const QMainWindow& window) {
    const QWindow* handle = window.windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    if (!frame.isNull()) return frame;
    return QMargins(0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
}

}  // namespace

bool FitToArea(QMainWindow& window, const QRect& available) {
    // The window's own size, kept from before its content first went into a scroll area.
    static const char* const kNaturalSize = "kalvexNaturalSize";
    auto* scroll = qobject_cast<QScrollArea*>(window.centralWidget());
    const QSize natural = scroll ? window.property(kNaturalSize).toSize() : window.sizeHint();
    const QMargins frame = FrameOf(window);
    const QSize room = available.marginsRemoved(frame).size();
    const bool tooHigh = natural.height() > room.height();
    const bool tooWide = natural.width() > room.width();
    if (!scroll && !tooHigh && !tooWide) return false;

    if (!scroll) {
        window.setProperty(kNaturalSize, natural);
        QWidget* content = window.takeCentralWidget();
        scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("ContentScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(content);
        window.setCentralWidget(scroll);
        window.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    }
    // A scroll bar takes room from the other direction.
    const int vertical = scroll->verticalScrollBar()->sizeHint().width();
    const int horizontal = scroll->horizontalScrollBar()->sizeHint().height();
    QSize size = natural;
    if (tooHigh) size.rwidth() += vertical;
    if (tooWide) size.rheight() += horizontal;
    window.setMinimumSize(QSize(240, 180).boundedTo(room));
    window.setMaximumSize(natural + QSize(vertical, horizontal));
    window.resize(size.boundedTo(room));
    if (tooHigh || tooWide) window.move(available.topLeft());
    return tooHigh || tooWide;
}

void FitToScreen(QMainWindow& window) {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return;
    if (const QScreen* screen = window.screen()) FitToArea(window, screen->availableGeometry());
}

}  // namespace gui
