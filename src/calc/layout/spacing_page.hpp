#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 6: minimum electrical clearance between conductors for a voltage band and device type,
// tabulated up to 500 V and extrapolated from the typed voltage above.
class ConductorSpacingPage : public app::Page {
public:
    explicit ConductorSpacingPage(app::MainWindow& form);
    void Solve() override { SolveConductorSpacing(); }
    void SolveConductorSpacing();

    void VoltageBandClicked();
    void DeviceTypeClicked();

    form::GroupBox& pageBox = groupBox();
    KX_CONTROL(form::RadioGroup, voltageBand, "RadioGroup9", pageBox);
    KX_CONTROL(form::RadioGroup, deviceType, "RadioGroup10", pageBox);
    // The typed voltage is an input of the "> 500V" band only.
    KX_ROW(pageBox, voltageCaption, "Label21", voltage, "Edit79");
    KX_ROW(pageBox, spacingCaption, "Label97", spacing, "Edit51");
    KX_CONTROL(form::Label, legendB1, "Label90", pageBox);
    KX_CONTROL(form::Label, legendB2, "Label91", pageBox);
    KX_CONTROL(form::Label, legendB3, "Label92", pageBox);
    KX_CONTROL(form::Label, legendB4, "Label93", pageBox);
    KX_CONTROL(form::Label, legendA5, "Label94", pageBox);
    KX_CONTROL(form::Label, legendA6, "Label95", pageBox);
    KX_CONTROL(form::Label, legendA7, "Label96", pageBox);
    KX_CONTROL(form::Label, standardLink, "Label158", pageBox);
    KX_CONTROL(form::Label, altitudeNote, "Label168", pageBox);
    KX_CONTROL(form::Image, polymerCoatedPicture, "Image37", pageBox);
    KX_CONTROL(form::Image, internalPicture, "Image38", pageBox);
    KX_CONTROL(form::Image, externalUncoatedPicture, "Image39", pageBox);
    KX_CONTROL(form::Image, conformalAssemblyPicture, "Image40", pageBox);
    KX_CONTROL(form::Image, leadUncoatedPicture, "Image41", pageBox);
    KX_CONTROL(form::Image, leadConformalPicture, "Image42", pageBox);

private:
    bool above500V() const;
};

}  // namespace calc
