#include "gui/view/auto_layout.hpp"

#include <algorithm>
#include <map>
#include <vector>

#include <QFontMetrics>

#include "gui/view/style.hpp"

namespace gui {

namespace {

using form::Kind;

constexpr int kPitch = 26;  // row height
constexpr int kFieldHeight = 21;
constexpr int kGap = 6;

bool IsContainer(Kind kind) {
    return kind == Kind::GroupBox || kind == Kind::Panel || kind == Kind::RadioGroup || kind == Kind::Memo ||
           kind == Kind::Image || kind == Kind::TabControl || kind == Kind::StatusBar;
}

bool IsCaption(Kind kind) { return kind == Kind::Label || kind == Kind::StaticText; }

// Where the first row of a container starts (below a group's caption line).
int ContentTop(const form::Control* container) {
    if (!container) return kGap;
    const Kind kind = container->kind();
    return kind == Kind::GroupBox || kind == Kind::RadioGroup ? 22 : kGap;
}

class Arranger {
public:
    Arranger(const form::Window& window, const sheets::WindowLayout& layout, const QFont& font, QSize clientSize)
        : layout_(layout), plain_(font), bold_(BoldOf(font)), clientSize_(clientSize) {
        for (form::Control* control : window.controls()) children_[control->parent()].push_back(control);
    }

    std::unordered_map<const form::Control*, QRect> Run() {
        Arrange(nullptr, clientSize_);
        return rects_;
    }

private:
    static QFont BoldOf(QFont font) {
        font.setBold(true);
        return font;
    }

    bool Placed(const form::Control* control) const {
        const form::Bounds& b = control->bounds();
        return layout_.Find(control->name()) || (b.width > 0 && b.height > 0);
    }

    QRect PlacedRect(const form::Control* control) const {
        if (const sheets::Placement* p = layout_.Find(control->name()))
            return {p->rect.left, p->rect.top, p->rect.width, p->rect.height};
        const form::Bounds& b = control->bounds();
        return {b.left, b.top, b.width, b.height};
    }

    bool Skipped(const form::Control* control) const {
        if (auto* spinner = dynamic_cast<const form::UpDown*>(control); spinner && spinner->associate()) return true;
        return control->parent() && control->parent()->kind() == Kind::TabControl;
    }

    int TextWidth(const std::string& text, bool bold) const {
        return QFontMetrics(bold ? bold_ : plain_).horizontalAdvance(WithoutAccelerator(text));
    }

    // The width a control asks for in a row.
    int FieldWidth(const form::Control* control) const {
        switch (control->kind()) {
            case Kind::Edit: {
                auto* edit = static_cast<const form::Edit*>(control);
                if (!edit->readOnly()) return 80;
                return edit->hint().empty() ? std::max(60, TextWidth(edit->text(), true) + 12) : 110;
            }
            case Kind::ComboBox: {
                int widest = 60;
                for (const std::string& item : static_cast<const form::ComboBox*>(control)->items())
                    widest = std::max(widest, TextWidth(item, true));
                return std::min(widest + 36, 240);
            }
            case Kind::CheckBox: return TextWidth(static_cast<const form::CheckBox*>(control)->caption(), false) + 28;
            case Kind::Button:
                return std::max(80, TextWidth(static_cast<const form::Button*>(control)->caption(), false) + 24);
            case Kind::TrackBar: return 160;
            case Kind::ProgressBar: return 120;
            case Kind::Shape: return kFieldHeight;
            default: return 80;
        }
    }

    int CaptionWidth(const form::Control* control) const {
        auto* captioned = dynamic_cast<const form::CaptionedControl*>(control);
        if (!captioned) return 0;
        const bool bold = control->fontColor() == form::Color::Navy || control->fontColor() == form::Color::Red;
        return TextWidth(captioned->caption(), bold) + 6;
    }

    // The size a container needs when no sheet gives it one.
    QSize NaturalBlock(const form::Control* control) {
        switch (control->kind()) {
            case Kind::RadioGroup: {
                auto* group = static_cast<const form::RadioGroup*>(control);
                int widest = TextWidth(group->caption(), false);
                for (const std::string& item : group->items()) widest = std::max(widest, TextWidth(item, false) + 26);
                const int columns = std::max(1, group->columns());
                const int rows = (static_cast<int>(group->items().size()) + columns - 1) / columns;
                return {std::min(widest * columns + 20, 400), 26 + std::max(1, rows) * 20};
            }
            case Kind::Image: return {120, 90};
            case Kind::Memo: return {300, 120};
            case Kind::StatusBar: return {clientSize_.width(), 22};
            default: return Arrange(control, QSize());
        }
    }

    // Arranges the unplaced children of `container` (of the given size, if known) and returns
    // the size its content needs.
    QSize Arrange(const form::Control* container, QSize size) {
        const auto found = children_.find(container);
        if (found == children_.end()) return {120, 40};
        const std::vector<form::Control*>& children = found->second;

        // Containers first, so that their sizes are known; placed ones arrange inside their rect.
        int top = ContentTop(container);
        int right = 0;
        for (form::Control* child : children) {
            if (Placed(child)) {
                const QRect r = PlacedRect(child);
                if (IsContainer(child->kind())) Arrange(child, r.size());
                // A placed child with no height (a model top alone) still reserves nothing.
                if (r.height() > 0) top = std::max(top, r.bottom() + 1 + kGap);
                right = std::max(right, r.right() + 1);
            } else if (Skipped(child) && IsContainer(child->kind())) {
                Arrange(child, QSize());
            }
        }

        struct Line {
            const form::Control* caption = nullptr;
            std::vector<const form::Control*> fields;
            const form::Control* block = nullptr;
            QSize blockSize;
        };
        std::vector<Line> lines;
        for (form::Control* child : children) {
            if (Placed(child) || Skipped(child)) continue;
            if (IsContainer(child->kind())) {
                lines.push_back({nullptr, {}, child, NaturalBlock(child)});
            } else if (IsCaption(child->kind())) {
                lines.push_back({child, {}, nullptr, {}});
            } else {
                if (lines.empty() || lines.back().block) lines.push_back({});
                lines.back().fields.push_back(child);
            }
        }
        if (lines.empty()) return {std::max(right + kGap, 120), std::max(top, 40)};

        int captionColumn = 0;
        for (const Line& line : lines)
            if (line.caption && !line.fields.empty())
                captionColumn = std::max(captionColumn, CaptionWidth(line.caption));
        captionColumn = std::min(captionColumn, 280);

        const int left = 10;
        const int firstTop = top;
        int x = left;
        int y = top;
        int columnRight = x;
        int bottom = y;
        for (const Line& line : lines) {
            int width = 0;
            int height = kPitch;
            if (line.block) {
                width = line.blockSize.width();
                height = line.blockSize.height() + kGap;
            } else {
                width = line.fields.empty() ? CaptionWidth(line.caption) : captionColumn;
                for (const form::Control* field : line.fields) width += kGap + FieldWidth(field);
            }
            // A full column wraps into the next one.
            if (size.height() > 0 && y + height > size.height() - kGap && y > firstTop) {
                x = columnRight + 2 * kGap;
                y = firstTop;
            }
            if (line.block) {
                rects_[line.block] = QRect(x, y, line.blockSize.width(), line.blockSize.height());
            } else {
                int fx = x;
                if (line.caption) {
                    const int w = line.fields.empty() ? CaptionWidth(line.caption) : captionColumn;
                    rects_[line.caption] = QRect(fx, y, w, kFieldHeight);
                    fx += w + kGap;
                }
                for (const form::Control* field : line.fields) {
                    const int w = FieldWidth(field);
                    rects_[field] = QRect(fx, y, w, kFieldHeight);
                    fx += w + kGap;
                }
            }
            columnRight = std::max(columnRight, x + width);
            y += height;
            bottom = std::max(bottom, y);
        }
        return {std::max(right, columnRight) + left, bottom + kGap};
    }

    const sheets::WindowLayout& layout_;
    QFont plain_;
    QFont bold_;
    QSize clientSize_;
    std::map<const form::Control*, std::vector<form::Control*>> children_;
    std::unordered_map<const form::Control*, QRect> rects_;
};

}  // namespace

std::unordered_map<const form::Control*, QRect> ArrangeUnplaced(const form::Window& window,
                                                                const sheets::WindowLayout& layout, const QFont& font,
                                                                QSize clientSize) {
    return Arranger(window, layout, font, clientSize).Run();
}

}  // namespace gui
