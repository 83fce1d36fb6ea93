#include "calc/current/thermal_page.hpp"

#include "app/main_window.hpp"
#include "calc/current/thermal.hpp"
#include "calc/page_fields.hpp"
#include "form/result_writer.hpp"

namespace calc {

// What the page tells page activation.
app::PageDeclarations ThermalPage::Declarations() {
    return {.activation = {.enables = {.ambient = true, .units = false}}};
}

ThermalPage::ThermalPage(app::MainWindow& form) : Page(form, app::CalculatorPage::Thermal) {
    deviceBox.setCaption(" Device Junction Temperature ");
    InputRow(deviceResistanceCaption, "Device Thermal Resistance", deviceResistance, "3",
             "Enter the thermal resistance of the device.", deviceResistanceUnit, "\u00B0C/W");
    InputRow(devicePowerCaption, "Device Power Dissipation", devicePower, "5",
             "Enter the power being dissipated by the device.", devicePowerUnit, "Watts");
    ResultRow(deviceJunctionTemperatureCaption, "Device Junction Temp", deviceJunctionTemperature,
              "Device junction temperature per the given inputs.");
    devicePicture.setPicture("device_junction");

    heatSinkBox.setCaption(" Heat Sink Selection ");
    InputRow(heatSinkResistanceCaption, "Heat Sink Thermal Resistance", heatSinkResistance, "25",
             "Enter the thermal resistance of the heatsink.", heatSinkResistanceUnit, "\u00B0C/W");
    InputRow(heatSinkDevicePowerCaption, "Device Power Dissipation", heatSinkDevicePower, "5",
             "Enter the power being dissipated by the device.", heatSinkDevicePowerUnit, "Watts");
    LimitTyping({&deviceResistance, &devicePower, &heatSinkResistance, &heatSinkDevicePower});
    ResultRow(heatSinkJunctionTemperatureCaption, "Heat Sink Junction Temp", heatSinkJunctionTemperature,
              "Heatsink junction temperature per the given inputs.");
    heatSinkRatingLine1.setCaption("Thermal resistance value is based");
    heatSinkRatingLine2.setCaption("on a 75\u00B0C rise in natural convection.");
    heatSinkPicture.setPicture("heat_sink");

    for (form::Edit* field : {&deviceResistance, &devicePower, &heatSinkResistance, &heatSinkDevicePower})
        form.SolveOnEnter(*field);
}

// Each field is read on its own line: a text that is not a number stops the routine at the
// first such field, in this order.
void ThermalPage::SolveThermal() {
    form_.CheckAmbientTemperature();
    form_.celsius.setCaption("N/A");
    form_.fahrenheit.setCaption("N/A");
    const double ambient = form_.board().ambientTemperature;

    const double deviceCPerW = form_.Read(deviceResistance);
    const double deviceWatts = form_.Read(devicePower);
    form::WriteResult(deviceJunctionTemperature, "%.3f \u00B0C",
                      JunctionTemperature(deviceCPerW, deviceWatts, ambient));

    const double sinkCPerW = form_.Read(heatSinkResistance);
    const double sinkWatts = form_.Read(heatSinkDevicePower);
    form::WriteResult(heatSinkJunctionTemperature, "%.3f \u00B0C", JunctionTemperature(sinkCPerW, sinkWatts, ambient));
}

}  // namespace calc
