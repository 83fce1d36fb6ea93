// Every picture a user can see is drawn: a walk over every page and every choice that switches
// pictures (structures, types, layer sets, planes, parallel conductors, etch profiles), checking
// each visible image control after each step. A picture is drawn when its file is built in, loads
// as SVG in the picture style and paints something on its canvas.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <map>
#include <random>
#include <set>
#include <string>

#include "form/control.hpp"
#include "gui/view/picture_source.hpp"
#include "support/headless.hpp"

namespace {

using testing_support::Headless;

// Whether the named picture paints on its canvas; the answer per name is worked out once.
bool Drawn(const std::string& name) {
    static std::map<std::string, bool> known;
    if (auto found = known.find(name); found != known.end()) return found->second;
    bool drawn = false;
    const QByteArray svg = gui::StyledPicture(QString::fromStdString(name));
    QSvgRenderer renderer(svg);
    if (!svg.isEmpty() && renderer.isValid() && !renderer.defaultSize().isEmpty()) {
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        int painted = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) != 0;
        drawn = painted * 50 >= image.width() * image.height();  // at least 2 % of the canvas
    }
    return known[name] = drawn;
}

// Shown whenever its window is: visible along the whole parent chain.
bool Visible(const form::Control& control) {
    for (const form::Control* c = &control; c; c = c->parent())
        if (!c->visible()) return false;
    return true;
}

// The visible images of a window that show no drawing, with the step that showed them.
void ExpectDrawn(const form::Window& window, const std::string& step, std::set<std::string>& seen) {
    for (const form::Control* control : window.controls()) {
        const auto* image = dynamic_cast<const form::Image*>(control);
        if (!image || !Visible(*image)) continue;
        seen.insert(image->picture());
        EXPECT_FALSE(image->picture().empty()) << window.name() << "." << image->name() << " after " << step;
        if (!image->picture().empty()) {
            EXPECT_TRUE(Drawn(image->picture()))
                << window.name() << "." << image->name() << " shows \"" << image->picture() << "\" undrawn after "
                << step;
        }
    }
}

// The number of items a list or tab control offers, or 0 for anything else. The main window's
// page tabs are walked page by page instead.
int ItemCount(const form::Control& control) {
    if (const auto* list = dynamic_cast<const form::ListControl*>(&control)) return static_cast<int>(list->items().size());
    if (const auto* tabs = dynamic_cast<const form::TabControl*>(&control))
        return control.name() == "TabControl1" ? 0 : static_cast<int>(tabs->tabs().size());
    return 0;
}

// The choices a user can make on the shown page: lists, tabs and check boxes that can be reached.
std::vector<form::Control*> Choices(form::Window& window) {
    std::vector<form::Control*> choices;
    for (form::Control* control : window.controls()) {
        if (control->interactive() && (ItemCount(*control) > 0 || dynamic_cast<form::CheckBox*>(control)))
            choices.push_back(control);
    }
    return choices;
}

TEST(Pictures, EveryVisibleImageOnEveryPageAndChoiceIsDrawn) {
    Headless h;
    std::set<std::string> seen;
    std::mt19937 random(12);
    for (int page = 0; page < app::kPageCount; ++page) {
        h.Page(page);
        ExpectDrawn(h.form(), "page " + std::to_string(page), seen);
        // Every item of every list once, then random combinations (planes, parallel, layer sets).
        for (int round = 0; round < 8; ++round) {
            for (form::Control* choice : Choices(h.form())) {
                if (!choice->interactive()) continue;
                if (auto* box = dynamic_cast<form::CheckBox*>(choice)) {
                    h.gestures.Check(*box, !box->checked());
                    ExpectDrawn(h.form(), "page " + std::to_string(page) + " " + box->name(), seen);
                    continue;
                }
                const int count = ItemCount(*choice);
                for (int item = 0; item < count; ++item) {
                    const int index = round == 0 ? item : static_cast<int>(random() % count);
                    h.gestures.Select(*choice, index);
                    ExpectDrawn(h.form(),
                                "page " + std::to_string(page) + " " + choice->name() + "=" + std::to_string(index),
                                seen);
                    if (!choice->interactive()) break;
                }
            }
        }
    }
    for (form::Window* window : h.program.windows()) ExpectDrawn(*window, window->name(), seen);
    EXPECT_GE(seen.size(), 50u) << "the walk reached too few pictures to mean much";
}

TEST(Pictures, EtchProfilesOfProgramOptionsAreDrawn) {
    Headless h;
    settings::TForm6& options = h.program.programOptions();
    std::set<std::string> seen;
    for (int etch : {1, 0}) {
        h.gestures.Select(options.RadioGroup2, etch);
        ExpectDrawn(options, "etch factor " + std::to_string(etch), seen);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"etch_factor_none", "etch_factor_1_1"}));
}

}  // namespace
