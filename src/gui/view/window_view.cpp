#include "gui/view/window_view.hpp"

#include <algorithm>
#include <utility>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>

#include "gui/view/auto_layout.hpp"
#include "gui/view/style.hpp"
#include "gui/view/tab_strip.hpp"

namespace gui {

void FormWindow::closeEvent(QCloseEvent* event) {
    // The model decides; the view follows its shown state at the next sync.
    event->ignore();
    if (onCloseBox) onCloseBox();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    // Esc reaches the window when the control with the focus has no use for it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && onEscape) {
        onEscape();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

WindowView::WindowView(form::Window& window, EventSink& sink, QWidget* owner,
                       const std::function<void(WindowView&)>& dress)
    : window_(window), sink_(sink), dress_(dress), isMain_(owner == nullptr), layout_(sheets::LayoutOf(window.name())) {
    Qt::WindowFlags flags =
        Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    flags |= isMain_ ? Qt::Window | Qt::WindowMinimizeButtonHint : Qt::Dialog;
    top_ = new FormWindow(owner, flags);
    top_->setObjectName(QString::fromStdString(window.name()));
    client_ = new QWidget(top_);
    top_->setCentralWidget(client_);
    top_->onCloseBox = [this] {
        if (quiet()) return;
        gestures_.Close(window_);
    };
    Build();
    if (!isMain_ && layout_.escapeCloses) top_->onEscape = [this] { PressEscape(); };
}

void WindowView::PressEscape() {
    if (quiet()) return;
    form::Control* button = layout_.escape.empty() ? nullptr : window_.Find(layout_.escape);
    if (button && button->interactive()) gestures_.Click(*button);
    else if (!button) gestures_.Close(window_);
}

WindowView::~WindowView() {
    bindings_.clear();
    delete top_;
}

void WindowView::Build() {
    for (form::Control* control : window_.controls()) children_[control->parent()].push_back(control);

    // The client area: the window's sheet size, or what its controls need.
    QSize client(layout_.width, layout_.height);
    automatic_ = ArrangeUnplaced(window_, layout_, client_->font(), client);
    if (client.isEmpty()) {
        int right = 200;
        int bottom = 60;
        for (form::Control* control : children_[nullptr]) {
            const QRect r = RectOf(*control);
            right = std::max(right, r.right() + 1);
            bottom = std::max(bottom, r.bottom() + 1);
        }
        client = QSize(right + 10, bottom + 10);
    }
    client_->setFixedSize(client);
    top_->layout()->setSizeConstraint(QLayout::SetFixedSize);

    BuildChildren(nullptr, client_);
    ChainTabOrder();
    if (dress_) dress_(*this);
    Sync();
}

void WindowView::BuildChildren(form::Control* parent, QWidget* parentWidget) {
    const auto found = children_.find(parent);
    if (found == children_.end()) return;
    for (form::Control* control : found->second) {
        auto binding = CreateBinding(*control, parentWidget, *this);
        QWidget* widget = binding->widget();
        // Enter presses the button that has the focus, as in any dialog (pages built later too).
        if (!isMain_ && layout_.escapeCloses)
            if (auto* button = qobject_cast<QPushButton*>(widget)) button->setAutoDefault(true);
        byControl_[control] = binding.get();
        bindings_.push_back(std::move(binding));
        // Nothing in a hidden container can be seen: its controls are built when it is shown.
        if (!control->visible() && children_.count(control)) hiddenContainers_.emplace_back(control, widget);
        else BuildChildren(control, widget);
    }
}

bool WindowView::BuildShownContainers() {
    bool built = false;
    // A container built may hold hidden containers of its own: they join the end of the list.
    for (size_t i = 0; i < hiddenContainers_.size();) {
        if (hiddenContainers_[i].first->visible()) {
            BuildContainer(i);
            built = true;
        } else {
            ++i;
        }
    }
    return built;
}

void WindowView::BuildContainersOf(const form::Control* control) {
    const size_t before = bindings_.size();
    for (bool found = true; found && !Built(control);) {
        found = false;
        for (const form::Control* c = control->parent(); c && !found; c = c->parent()) {
            for (size_t i = 0; i < hiddenContainers_.size() && !found; ++i) {
                if (hiddenContainers_[i].first != c) continue;
                BuildContainer(i);
                found = true;
            }
        }
    }
    if (bindings_.size() == before) return;
    const bool wasSyncing = std::exchange(syncing_, true);
    for (size_t i = before; i < bindings_.size(); ++i) bindings_[i]->SyncIfChanged();
    syncing_ = wasSyncing;
    ChainTabOrder();
}

void WindowView::BuildContainer(size_t index) {
    const auto [container, widget] = hiddenContainers_[index];
    hiddenContainers_.erase(hiddenContainers_.begin() + static_cast<std::ptrdiff_t>(index));
    BuildChildren(container, widget);
}

QWidget* WindowView::Built(const form::Control* control) const {
    const auto found = byControl_.find(control);
    return found == byControl_.end() ? nullptr : found->second->widget();
}

QWidget* WindowView::widget(const std::string& control) { return WidgetOf(window_.Find(control)); }

QWidget* WindowView::WidgetOf(const form::Control* control) {
    if (!control) return nullptr;
    if (QWidget* built = Built(control)) return built;
    BuildContainersOf(control);
    return Built(control);
}

QRect WindowView::RectOf(const form::Control& control) const {
    QRect rect;
    if (const sheets::Placement* placement = layout_.Find(control.name())) {
        rect = QRect(placement->rect.left, placement->rect.top, placement->rect.width, placement->rect.height);
    } else if (const auto found = automatic_.find(&control); found != automatic_.end()) {
        rect = found->second;
    } else if (auto* spinner = dynamic_cast<const form::UpDown*>(&control); spinner && spinner->associate()) {
        // A spinner hugs the right edge of its field.
        const QRect field = RectOf(*spinner->associate());
        rect = QRect(field.right() + 1, field.top(), 17, field.height());
    } else if (control.parent() && control.parent()->kind() == form::Kind::TabControl) {
        if (auto* strip = dynamic_cast<TabStrip*>(Built(control.parent()))) rect = strip->clientRect();
    }
    // What the model sets (a handler that moves or resizes a control) has the last word, field by
    // field: a model that sets only a width or only a top leaves the rest to the sheet.
    const form::Bounds& b = control.bounds();
    if (b.left != 0) rect.moveLeft(b.left);
    if (b.top != 0) rect.moveTop(b.top);
    if (b.width > 0) rect.setWidth(b.width);
    if (b.height > 0) rect.setHeight(b.height);
    return rect;
}

sheets::Role WindowView::RoleOf(const form::Control& control) const {
    const sheets::Placement* placement = layout_.Find(control.name());
    return placement ? placement->role : sheets::Role::Plain;
}

void WindowView::Sync() {
    if (everSynced_ && syncedRevision_ == window_.revision()) return;
    syncing_ = true;
    // New widgets, and a radio group's rebuilt items, go into the Tab order.
    bool rechain = BuildShownContainers();
    // By index: a binding may ask for a widget not built yet, which adds bindings.
    for (size_t i = 0; i < bindings_.size(); ++i) {
        Binding& binding = *bindings_[i];
        if (binding.SyncIfChanged() && binding.control().kind() == form::Kind::RadioGroup) rechain = true;
    }
    if (rechain) ChainTabOrder();
    const QString caption = ToQt(window_.caption());
    if (top_->windowTitle() != caption) top_->setWindowTitle(caption);
    if (top_->isEnabled() != window_.enabled()) top_->setEnabled(window_.enabled());
    if (!isMain_ && top_->isVisible() != window_.shown()) {
        top_->setVisible(window_.shown());
        // A dialog opens with the keyboard on its Close or OK button.
        if (QWidget* first = window_.shown() ? widget(layout_.focus) : nullptr)
            first->setFocus(Qt::ActiveWindowFocusReason);
    }
    syncedRevision_ = window_.revision();
    everSynced_ = true;
    syncing_ = false;
}

// The Tab key follows the sheets: controls in the order the sheets name them, then the rest in
// the order the model made them; a container's controls come where the container does.
void WindowView::ChainTabOrder() {
    std::vector<QWidget*> chain;
    ChainWithin(client_, chain);
    for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void WindowView::ChainWithin(QWidget* container, std::vector<QWidget*>& chain) const {
    std::vector<std::pair<int, QWidget*>> ordered;
    int creation = 0;
    for (QObject* object : container->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow()) continue;
        ++creation;
        int key = 1'000'000 + creation;
        if (auto* control = static_cast<form::Control*>(child->property(kControlProperty).value<void*>())) {
            if (const sheets::Placement* placement = layout_.Find(control->name())) key = placement->order;
        }
        ordered.emplace_back(key, child);
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, child] : ordered) {
        if (child->focusPolicy() & Qt::TabFocus) chain.push_back(child);
        ChainWithin(child, chain);
    }
}

}  // namespace gui
