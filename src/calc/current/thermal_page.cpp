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

ThermalPage::ThermalPage(app::TForm1& form)
    : Page(form, app::CalculatorPage::Thermal) {
    GroupBox28.setCaption(" Device Junction Temperature ");
    InputRow(Label230, "Device Thermal Resistance", Edit116, "3", "Enter the thermal resistance of the device.",
             Edit118, "\u00B0C/W");
    InputRow(Label231, "Device Power Dissipation", Edit117, "5", "Enter the power being dissipated by the device.",
             Edit120, "Watts");
    ResultRow(Label229, "Device Junction Temp", Edit119, "Device junction temperature per the given inputs.");
    Image11.setPicture("device_junction");

    GroupBox29.setCaption(" Heat Sink Selection ");
    InputRow(Label232, "Heat Sink Thermal Resistance", Edit121, "25", "Enter the thermal resistance of the heatsink.",
             Edit122, "\u00B0C/W");
    InputRow(Label234, "Device Power Dissipation", Edit124, "5", "Enter the power being dissipated by the device.",
             Edit125, "Watts");
    LimitTyping({&Edit116, &Edit117, &Edit121, &Edit124});
    ResultRow(Label233, "Heat Sink Junction Temp", Edit123, "Heatsink junction temperature per the given inputs.");
    Label279.setCaption("Thermal resistance value is based");
    Label280.setCaption("on a 75\u00B0C rise in natural convection.");
    Image14.setPicture("heat_sink");

    for (form::Edit* field : {&Edit116, &Edit117, &Edit121, &Edit124}) form.SolveOnEnter(*field);
}

void ThermalPage::SolveThermal() {
    form_.CheckAmbientTemperature();
    form_.Label27.setCaption("N/A");
    form_.Label28.setCaption("N/A");
    const double ambient = form_.board().ambientTemperature;

    const double deviceResistance = form_.Read(Edit116);
    const double devicePower = form_.Read(Edit117);
    form::WriteResult(Edit119, "%.3f \u00B0C", JunctionTemperature(deviceResistance, devicePower, ambient));

    const double sinkResistance = form_.Read(Edit121);
    const double sinkPower = form_.Read(Edit124);
    form::WriteResult(Edit123, "%.3f \u00B0C", JunctionTemperature(sinkResistance, sinkPower, ambient));
}

}  // namespace calc
