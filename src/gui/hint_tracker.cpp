#include "gui/hint_tracker.hpp"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "gui/view/binding.hpp"

namespace gui {

HintTracker::HintTracker(std::function<void(const form::Control*)> onHover) : onHover_(std::move(onHover)) {}

const form::Control* HintTracker::ControlAt(QPoint globalPosition) {
    for (QWidget* w = QApplication::widgetAt(globalPosition); w; w = w->parentWidget()) {
        if (void* control = w->property(kControlProperty).value<void*>())
            return static_cast<const form::Control*>(control);
        if (w->isWindow()) break;
    }
    return nullptr;
}

bool HintTracker::eventFilter(QObject* watched, QEvent* event) {
    // Entering or leaving any widget may change the control under the mouse; one look per
    // burst of such events is enough.
    if ((event->type() == QEvent::Enter || event->type() == QEvent::Leave) && !pending_) {
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            const form::Control* control = ControlAt(QCursor::pos());
            if (control == last_) return;
            last_ = control;
            onHover_(control);
        });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace gui
