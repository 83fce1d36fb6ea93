#include "calc/layout/spacing_page.hpp"

#include <array>

#include "app/main_window.hpp"
#include "calc/layout/spacing_tables.hpp"
#include "calc/page_fields.hpp"
#include "form/result_writer.hpp"

namespace calc {

namespace {

using layout::SpacingDevice;

constexpr const char* kVoltageMessage = "Voltage must be equal to or greater than 501V";

// The drawing each device type shows, in the order of the device list.
enum class Drawing { Coated, Internal, External, ConformalAssembly, LeadUncoated, LeadCoated };
constexpr std::array<Drawing, layout::kSpacingDevices> kDrawingOf = {
    Drawing::Internal,           // B1
    Drawing::External,           // B2
    Drawing::External,           // B3, with "+3050m"
    Drawing::Coated,             // B4
    Drawing::ConformalAssembly,  // A5
    Drawing::LeadUncoated,       // A6
    Drawing::LeadCoated,         // A7
};

}  // namespace

ConductorSpacingPage::ConductorSpacingPage(app::MainWindow& form) : Page(form, app::CalculatorPage::ConductorSpacing) {
    voltageBand.setCaption(" Voltage Between Conductors ");
    voltageBand.setItems({"0 -15V", "16 - 30V", "31 - 50V", "51 - 100V", "101 - 150V", "151 - 170V", "171 - 250V",
                          "251 - 300V", "301 - 500V", "> 500V"});
    voltageBand.setItemIndex(0);
    voltageBand.setHint("Select the peak AC or DC voltage between conductors.");

    deviceType.setCaption(" Device Type Selection ");
    deviceType.setItems({"B1 - Bare PCB", "B2 - Bare PCB", "B3 - Bare PCB", "B4 - Bare PCB", "A5 - Assembly",
                         "A6 - Assembly", "A7 - Assembly"});
    deviceType.setItemIndex(0);
    deviceType.setHint("Select the type of device.");

    InputRow(voltageCaption, "Voltage between conductors", voltage, "501", "Enter the voltage between the conductors.");
    form::SetEnabled({&voltageCaption, &voltage}, false);
    ResultRow(spacingCaption, "Minimum Conductor Spacing", spacing, "Minimum conductor spacing for selected values.");
    spacing.setText("0.05mm");

    legendB1.setCaption("B1 = Internal Conductors");
    legendB2.setCaption("B2 = External Conductors, uncoated, sea level to 3050m");
    legendB3.setCaption("B3 = External Conductors, uncoated, over 3050m");
    legendB4.setCaption("B4 = External Conductors, with permanent polymer coating (any elevation)");
    legendA5.setCaption("A5 = External Conductors, with conformal coating over assembly (any elevation)");
    legendA6.setCaption("A6 = External Component lead/termination, uncoated");
    legendA7.setCaption("A7 = External Component lead/termination, with conformal coating (any elevation)");

    // The link's address and its red hover belong to the program's link commands.
    standardLink.setCaption("IPC-2221B Values");
    standardLink.setFontColor(form::Color::Blue);
    altitudeNote.setCaption("+3050m");
    altitudeNote.setVisible(false);

    polymerCoatedPicture.setPicture("spacing_polymer_coated");
    internalPicture.setPicture("spacing_internal");
    externalUncoatedPicture.setPicture("spacing_external_uncoated");
    conformalAssemblyPicture.setPicture("spacing_conformal_assembly");
    leadUncoatedPicture.setPicture("spacing_lead_uncoated");
    leadConformalPicture.setPicture("spacing_lead_conformal");
    form::SetVisible({&polymerCoatedPicture, &externalUncoatedPicture, &conformalAssemblyPicture, &leadUncoatedPicture,
                      &leadConformalPicture},
                     false);

    voltageBand.onClick = [this] { VoltageBandClicked(); };
    deviceType.onClick = [this] { DeviceTypeClicked(); };
    form.SolveOnEnter(voltage);
}

bool ConductorSpacingPage::above500V() const { return voltageBand.itemIndex() == layout::kAbove500VBand; }

void ConductorSpacingPage::VoltageBandClicked() {
    form::SetEnabled({&voltageCaption, &voltage}, above500V());
    SolveConductorSpacing();
}

void ConductorSpacingPage::DeviceTypeClicked() {
    const int device = deviceType.itemIndex() < 0 ? 0 : deviceType.itemIndex();
    const Drawing shown = kDrawingOf[static_cast<size_t>(device)];
    polymerCoatedPicture.setVisible(shown == Drawing::Coated);
    internalPicture.setVisible(shown == Drawing::Internal);
    externalUncoatedPicture.setVisible(shown == Drawing::External);
    conformalAssemblyPicture.setVisible(shown == Drawing::ConformalAssembly);
    leadUncoatedPicture.setVisible(shown == Drawing::LeadUncoated);
    leadConformalPicture.setVisible(shown == Drawing::LeadCoated);
    altitudeNote.setVisible(static_cast<SpacingDevice>(device) == SpacingDevice::B3);
    SolveConductorSpacing();
}

void ConductorSpacingPage::SolveConductorSpacing() {
    const int band = voltageBand.itemIndex() < 0 ? 0 : voltageBand.itemIndex();
    const auto device = static_cast<SpacingDevice>(deviceType.itemIndex() < 0 ? 0 : deviceType.itemIndex());
    const UnitSystem units = form_.unitSystem();
    const char* format = form_.metric() ? "%.2f mm" : "%.2f mils";

    // The voltage is an input of the "> 500V" band only: whatever the disabled field holds
    // on the other bands neither blocks nor resets anything.
    if (!above500V()) {
        form::WriteResult(spacing, format, layout::TabulatedSpacing(band, device, units));
        return;
    }

    double volts = form_.Read(voltage);
    if (volts < layout::kMinimumExtrapolatedVoltage) {
        form_.ShowMessage(kVoltageMessage);
        form_.WriteReset(voltage, "501");
        // The nested cycle solves this page again with 501 V; going on here would overwrite its
        // result with the one for the rejected voltage.
        if (form_.currentPage() == id()) {
            form_.RunSolveCycle();
            return;
        }
        volts = layout::kMinimumExtrapolatedVoltage;
    }
    form::WriteResult(spacing, form_.metric() ? "%.4f mm" : "%.4f mils",
                      layout::ExtrapolatedSpacing(device, volts, units));
}

}  // namespace calc
