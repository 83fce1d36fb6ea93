#include "calc/general/ohms_law_page.hpp"

#include <vector>

#include "app/main_window.hpp"
#include "calc/general/attenuators.hpp"
#include "calc/general/ohms_law.hpp"
#include "calc/page_fields.hpp"
#include "form/result_writer.hpp"

namespace calc {

namespace {

struct Role {
    const char* word;  // caption and unit label
    const char* hint;
};

// Roles of the three Ohm's law rows (first input, second input, result) by the quantity solved for.
constexpr Role kRoles[3][3] = {
    {{"Amps", "Enter the amperage."}, {"Ohms", "Enter the resistance."}, {"Volts", "Calculated voltage based on inputs."}},
    {{"Volts", "Enter the voltage."}, {"Ohms", "Enter the resistance."}, {"Amps", "Calculated amperage based on inputs."}},
    {{"Volts", "Enter the voltage."}, {"Amps", "Enter the amperage."}, {"Ohms", "Calculated resistance based on inputs."}},
};

constexpr const char* kR1Hint = "R1 value based on inputs.";
constexpr const char* kR2Hint = "R2 value based on inputs.";
constexpr const char* kR3Hint = "R3 value based on inputs.";
constexpr const char* kWattageHint = "Calculated resistor wattage dissipation based on inputs.";

// A result the user may type over; the next solve overwrites it.
void OpenResult(form::Label& caption, std::string captionText, form::Edit& field, std::string hint) {
    ResultRow(caption, std::move(captionText), field, std::move(hint));
    field.setReadOnly(false);
}

void AttenuatorInputs(form::Label* captions[3], form::Edit* fields[3], form::Edit* units[3]) {
    const char* captionTexts[3] = {"Attenuation", "Zin", "Zout"};
    const char* defaults[3] = {"3", "50", "50"};
    const char* unitTexts[3] = {"dB", "Ohms", "Ohms"};
    const char* hints[3] = {"Enter the attenuation in dB.", "Enter the source impedance.", "Enter the load impedance."};
    for (int i = 0; i < 3; ++i) {
        InputRow(*captions[i], captionTexts[i], *fields[i], defaults[i], hints[i], *units[i], unitTexts[i]);
    }
}

void AttenuatorResults(form::Label* captions[3], form::Edit* fields[3]) {
    const char* captionTexts[3] = {"R1", "R2", "R3"};
    const char* hints[3] = {kR1Hint, kR2Hint, kR3Hint};
    for (int i = 0; i < 3; ++i) OpenResult(*captions[i], captionTexts[i], *fields[i], hints[i]);
    fields[0]->setTop(OhmsLawPage::kPadR1RowTop);
    fields[1]->setTop(OhmsLawPage::kPadR2RowTop);
}

}  // namespace

// What the page tells page activation: the series current row shows where the temperatures were.
app::PageDeclarations OhmsLawPage::Declarations() {
    return {.activation = {.enables = {.units = false},
                           .resets = {.seriesCurrent = true},
                           .captions = {.totalCopper = "R Total", .seriesCurrentForTemperature = true}}};
}

OhmsLawPage::OhmsLawPage(app::TForm1& form)
    : Page(form, app::CalculatorPage::OhmsLaw) {
    // E - I - R
    GroupBox49.setCaption("  E - I - R  ");
    RadioGroup13.setCaption("  Solve For  ");
    RadioGroup13.setItems({"Volts", "Amps", "Ohms"});
    RadioGroup13.setItemIndex(0);
    RadioGroup13.setHint("Select the parameter to solve for.");
    InputRow(Label307, "", Edit245, "1", "", Edit248, "");
    InputRow(Label308, "", Edit246, "12", "", Edit247, "");
    ResultRow(Label306, "", Edit244, "", Edit249, "");
    Edit244.setText("12");
    ApplyRoles();
    ResultRow(Label309, "Wattage", Edit250, "Calculated wattgae based on inputs.", Edit251, "Watts");
    Image58.setPicture("ohms_law_wheel");

    TabControl3.setTabs({"LED Bias", "R Divider", "PI Pad", "T Pad"});

    // LED Bias
    InputRow(Label302, "+V Value", Edit236, "12", "Enter the applied voltage.", Edit241, "Volts");
    InputRow(Label304, "LED Voltage Drop", Edit238, "2", "Enter the LED forward voltage drop.", Edit242, "Volts");
    InputRow(Label305, "LED Current", Edit239, "10", "Enter the desired LED current.", Edit243, "mA");
    ResultRow(Label303, "Resistor Value", Edit237, "Calculated resistor value based on inputs.", Edit240, "Ohms");
    ResultRow(Label341, "Resistor Wattage", Edit299, kWattageHint, Edit300, "Watts");
    Image59.setPicture("led_bias");

    // R Divider
    RadioGroup16.setCaption("  R Count    ");
    RadioGroup16.setItems({"2", "3", "4"});
    RadioGroup16.setItemIndex(0);
    RadioGroup16.setHint("Select the number of series resistors.");
    InputRow(Label310, "Voltage", Edit252, "5", "Enter the applied voltage.", Edit261, "Volts");
    for (int k = 0; k < 4; ++k) {
        const DividerRow& row = dividerRows_[static_cast<size_t>(k)];
        const std::string name = "R" + std::to_string(k + 1);
        InputRow(*row.caption, name, *row.ohms, "330", "Enter the value of " + name + ".", *row.ohmsUnit, "Ohms");
        OpenResult(*row.voltsCaption, "V" + std::to_string(k + 1), *row.volts, "Calculated voltage drop across " + name + ".");
        UnitBox(*row.voltsUnit, "V");
        row.watts->setReadOnly(false);
        row.watts->setHint(kWattageHint);
        row.watts->setFontColor(form::Color::Navy);
        UnitBox(*row.wattsUnit, "W");
    }

    // PI Pad and T Pad
    {
        form::Label* captions[3] = {&Label327, &Label328, &Label329};
        form::Edit* fields[3] = {&Edit288, &Edit281, &Edit282};
        form::Edit* units[3] = {&Edit289, &Edit286, &Edit287};
        AttenuatorInputs(captions, fields, units);
        form::Label* resultCaptions[3] = {&Label330, &Label331, &Label332};
        form::Edit* results[3] = {&Edit283, &Edit284, &Edit285};
        AttenuatorResults(resultCaptions, results);
        Image62.setPicture("pi_pad");
    }
    {
        form::Label* captions[3] = {&Label333, &Label334, &Label335};
        form::Edit* fields[3] = {&Edit290, &Edit292, &Edit294};
        form::Edit* units[3] = {&Edit291, &Edit293, &Edit298};
        AttenuatorInputs(captions, fields, units);
        form::Label* resultCaptions[3] = {&Label336, &Label337, &Label338};
        form::Edit* results[3] = {&Edit295, &Edit296, &Edit297};
        AttenuatorResults(resultCaptions, results);
        Image63.setPicture("t_pad");
    }

    // The page opens on "LED Bias" with two resistors counted.
    for (form::Panel* panel : {&Panel15, &Panel20, &Panel21}) panel->setVisible(false);
    for (size_t k = 2; k < dividerRows_.size(); ++k)
        for (form::Control* control : dividerRows_[k].controls()) control->setVisible(false);

    RadioGroup13.onClick = [this] { RadioGroup13Click(); };
    TabControl3.onChange = [this] { TabControl3Change(); };
    RadioGroup16.onClick = [this] { RadioGroup16Click(); };
    for (form::Edit* field : {&Edit244, &Edit245, &Edit246, &Edit236, &Edit238, &Edit239, &Edit252, &Edit253,
                              &Edit254, &Edit255, &Edit256, &Edit281, &Edit282, &Edit288, &Edit290, &Edit292, &Edit294})
        form.SolveOnEnter(*field);
}

void OhmsLawPage::ApplyRoles() {
    const int solveFor = RadioGroup13.itemIndex() < 0 ? 0 : RadioGroup13.itemIndex();
    const Role* roles = kRoles[solveFor];
    form::Label* captions[3] = {&Label307, &Label308, &Label306};
    form::Edit* fields[3] = {&Edit245, &Edit246, &Edit244};
    form::Edit* units[3] = {&Edit248, &Edit247, &Edit249};
    for (int i = 0; i < 3; ++i) {
        captions[i]->setCaption(roles[i].word);
        units[i]->setText(roles[i].word);
        fields[i]->setHint(roles[i].hint);
    }
}

void OhmsLawPage::RadioGroup13Click() {
    ApplyRoles();
    form_.Button1Click();
}

void OhmsLawPage::TabControl3Change() {
    const int tab = TabControl3.tabIndex();
    Panel17.setVisible(tab == kLedBias);
    Panel15.setVisible(tab == kDivider);
    Panel20.setVisible(tab == kPiPad);
    Panel21.setVisible(tab == kTPad);
    if (tab == kDivider && dividerSolved_) {
        ShowDividerTotals();
    } else {
        form_.Label56.setCaption("N/A");
        form_.Label320.setCaption("N/A");
    }
    form_.Button1Click();
}

void OhmsLawPage::RadioGroup16Click() {
    const int count = dividerCount();
    for (int k = 2; k < 4; ++k)
        for (form::Control* control : dividerRows_[static_cast<size_t>(k)].controls()) control->setVisible(k < count);
    form_.Button1Click();
}

int OhmsLawPage::dividerCount() const { return RadioGroup16.itemIndex() < 0 ? 2 : RadioGroup16.itemIndex() + 2; }

void OhmsLawPage::SolveOhmsLaw() {
    const auto unknown = static_cast<OhmsLawUnknown>(RadioGroup13.itemIndex() < 0 ? 0 : RadioGroup13.itemIndex());
    const double first = form_.Read(Edit245);
    const double second = form_.Read(Edit246);
    const OhmsLawResult result = OhmsLaw(unknown, first, second);
    form::WriteResult(Edit244, "%.3f", result.value);
    form::WriteResult(Edit250, "%.4f", result.watts);

    switch (TabControl3.tabIndex()) {
        case kLedBias: SolveLedBias(); break;
        case kDivider: SolveDivider(); break;
        case kPiPad: SolvePiPad(); break;
        case kTPad: SolveTPad(); break;
        default: break;
    }
}

void OhmsLawPage::SolveLedBias() {
    const double supply = form_.Read(Edit236);
    const double forward = form_.Read(Edit238);
    const double milliamps = form_.Read(Edit239);
    const LedResistorResult led = LedSeriesResistor(supply, forward, milliamps);
    form::WriteResult(Edit237, "%.1f", led.ohms);
    form::WriteResult(Edit299, "%.4f", led.watts);
}

void OhmsLawPage::SolveDivider() {
    const int count = dividerCount();
    const double volts = form_.Read(Edit252);
    std::vector<double> ohms;
    for (int k = 0; k < count; ++k) ohms.push_back(form_.Read(*dividerRows_[static_cast<size_t>(k)].ohms));
    const DividerResult divider = ResistorDivider(volts, ohms);

    dividerSolved_ = true;
    dividerTotalOhms_ = divider.totalOhms;
    dividerAmps_ = divider.amps;
    ShowDividerTotals();

    const char* voltsFormat = count == 2 ? "%.3f" : "%.4f";
    for (int k = 0; k < count; ++k) {
        const DividerRow& row = dividerRows_[static_cast<size_t>(k)];
        form::WriteResult(*row.volts, voltsFormat, divider.volts[static_cast<size_t>(k)]);
        form::WriteResult(*row.watts, "%.3f", divider.watts[static_cast<size_t>(k)]);
    }
}

void OhmsLawPage::ShowDividerTotals() {
    form::WriteResult(form_.Label56, "%.3f Ohm's", dividerTotalOhms_);
    form::WriteResult(form_.Label320, "%.8f Amps", dividerAmps_);
}

void OhmsLawPage::SolvePiPad() {
    const double db = form_.Read(Edit288);
    const double zin = form_.Read(Edit281);
    const double zout = form_.Read(Edit282);
    const PadResistors pad = PiPad(db, zin, zout);
    form::WriteResult(Edit283, "%.2f Ohms", pad.onLargerSide);
    form::WriteResult(Edit284, "%.2f Ohms", pad.onSmallerSide);
    form::WriteResult(Edit285, "%.2f Ohms", pad.middle);
    PlacePadRows(Edit283, Edit284, zin >= zout);
}

void OhmsLawPage::SolveTPad() {
    const double db = form_.Read(Edit290);
    const double zin = form_.Read(Edit292);
    const double zout = form_.Read(Edit294);
    const PadResistors pad = TPad(db, zin, zout);
    form::WriteResult(Edit297, "%.2f Ohms", pad.middle);
    form::WriteResult(Edit295, "%.2f Ohms", pad.onLargerSide);
    form::WriteResult(Edit296, "%.2f Ohms", pad.onSmallerSide);
    PlacePadRows(Edit295, Edit296, zin >= zout);
}

void OhmsLawPage::PlacePadRows(form::Edit& largerSide, form::Edit& smallerSide, bool zinIsLarger) {
    form::Edit& r1 = zinIsLarger ? largerSide : smallerSide;
    form::Edit& r2 = zinIsLarger ? smallerSide : largerSide;
    r1.setTop(kPadR1RowTop);
    r1.setHint(kR1Hint);
    r2.setTop(kPadR2RowTop);
    r2.setHint(kR2Hint);
}

}  // namespace calc
