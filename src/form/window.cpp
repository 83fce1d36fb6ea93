#include "form/window.hpp"

#include <stdexcept>

namespace form {

Window::Window(std::string name) : name_(std::move(name)) {}

void Window::setCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Tick();
}

void Window::setShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    Tick();
}

void Window::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Tick();
}

Control* Window::Find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void Window::Register(Control& control) {
    if (!byName_.emplace(control.name(), &control).second)
        throw std::logic_error("duplicate control " + name_ + "." + control.name());
    controls_.push_back(&control);
}

}  // namespace form
