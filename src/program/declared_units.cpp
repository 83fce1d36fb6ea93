#include "program/declared_units.hpp"

#include <algorithm>
#include <stdexcept>

#include "app/main_window.hpp"
#include "form/decimal.hpp"
#include "form/format.hpp"
#include "program/unit_conversion.hpp"

namespace program {

using app::ConvertedField;
using calc::UnitSystem;

namespace {

// The fields in their order for a switch to `to`; two at one place would make it ambiguous.
std::vector<ConvertedField> InOrder(std::vector<ConvertedField> fields, UnitSystem to) {
    const auto earlier = [to](const ConvertedField& a, const ConvertedField& b) {
        return a.orderFor(to) < b.orderFor(to);
    };
    std::sort(fields.begin(), fields.end(), earlier);
    const auto same = std::adjacent_find(
        fields.begin(), fields.end(),
        [to](const ConvertedField& a, const ConvertedField& b) { return a.orderFor(to) == b.orderFor(to); });
    if (same != fields.end())
        throw std::logic_error("unit switch: " + same->field->name() + " and " + (same + 1)->field->name() +
                               " are converted at the same place");
    return fields;
}

// The pages' declarations in page order, then the options panel's.
std::vector<app::UnitDeclarations> WindowDeclarations(app::MainWindow& form) {
    std::vector<app::UnitDeclarations> declared;
    for (int i = 0; i < app::kPageCount; ++i)
        declared.push_back(form.declarations(static_cast<app::CalculatorPage>(i)).units);
    declared.push_back(form.DeclaredUnits());
    return declared;
}

}  // namespace

DeclaredUnits::DeclaredUnits(app::MainWindow& form) : DeclaredUnits(form, WindowDeclarations(form)) {}

DeclaredUnits::DeclaredUnits(app::MainWindow& form, const std::vector<app::UnitDeclarations>& declared) : form_(form) {
    for (const app::UnitDeclarations& units : declared) {
        for (const app::UnitText& unit : units.unitTexts) {
            if (!dynamic_cast<form::Edit*>(unit.control) && !dynamic_cast<form::CaptionedControl*>(unit.control))
                throw std::logic_error("unit switch: " + unit.control->name() + " shows no text");
            unitTexts_.push_back(unit);
        }
        shownIn_.insert(shownIn_.end(), units.shownIn.begin(), units.shownIn.end());
        toImperial_.insert(toImperial_.end(), units.convertedFields.begin(), units.convertedFields.end());
    }
    toMetric_ = InOrder(toImperial_, UnitSystem::Metric);
    toImperial_ = InOrder(std::move(toImperial_), UnitSystem::Imperial);
}

void DeclaredUnits::ShowUnitTexts(UnitSystem to) {
    for (const app::ShownIn& shown : shownIn_) shown.control->setVisible(shown.system == to);
    for (const app::UnitText& unit : unitTexts_) {
        const char* other = unit.otherQuantity ? unit.otherQuantity() : nullptr;
        const char* text = other ? other : to == UnitSystem::Metric ? unit.metric : unit.imperial;
        if (auto* field = dynamic_cast<form::Edit*>(unit.control)) field->setText(text);
        else static_cast<form::CaptionedControl*>(unit.control)->setCaption(text);
    }
}

// Reads, converts and rewrites each field in the general number form. A text that is not a
// number is left as it stands, and the fields after it are converted all the same: the window
// never holds some lengths in one system and the rest in the other because of one typing slip.
// Each such text is named, so that none keeps its old-system number unsaid.
std::vector<std::string> DeclaredUnits::ConvertTypedValues(UnitSystem to) {
    std::vector<std::string> unreadable;
    for (const ConvertedField& converted : convertedFields(to)) {
        if (converted.holdsLength && !converted.holdsLength()) continue;
        form::Edit& field = *converted.field;
        const bool eitherMark = converted.spelling == app::Spelling::CommaOrPoint;
        double value = 0;
        if (eitherMark ? form::TryReadCommaOrPoint(field.text(), value)
                       : form::TryReadNumber(field.text(), form_.decimalStyle(), value)) {
            field.setText(
                form::FormatGeneral(app::ConvertUnits(value, converted.conversion, to), form_.decimalStyle()));
        } else {
            // the run time's conversion message, quoting the text as the user typed it
            unreadable.push_back("'" + field.text() + "' is not a valid floating point value");
        }
    }
    return unreadable;
}

}  // namespace program
