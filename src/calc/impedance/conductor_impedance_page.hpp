#pragma once

#include "app/page.hpp"
#include "calc/impedance/single_ended_structures.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// `ImpedanceStructure`: the items of the structure list while page 7 is current.
enum class ImpedanceStructure { Microstrip, MicrostripEmbed, Stripline, StriplineAsym, DualStripline, CoplanarWave };

// Page 7: characteristic impedance of a single conductor, with its delay, capacitance and
// inductance per length, for six cross-sections.
class ConductorImpedancePage : public app::Page {
public:
    explicit ConductorImpedancePage(app::MainWindow& form);
    void Solve() override { SolveConductorImpedance(); }
    app::PageDeclarations Declarations() override;
    void StructureChanged() override;
    void SolveConductorImpedance();
    void ExplainFixedThickness();

    form::GroupBox& box = groupBox();
    KX_UNIT_ROW(box, widthCaption, "Label100", width, "Edit67", widthUnit, "Edit71");
    KX_UNIT_ROW(box, heightCaption, "Label101", height, "Edit68", heightUnit, "Edit72");
    // H2, the spacing C or the gap G, by structure.
    KX_UNIT_ROW(box, thirdDimensionCaption, "Label104", thirdDimension, "Edit74", thirdDimensionUnit, "Edit75");
    KX_ROW(box, frequencyCaption, "Label288", frequency, "Edit226");
    KX_ROW(box, zoCaption, "Label103", zo, "Edit70");
    KX_ROW(box, inductanceCaption, "Label54", inductance, "Edit73");
    KX_ROW(box, capacitanceCaption, "Label114", capacitance, "Edit76");
    KX_ROW(box, delayCaption, "Label115", delay, "Edit77");
    KX_CONTROL(form::Label, erEffectiveCaption, "Label289", box);
    KX_CONTROL(form::Label, erEffective, "Label290", box);
    // formula restrictions, each with the row of the value it limits
    KX_CONTROL(form::Label, restrictionsCaption, "Label57", box);
    KX_CONTROL(form::Label, widthLimits, "Label85", box);
    KX_CONTROL(form::Label, heightLimits, "Label86", box);
    KX_CONTROL(form::Label, impedanceLimits, "Label246", box);
    KX_CONTROL(form::Label, widthCheckCaption, "Label107", box);
    KX_CONTROL(form::Label, widthCheck, "Label108", box);
    KX_CONTROL(form::Label, heightCheckCaption, "Label111", box);
    KX_CONTROL(form::Label, heightCheck, "Label112", box);
    KX_CONTROL(form::Label, impedanceCheckCaption, "Label260", box);
    KX_CONTROL(form::Label, impedanceCheck, "Label261", box);
    // the off-centre stripline's model, and advice for a centred conductor
    KX_CONTROL(form::Label, calculationMode, "Label116", box);
    KX_CONTROL(form::Label, centredAttention, "Label188", box);
    KX_CONTROL(form::Label, centredAdvice, "Label191", box);
    KX_CONTROL(form::Label, noteCaption, "Label281", box);
    KX_CONTROL(form::Label, noteFirstLine, "Label282", box);
    KX_CONTROL(form::Label, noteSecondLine, "Label283", box);
    KX_CONTROL(form::Image, microstripPicture, "Image8", box);
    KX_CONTROL(form::Image, embeddedMicrostripPicture, "Image16", box);
    KX_CONTROL(form::Image, striplinePicture, "Image22", box);
    KX_CONTROL(form::Image, asymmetricStriplinePicture, "Image9", box);
    KX_CONTROL(form::Image, dualStriplinePicture, "Image47", box);
    KX_CONTROL(form::Image, coplanarWaveguidePicture, "Image19", box);
    KX_CONTROL(form::Button, thicknessHelpButton, "SpeedButton1", box);

private:
    ImpedanceStructure structure() const;
    // A reset of one of the page's dimension fields: "1" mil or "0.0254" mm.
    void ResetDimension(form::Edit& field);
    double ReadThirdDimension(const char* notPositiveMessage);
    void WriteReset(form::Edit& field, const char* pointText);
    void WriteLineConstants(const LineConstants& line);
    void WriteRangeRows(const RangeCheck& widthRange, const RangeCheck& heightRange, const RangeCheck& impedanceRange);

    // The structures, after the common checks; lengths as typed, in the page's unit.
    void ShowMicrostrip(double typedWidth, double typedHeight, double thickness, double er);
    void ShowEmbeddedMicrostrip(double typedWidth, double height1, double thickness, double er);
    void ShowStripline(double typedWidth, double typedHeight, double thickness, double er);
    void ShowOffsetStripline(double typedWidth, double height1, double thickness, double er);
    void ShowDualStripline(double typedWidth, double typedHeight, double thickness, double er);
    void ShowCoplanarWaveguide(double typedWidth, double typedHeight, double thickness, double er);
};

}  // namespace calc
