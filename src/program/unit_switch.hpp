#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/calculator_page.hpp"
#include "program/unit_conversion.hpp"
#include "app/unit_switch.hpp"
#include "form/control.hpp"

namespace app {

class TForm1;

// The table of the unit system switch: every page's unit texts and typed lengths, named by
// their identifiers and tagged with the page they belong to. The order of conversion is kept
// here, in one place, rather than spread over the pages' hooks.
namespace unit_switch {

// Where a named control lives: a calculator page, or the options panel (no page).
using Owner = std::optional<CalculatorPage>;
inline constexpr Owner kOptionsPanel = std::nullopt;

struct NamedControl {
    Owner owner;
    const char* name;
};

// A unit text beside an input: a read-only field or a label.
struct UnitText {
    NamedControl control;
    const char* imperial;
    const char* metric;
};

// When a converted input holds a length at all.
enum class Holds {
    Always,
    ConductorWidth,  // the conductor page's Edit15 holds a current while solving for width
    ResistorWidth,   // the embedded resistor's Edit158 holds a resistance for the annular type
    NumberOrNA,      // the padstack's results-as-inputs may read "N/A"
};

// The planar inductor page reads its texts with a comma or a point, whatever the user's
// separator; the switch reads them the same way.
enum class Spelling { UserSeparator, CommaOrPoint };

struct ConvertedInput {
    NamedControl field;
    UnitConversion conversion;
    Holds holds = Holds::Always;
    Spelling spelling = Spelling::UserSeparator;
};

struct Table {
    std::span<const UnitText> unitTexts;
    // In the order they are converted when switching to Imperial.
    std::span<const ConvertedInput> convertedInputs;
    // Switching to Metric converts this input right after `metricAfter` instead.
    const char* metricMoves;
    const char* metricAfter;
    // The screw thread charts: one is shown per unit system.
    NamedControl imperialScrewThreads;
    NamedControl metricScrewThreads;
    // The embedded resistor's width unit box, which reads "Ohms" for the annular type.
    NamedControl resistorWidthUnit;
    NamedControl resistorType;
    // The conductor page's " Solve For " list.
    NamedControl conductorSolveFor;
};

// The program's table.
const Table& StandardTable();

}  // namespace unit_switch

// The pages' side of the unit switch, with every name of its table resolved once, at start-up.
class UnitSwitch : public UnitSwitchPages {
public:
    // Throws std::logic_error when a name of a built page (or of the options panel) is not a
    // control of the right kind on that page; the names of pages not built yet are skipped.
    explicit UnitSwitch(TForm1& form, const unit_switch::Table& table = unit_switch::StandardTable());

    void ShowUnitTexts(UnitSystem to) override;
    std::vector<std::string> ConvertTypedValues(UnitSystem to) override;

    // The identifiers converted when switching to `to`, in their order: every row of the table.
    std::vector<std::string> TableOrder(UnitSystem to) const;
    // The same for the inputs of built pages: what the switch converts today.
    std::vector<std::string> ConvertedFields(UnitSystem to) const;

private:
    struct ResolvedText {
        form::Edit* field;
        form::CaptionedControl* label;
        const unit_switch::UnitText* row;
    };
    struct ResolvedInput {
        form::Edit* field;  // nullptr: its page is not built yet
        const unit_switch::ConvertedInput* row;
    };

    const std::vector<ResolvedInput>& Order(UnitSystem to) const;
    bool HoldsLength(const ResolvedInput& input) const;

    TForm1& form_;
    std::vector<ResolvedText> unitTexts_;
    std::vector<ResolvedInput> toImperial_;
    std::vector<ResolvedInput> toMetric_;
    form::Control* imperialScrewThreads_;
    form::Control* metricScrewThreads_;
    form::Edit* resistorWidthUnit_;
    form::RadioGroup* resistorType_;
    form::RadioGroup* conductorSolveFor_;
};

}  // namespace app
