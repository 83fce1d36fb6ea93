#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "form/control.hpp"

namespace form {

// A window of the program: its caption, its shown and enabled state, and the registry of its
// controls in creation order. Identifiers repeat across windows, so a window qualifies them.
class Window {
public:
    explicit Window(std::string name);
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    bool shown() const { return shown_; }
    void setShown(bool shown);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    const std::vector<Control*>& controls() const { return controls_; }
    Control* Find(std::string_view name) const;
    template <typename T>
    T* FindAs(std::string_view name) const {
        return dynamic_cast<T*>(Find(name));
    }

    // The close box: the window's close-query handler (none: the window just closes).
    Handler onCloseQuery;

    // Ticks on every change of the window or any of its controls.
    std::uint64_t revision() const { return clock_; }

private:
    friend class Control;
    void Register(Control& control);
    std::uint64_t Tick() { return ++clock_; }

    std::string name_;
    std::string caption_;
    bool shown_ = false;
    bool enabled_ = true;
    std::vector<Control*> controls_;
    std::unordered_map<std::string_view, Control*> byName_;
    std::uint64_t clock_ = 0;
};

}  // namespace form
