#include "gui/first_frame.hpp"

#include <time.h>
#include <unistd.h>

#include <cstdio>

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace gui {

namespace {

// The first paint event of the window starts the pass that paints all its widgets and flushes
// the frame to the display; the next turn of the event loop comes after that pass.
class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [] {
                timespec now{};
                ::clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first-frame %lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
                std::fflush(stdout);
                ::_exit(0);
            });
        }
        return false;
    }

private:
    bool painted_ = false;
};

}  // namespace

void ExitAfterFirstFrame(QWidget& window) { new FirstFrameWatch(window); }

}  // namespace gui
