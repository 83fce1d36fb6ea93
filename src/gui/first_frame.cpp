#include "gui/first_frame.hpp"

#include <time.h>
#include <unistd.h>

#include <cstdio>

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace gui {

namespace {

// The window's first expose paints every widget of it and flushes the frame to the display, all
// while the expose event is handled: the watch handles it itself and then stamps the time.
class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The native window exists once the widget is shown.
        if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle()) {
            window_.removeEventFilter(this);
            window_.windowHandle()->installEventFilter(this);
        } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
                   window_.windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            watched->event(event);  // paints and flushes
            timespec now{};
            ::clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("first-frame %lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
            std::fflush(stdout);
            ::_exit(0);
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

void ExitAfterFirstFrame(QWidget& window) { new FirstFrameWatch(window); }

}  // namespace gui
