#pragma once

#include <functional>

#include <QObject>

namespace form {
class Control;
}

namespace gui {

// Follows the mouse over the program's widgets and reports the hint of the control under it
// (empty over a control without one), as the status bar's first panel shows it.
class HintTracker : public QObject {
public:
    explicit HintTracker(std::function<void(const form::Control* control)> onHover);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The control whose widget lies under a point of the screen (nullptr: none).
    static const form::Control* ControlAt(QPoint globalPosition);

private:
    std::function<void(const form::Control*)> onHover_;
    const form::Control* last_ = nullptr;
    bool pending_ = false;
};

}  // namespace gui
