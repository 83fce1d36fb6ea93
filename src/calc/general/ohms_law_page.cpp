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
    {{"Amps", "Enter the amperage."},
     {"Ohms", "Enter the resistance."},
     {"Volts", "Calculated voltage based on inputs."}},
    {{"Volts", "Enter the voltage."},
     {"Ohms", "Enter the resistance."},
     {"Amps", "Calculated amperage based on inputs."}},
    {{"Volts", "Enter the voltage."},
     {"Amps", "Enter the amperage."},
     {"Ohms", "Calculated resistance based on inputs."}},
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

}  // namespace

// What the page tells page activation: the series current row shows where the temperatures were.
app::PageDeclarations OhmsLawPage::Declarations() {
    return {.activation = {.enables = {.units = false},
                           .resets = {.seriesCurrent = true},
                           .captions = {.totalCopper = "R Total", .seriesCurrentForTemperature = true}}};
}

OhmsLawPage::OhmsLawPage(app::MainWindow& form) : Page(form, app::CalculatorPage::OhmsLaw) {
    SetUpOhmsLaw();
    networkTabs.setTabs({"LED Bias", "R Divider", "PI Pad", "T Pad"});
    SetUpLedBias();
    SetUpDivider();
    SetUpPad(piPad_, "pi_pad");
    SetUpPad(tPad_, "t_pad");

    // The page opens on "LED Bias" with two resistors counted.
    for (form::Panel* panel : {&dividerPanel, &piPadPanel, &tPadPanel}) panel->setVisible(false);
    for (size_t k = 2; k < dividerRows_.size(); ++k)
        for (form::Control* control : dividerRows_[k].controls()) control->setVisible(false);

    solveFor.onClick = [this] { SolveForClicked(); };
    networkTabs.onChange = [this] { NetworkTabChanged(); };
    resistorCount.onClick = [this] { ResistorCountClicked(); };
    for (form::Edit* field : {&solvedQuantity, &firstQuantity, &secondQuantity, &ledSupply, &ledDrop, &ledCurrent,
                              &dividerVoltage, &dividerR1, &dividerR2, &dividerR3, &dividerR4, &piPadZin, &piPadZout,
                              &piPadAttenuation, &tPadAttenuation, &tPadZin, &tPadZout})
        form.SolveOnEnter(*field);
}

void OhmsLawPage::SetUpOhmsLaw() {
    ohmsLawBox.setCaption("  E - I - R  ");
    solveFor.setCaption("  Solve For  ");
    solveFor.setItems({"Volts", "Amps", "Ohms"});
    solveFor.setItemIndex(0);
    solveFor.setHint("Select the parameter to solve for.");
    InputRow(firstQuantityCaption, "", firstQuantity, "1", "", firstQuantityUnit, "");
    InputRow(secondQuantityCaption, "", secondQuantity, "12", "", secondQuantityUnit, "");
    ResultRow(solvedQuantityCaption, "", solvedQuantity, "", solvedQuantityUnit, "");
    solvedQuantity.setText("12");
    ApplyRoles();
    ResultRow(wattageCaption, "Wattage", wattage, "Calculated wattgae based on inputs.", wattageUnit, "Watts");
    ohmsLawPicture.setPicture("ohms_law_wheel");
}

void OhmsLawPage::SetUpLedBias() {
    InputRow(ledSupplyCaption, "+V Value", ledSupply, "12", "Enter the applied voltage.", ledSupplyUnit, "Volts");
    InputRow(ledDropCaption, "LED Voltage Drop", ledDrop, "2", "Enter the LED forward voltage drop.", ledDropUnit,
             "Volts");
    InputRow(ledCurrentCaption, "LED Current", ledCurrent, "10", "Enter the desired LED current.", ledCurrentUnit,
             "mA");
    ResultRow(ledResistorCaption, "Resistor Value", ledResistor, "Calculated resistor value based on inputs.",
              ledResistorUnit, "Ohms");
    ResultRow(ledResistorWattsCaption, "Resistor Wattage", ledResistorWatts, kWattageHint, ledResistorWattsUnit,
              "Watts");
    ledBiasPicture.setPicture("led_bias");
}

void OhmsLawPage::SetUpDivider() {
    resistorCount.setCaption("  R Count    ");
    resistorCount.setItems({"2", "3", "4"});
    resistorCount.setItemIndex(0);
    resistorCount.setHint("Select the number of series resistors.");
    InputRow(dividerVoltageCaption, "Voltage", dividerVoltage, "5", "Enter the applied voltage.", dividerVoltageUnit,
             "Volts");
    for (int k = 0; k < 4; ++k) {
        const DividerRow& row = dividerRows_[static_cast<size_t>(k)];
        const std::string name = "R" + std::to_string(k + 1);
        InputRow(*row.caption, name, *row.ohms, "330", "Enter the value of " + name + ".", *row.ohmsUnit, "Ohms");
        OpenResult(*row.voltsCaption, "V" + std::to_string(k + 1), *row.volts,
                   "Calculated voltage drop across " + name + ".");
        UnitBox(*row.voltsUnit, "V");
        row.watts->setReadOnly(false);
        row.watts->setHint(kWattageHint);
        row.watts->setFontColor(form::Color::Navy);
        UnitBox(*row.wattsUnit, "W");
    }
}

void OhmsLawPage::SetUpPad(const AttenuatorPad& pad, const char* picture) {
    const char* captions[3] = {"Attenuation", "Zin", "Zout"};
    const char* defaults[3] = {"3", "50", "50"};
    const char* units[3] = {"dB", "Ohms", "Ohms"};
    const char* hints[3] = {"Enter the attenuation in dB.", "Enter the source impedance.", "Enter the load impedance."};
    for (size_t i = 0; i < 3; ++i)
        InputRow(*pad.inputCaptions[i], captions[i], *pad.inputs[i], defaults[i], hints[i], *pad.inputUnits[i],
                 units[i]);

    form::Edit* resistors[3] = {pad.largerSide, pad.smallerSide, pad.middle};
    const char* resistorCaptions[3] = {"R1", "R2", "R3"};
    const char* resistorHints[3] = {kR1Hint, kR2Hint, kR3Hint};
    for (size_t i = 0; i < 3; ++i)
        OpenResult(*pad.resistorCaptions[i], resistorCaptions[i], *resistors[i], resistorHints[i]);
    pad.largerSide->setTop(kPadR1RowTop);
    pad.smallerSide->setTop(kPadR2RowTop);
    pad.picture->setPicture(picture);
}

void OhmsLawPage::ApplyRoles() {
    const int unknown = solveFor.itemIndex() < 0 ? 0 : solveFor.itemIndex();
    const Role* roles = kRoles[unknown];
    form::Label* captions[3] = {&firstQuantityCaption, &secondQuantityCaption, &solvedQuantityCaption};
    form::Edit* fields[3] = {&firstQuantity, &secondQuantity, &solvedQuantity};
    form::Edit* units[3] = {&firstQuantityUnit, &secondQuantityUnit, &solvedQuantityUnit};
    for (int i = 0; i < 3; ++i) {
        captions[i]->setCaption(roles[i].word);
        units[i]->setText(roles[i].word);
        fields[i]->setHint(roles[i].hint);
    }
}

void OhmsLawPage::SolveForClicked() {
    ApplyRoles();
    form_.RunSolveCycle();
}

void OhmsLawPage::NetworkTabChanged() {
    const int tab = networkTabs.tabIndex();
    ledBiasPanel.setVisible(tab == kLedBias);
    dividerPanel.setVisible(tab == kDivider);
    piPadPanel.setVisible(tab == kPiPad);
    tPadPanel.setVisible(tab == kTPad);
    if (tab == kDivider && dividerSolved_) {
        ShowDividerTotals();
    } else {
        form_.totalCopper.setCaption("N/A");
        form_.seriesCurrent.setCaption("N/A");
    }
    form_.RunSolveCycle();
}

void OhmsLawPage::ResistorCountClicked() {
    const int count = dividerCount();
    for (int k = 2; k < 4; ++k)
        for (form::Control* control : dividerRows_[static_cast<size_t>(k)].controls()) control->setVisible(k < count);
    form_.RunSolveCycle();
}

int OhmsLawPage::dividerCount() const { return resistorCount.itemIndex() < 0 ? 2 : resistorCount.itemIndex() + 2; }

void OhmsLawPage::SolveOhmsLaw() {
    const auto unknown = static_cast<OhmsLawUnknown>(solveFor.itemIndex() < 0 ? 0 : solveFor.itemIndex());
    const double first = form_.Read(firstQuantity);
    const double second = form_.Read(secondQuantity);
    const OhmsLawResult result = OhmsLaw(unknown, first, second);
    form::WriteResult(solvedQuantity, "%.3f", result.value);
    form::WriteResult(wattage, "%.4f", result.watts);

    switch (networkTabs.tabIndex()) {
        case kLedBias: SolveLedBias(); break;
        case kDivider: SolveDivider(); break;
        case kPiPad: SolvePad(piPad_); break;
        case kTPad: SolvePad(tPad_); break;
        default: break;
    }
}

void OhmsLawPage::SolveLedBias() {
    const double supply = form_.Read(ledSupply);
    const double forward = form_.Read(ledDrop);
    const double milliamps = form_.Read(ledCurrent);
    const LedResistorResult led = LedSeriesResistor(supply, forward, milliamps);
    form::WriteResult(ledResistor, "%.1f", led.ohms);
    form::WriteResult(ledResistorWatts, "%.4f", led.watts);
}

void OhmsLawPage::SolveDivider() {
    const int count = dividerCount();
    const double volts = form_.Read(dividerVoltage);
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
    form::WriteResult(form_.totalCopper, "%.3f Ohm's", dividerTotalOhms_);
    form::WriteResult(form_.seriesCurrent, "%.8f Amps", dividerAmps_);
}

void OhmsLawPage::SolvePad(const AttenuatorPad& pad) {
    const double db = form_.Read(*pad.inputs[0]);
    const double zin = form_.Read(*pad.inputs[1]);
    const double zout = form_.Read(*pad.inputs[2]);
    const PadResistors resistors = pad.resistors(db, zin, zout);
    form::WriteResult(*pad.largerSide, "%.2f Ohms", resistors.onLargerSide);
    form::WriteResult(*pad.smallerSide, "%.2f Ohms", resistors.onSmallerSide);
    form::WriteResult(*pad.middle, "%.2f Ohms", resistors.middle);
    PlacePadRows(*pad.largerSide, *pad.smallerSide, zin >= zout);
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
