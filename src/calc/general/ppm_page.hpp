#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 14: a frequency tolerance in parts per million to hertz and back.
class PpmPage : public app::Page {
public:
    explicit PpmPage(app::MainWindow& form);
    void Solve() override { SolvePpm(); }
    app::PageDeclarations Declarations() override;
    void SolvePpm();

    form::GroupBox& pageBox = groupBox();
    KX_CONTROL(form::Image, formulaPicture, "Image28", pageBox);

    KX_CONTROL(form::GroupBox, ppmToHertzBox, "GroupBox37", pageBox);
    KX_UNIT_ROW(ppmToHertzBox, bandCentreCaption, "Label127", bandCentre, "Edit170", bandCentreUnit, "Edit185");
    KX_UNIT_ROW(ppmToHertzBox, bandPpmCaption, "Label128", bandPpm, "Edit171", bandPpmUnit, "Edit186");
    KX_UNIT_ROW(ppmToHertzBox, bandVariationCaption, "Label141", bandVariation, "Edit172", bandVariationUnit,
                "Edit189");
    KX_UNIT_ROW(ppmToHertzBox, bandMaximumCaption, "Label140", bandMaximum, "Edit173", bandMaximumUnit, "Edit190");
    KX_UNIT_ROW(ppmToHertzBox, bandMinimumCaption, "Label129", bandMinimum, "Edit180", bandMinimumUnit, "Edit191");

    KX_CONTROL(form::GroupBox, hertzToPpmBox, "GroupBox38", pageBox);
    KX_UNIT_ROW(hertzToPpmBox, offsetCentreCaption, "Label142", offsetCentre, "Edit181", offsetCentreUnit, "Edit187");
    KX_UNIT_ROW(hertzToPpmBox, offsetMaximumCaption, "Label143", offsetMaximum, "Edit182", offsetMaximumUnit,
                "Edit188");
    KX_UNIT_ROW(hertzToPpmBox, offsetVariationCaption, "Label145", offsetVariation, "Edit183", offsetVariationUnit,
                "Edit192");
    KX_UNIT_ROW(hertzToPpmBox, offsetPpmCaption, "Label144", offsetPpm, "Edit184", offsetPpmUnit, "Edit193");
};

}  // namespace calc
