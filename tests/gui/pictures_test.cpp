// Every picture a user can see is drawn and readable: a walk over every page and every choice that
// switches pictures (structures, types, layer sets, planes, parallel conductors, etch profiles,
// wavelength fractions), checking each visible image control after each step. A picture is drawn
// when its file is built in, loads as SVG in the picture style and paints something on its
// canvas; it is readable when, at the size of the smallest control that shows it, no text is
// smaller than 9 px and no text runs into another or into a dimension line.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>

#include "drawn_picture.hpp"
#include "form/control.hpp"
#include "gui/sheets/sheet.hpp"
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

// The number of items a list or tab control offers, or 0 for anything else. The main window's
// page tabs are walked page by page instead.
int ItemCount(const form::Control& control) {
    if (const auto* list = dynamic_cast<const form::ListControl*>(&control))
        return static_cast<int>(list->items().size());
    if (const auto* tabs = dynamic_cast<const form::TabControl*>(&control))
        return control.name() == "TabControl1" ? 0 : static_cast<int>(tabs->tabs().size());
    return 0;
}

// The choices a user can make on the shown page: lists, tabs, check boxes and sliders that can be
// reached.
std::vector<form::Control*> Choices(form::Window& window) {
    std::vector<form::Control*> choices;
    for (form::Control* control : window.controls()) {
        if (control->interactive() && (ItemCount(*control) > 0 || dynamic_cast<form::CheckBox*>(control) ||
                                       dynamic_cast<form::TrackBar*>(control)))
            choices.push_back(control);
    }
    return choices;
}

// Called for every visible image of a window after each step of the walk, with the step's name.
using ImageVisitor = std::function<void(const form::Window&, const form::Image&, const std::string& step)>;

void VisitImages(const form::Window& window, const std::string& step, const ImageVisitor& visit) {
    for (const form::Control* control : window.controls()) {
        const auto* image = dynamic_cast<const form::Image*>(control);
        if (image && Visible(*image)) visit(window, *image, step);
    }
}

// Every page, every item of every list and every slider position once, then random combinations
// (planes, parallel, layer sets); then the other windows as they stand.
void WalkEveryPicture(const ImageVisitor& visit) {
    Headless h;
    std::mt19937 random(12);
    for (int page = 0; page < app::kPageCount; ++page) {
        h.Page(page);
        const std::string pageStep = "page " + std::to_string(page);
        VisitImages(h.form(), pageStep, visit);
        for (int round = 0; round < 8; ++round) {
            for (form::Control* choice : Choices(h.form())) {
                if (!choice->interactive()) continue;
                if (auto* box = dynamic_cast<form::CheckBox*>(choice)) {
                    h.gestures.Check(*box, !box->checked());
                    VisitImages(h.form(), pageStep + " " + box->name(), visit);
                    continue;
                }
                if (auto* slider = dynamic_cast<form::TrackBar*>(choice)) {
                    for (int position = slider->min(); round == 0 && position <= slider->max(); ++position) {
                        h.gestures.Track(*slider, position);
                        VisitImages(h.form(), pageStep + " " + slider->name() + "=" + std::to_string(position), visit);
                    }
                    continue;
                }
                const int count = ItemCount(*choice);
                for (int item = 0; item < count; ++item) {
                    const int index = round == 0 ? item : static_cast<int>(random() % count);
                    h.gestures.Select(*choice, index);
                    VisitImages(h.form(), pageStep + " " + choice->name() + "=" + std::to_string(index), visit);
                    if (!choice->interactive()) break;
                }
            }
        }
    }
    for (form::Window* window : h.program.windows()) VisitImages(*window, window->name(), visit);
    settings::ProgramOptionsDialog& options = h.program.programOptions();
    for (int etch : {1, 0}) {
        h.gestures.Select(options.etchFactor, etch);
        VisitImages(options, "etch factor " + std::to_string(etch), visit);
    }
}

TEST(Pictures, EveryVisibleImageOnEveryPageAndChoiceIsDrawn) {
    std::set<std::string> seen;
    WalkEveryPicture([&seen](const form::Window& window, const form::Image& image, const std::string& step) {
        seen.insert(image.picture());
        EXPECT_FALSE(image.picture().empty()) << window.name() << "." << image.name() << " after " << step;
        if (!image.picture().empty()) {
            EXPECT_TRUE(Drawn(image.picture())) << window.name() << "." << image.name() << " shows \""
                                                << image.picture() << "\" undrawn after " << step;
        }
    });
    // Every picture built in is one a user can come across.
    for (const QString& file : QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.svg")})) {
        const std::string name = file.chopped(4).toStdString();
        EXPECT_TRUE(seen.count(name)) << name << " is built in but no control showed it";
    }
}

TEST(Pictures, EtchProfilesOfProgramOptionsAreDrawn) {
    Headless h;
    settings::ProgramOptionsDialog& options = h.program.programOptions();
    std::set<std::string> seen;
    for (int etch : {1, 0}) {
        h.gestures.Select(options.etchFactor, etch);
        VisitImages(options, "etch factor " + std::to_string(etch),
                    [&seen](const form::Window&, const form::Image& image, const std::string&) {
                        seen.insert(image.picture());
                    });
    }
    EXPECT_EQ(seen, (std::set<std::string>{"etch_factor_none", "etch_factor_1_1"}));
}

// The size an image control is drawn at: its sheet's place, where the model has not moved it.
QSizeF ControlSize(const form::Window& window, const form::Image& image) {
    static std::map<std::string, gui::sheets::WindowLayout> layouts;
    auto layout = layouts.find(window.name());
    if (layout == layouts.end()) layout = layouts.emplace(window.name(), gui::sheets::LayoutOf(window.name())).first;
    const gui::sheets::Placement* placed = layout->second.Find(image.name());
    const int width = image.bounds().width ? image.bounds().width : placed ? placed->rect.width : 0;
    const int height = image.bounds().height ? image.bounds().height : placed ? placed->rect.height : 0;
    return QSizeF(width, height);
}

struct SmallestShowing {
    QSizeF size;
    std::string control;
};

bool Overlap(const QRectF& a, const QRectF& b) {
    return a.intersected(b).width() > 0.5 && a.intersected(b).height() > 0.5;
}

QString Describe(const QRectF& r) {
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

TEST(Pictures, EveryTextIsReadableAtItsControlsSize) {
    constexpr double kSmallestText = 9;  // px at 100 %
    std::map<std::string, SmallestShowing> shown;
    WalkEveryPicture([&shown](const form::Window& window, const form::Image& image, const std::string&) {
        if (image.picture().empty()) return;
        const QSizeF size = ControlSize(window, image);
        auto [entry, added] =
            shown.try_emplace(image.picture(), SmallestShowing{size, window.name() + "." + image.name()});
        if (!added && size.width() * size.height() < entry->second.size.width() * entry->second.size.height())
            entry->second = {size, window.name() + "." + image.name()};
    });
    ASSERT_GE(shown.size(), 50u) << "the walk reached too few pictures to mean much";
    int texts = 0;
    for (const auto& [name, smallest] : shown) {
        const gui_testing::DrawnPicture drawn =
            gui_testing::DrawPicture(gui::StyledPicture(QString::fromStdString(name)), smallest.size);
        if (!drawn.valid) continue;  // reported as undrawn above
        const std::string where = name + " in " + smallest.control;
        EXPECT_EQ(drawn.texts.size(), static_cast<size_t>(drawn.textElements))
            << where << ": texts drawn and written differ";
        for (size_t i = 0; i < drawn.texts.size(); ++i) {
            const gui_testing::DrawnText& text = drawn.texts[i];
            ++texts;
            EXPECT_GE(text.pixelSize, kSmallestText - 0.01)
                << where << ": \"" << text.text.toStdString() << "\" is " << text.pixelSize << " px";
            for (size_t j = i + 1; j < drawn.texts.size(); ++j) {
                // A sub- or superscript is a smaller text written right after its base: it may
                // tuck into the base's box.
                const bool script = j == i + 1 && drawn.texts[j].pixelSize < text.pixelSize;
                if (script) continue;
                EXPECT_FALSE(Overlap(text.ink, drawn.texts[j].ink))
                    << where << ": \"" << text.text.toStdString() << "\" " << Describe(text.ink).toStdString()
                    << " runs into \"" << drawn.texts[j].text.toStdString() << "\" "
                    << Describe(drawn.texts[j].ink).toStdString();
            }
            // Half a pixel of grace: an antialiased edge touching a line is no overlap.
            const QRectF core = text.ink.adjusted(0.25, 0.25, -0.25, -0.25);
            for (const QPainterPath& dimension : drawn.dimensions) {
                EXPECT_FALSE(dimension.intersects(core))
                    << where << ": \"" << text.text.toStdString() << "\" " << Describe(text.ink).toStdString()
                    << " sits on a dimension mark " << Describe(dimension.boundingRect()).toStdString();
            }
        }
    }
    EXPECT_GE(texts, 200) << "too few texts measured to mean much";
}

}  // namespace
