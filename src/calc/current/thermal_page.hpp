#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 11: junction temperature of a device alone and on a heat sink.
class ThermalPage : public app::Page {
public:
    explicit ThermalPage(app::MainWindow& form);
    void Solve() override { SolveThermal(); }
    app::PageDeclarations Declarations() override;
    void SolveThermal();

    form::GroupBox& box = groupBox();
    KX_CONTROL(form::GroupBox, deviceBox, "GroupBox28", box);
    KX_UNIT_ROW(deviceBox, deviceResistanceCaption, "Label230", deviceResistance, "Edit116", deviceResistanceUnit,
                "Edit118");
    KX_UNIT_ROW(deviceBox, devicePowerCaption, "Label231", devicePower, "Edit117", devicePowerUnit, "Edit120");
    KX_ROW(deviceBox, deviceJunctionTemperatureCaption, "Label229", deviceJunctionTemperature, "Edit119");
    KX_CONTROL(form::Image, devicePicture, "Image11", deviceBox);
    KX_CONTROL(form::GroupBox, heatSinkBox, "GroupBox29", box);
    KX_UNIT_ROW(heatSinkBox, heatSinkResistanceCaption, "Label232", heatSinkResistance, "Edit121",
                heatSinkResistanceUnit, "Edit122");
    KX_UNIT_ROW(heatSinkBox, heatSinkDevicePowerCaption, "Label234", heatSinkDevicePower, "Edit124",
                heatSinkDevicePowerUnit, "Edit125");
    KX_ROW(heatSinkBox, heatSinkJunctionTemperatureCaption, "Label233", heatSinkJunctionTemperature, "Edit123");
    KX_CONTROL(form::Label, heatSinkRatingLine1, "Label279", heatSinkBox);
    KX_CONTROL(form::Label, heatSinkRatingLine2, "Label280", heatSinkBox);
    KX_CONTROL(form::Image, heatSinkPicture, "Image14", heatSinkBox);
};

}  // namespace calc
