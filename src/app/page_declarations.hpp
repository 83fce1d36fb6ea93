#pragma once

// What a page tells the shared machinery about itself: its structure list, the shared inputs it
// uses, its typed lengths and unit texts, and where the designer's inputs are typed. Each page
// states these once, in its own files; page activation, the unit switch and the designer's
// "Copy to page" iterate over them.

#include <functional>
#include <string_view>
#include <vector>

#include "app/calculator_page.hpp"
#include "form/control.hpp"

namespace app {

// --- the structure list ------------------------------------------------------------------------

struct StructureList {
    const char* caption = " Conductor Layer ";
    std::vector<const char*> items = {"Internal Layer", "External Layer"};
    int selected = -1;  // -1: the list is left without a choice
    bool tall = false;  // a tall list covers the plane-thickness group
};

// --- page activation ---------------------------------------------------------------------------

// The plating list: off, on, or left as the page's structure set it.
enum class PlatingList { Disabled, Enabled, FollowsStructure };

// The shared inputs of the options and information panels that the page uses; activation
// enables these and disables the others.
struct SharedInputs {
    bool material = false;
    bool materialCaption = false;
    bool er = false;
    bool tg = false;
    bool temperatureRise = false;
    bool ambient = false;
    bool baseCopper = false;
    PlatingList plating = PlatingList::Disabled;
    bool structureList = false;
    bool manualCopper = false;
    bool viaCount = false;
    bool units = true;
};

// The information panel's values that activation resets to "N/A": those the page does not write.
struct InformationResets {
    bool totalCopper = true;
    bool viaThermal = true;  // thermal resistance and via count result
    bool viaDrop = true;
    bool conductorTemperature = true;
    bool seriesCurrent = false;
};

// The information panel's captions while the page is current.
struct InformationCaptions {
    const char* totalCopper = "Total Copper Thickness";
    const char* temperature = "Conductor Temperature";
    bool seriesCurrentForTemperature = false;  // the series current row shows instead of the temperatures
};

struct Activation {
    SharedInputs enables{};
    InformationResets resets{};
    InformationCaptions captions{};
};

// --- the unit switch ---------------------------------------------------------------------------

// How a typed value changes when the unit system changes.
enum class UnitConversion {
    Length,      // mils and millimetres
    ThinLength,  // mils and micrometres
    Area,        // square inches and square millimetres, kept to 2 decimals
};

// How the switch reads a field's text.
enum class Spelling {
    UserSeparator,
    CommaOrPoint,  // fields their page reads with either mark
};

// A typed value the unit switch converts. The window converts its typed values in one order
// across all pages, and a user sees that order in the messages for texts that are not numbers:
// `order` is the field's place in it (any number; only the comparison counts), and `metricOrder`
// its place when switching to Metric where that differs.
struct ConvertedField {
    static constexpr int kSameOrder = -1;

    form::Edit* field = nullptr;
    int order = 0;
    UnitConversion conversion = UnitConversion::Length;
    // Whether the field holds a length now (it may hold a current or a resistance); empty: always.
    std::function<bool()> holdsLength = nullptr;
    Spelling spelling = Spelling::UserSeparator;
    int metricOrder = kSameOrder;

    int orderFor(calc::UnitSystem to) const {
        return to == calc::UnitSystem::Metric && metricOrder != kSameOrder ? metricOrder : order;
    }
};

// A unit text beside an input: a read-only field or a label.
struct UnitText {
    form::Control* control = nullptr;
    const char* imperial = nullptr;
    const char* metric = nullptr;
    // A box whose field may hold another quantity names that quantity's unit instead; an empty
    // function, or one giving nullptr, leaves the unit system's text.
    std::function<const char*()> otherQuantity = nullptr;
};

// A control shown in one unit system only.
struct ShownIn {
    form::Control* control = nullptr;
    calc::UnitSystem system = calc::UnitSystem::Imperial;
};

struct UnitDeclarations {
    std::vector<ConvertedField> convertedFields{};
    std::vector<UnitText> unitTexts{};
    std::vector<ShownIn> shownIn{};
};

// --- the designer ------------------------------------------------------------------------------

// A designer input and the page field it is typed into.
struct DesignerInput {
    std::string_view input{};
    form::Edit* field = nullptr;
};

// The designer's structures this page computes, by catalogue id in the order of the page's
// structure list, and where their inputs are typed (copper is picked from the copper lists).
struct DesignerPlacement {
    std::vector<std::string_view> structures{};
    // The input whose value is the structure list's item; empty: the structure's own place above.
    std::string_view itemInput{};
    std::vector<DesignerInput> inputs{};

    bool Computes(std::string_view structure) const {
        for (std::string_view id : structures)
            if (id == structure) return true;
        return false;
    }
    form::Edit* FieldOf(std::string_view input) const {
        for (const DesignerInput& entry : inputs)
            if (entry.input == input) return entry.field;
        return nullptr;
    }
};

// --- everything a page declares ----------------------------------------------------------------

struct PageDeclarations {
    StructureList structureList{};
    Activation activation{};
    UnitDeclarations units{};
    DesignerPlacement designer{};
};

}  // namespace app
