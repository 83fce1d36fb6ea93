#pragma once

#include <string_view>

#include "app/page.hpp"
#include "calc/current/conductor_capacity.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 1: the current a conductor carries for the board's temperature rise, or the width that
// carries a given current; then its DC resistance, power, voltage drop and skin depth.
class ConductorPropertiesPage : public app::Page {
public:
    explicit ConductorPropertiesPage(app::MainWindow& form);

    void Solve() override { SolveConductorProperties(); }
    app::PageDeclarations Declarations() override;
    void StructureChanged() override;
    void ProgramOptionsChanged() override;
    void Activating() override;
    void UnitSystemChanged() override { UpdateSolveForLabels(); }
    bool PlaneThicknessListEnabled() const override { return planePresent(); }

    void SolveConductorProperties();
    void SolveForClicked();
    void ParallelConductorsClicked();
    void PlanePresentClicked();
    void DcClicked();
    void SolveForHelpClicked();

    // The captions and width unit for the "Solve For" choice and the unit system, without
    // the solve cycle (the unit switch runs it too).
    void UpdateSolveForLabels();

    bool solvingForWidth() const;
    bool externalLayer() const;
    bool parallelConductors() const { return parallelConductorsList.itemIndex() == 1; }
    bool planePresent() const { return planePresentList.itemIndex() == 1; }

    form::GroupBox& box = groupBox();
    // Solving for width swaps the first input and the second result: the current is typed, the
    // width computed.
    KX_UNIT_ROW(box, widthOrCurrentCaption, "Label17", widthOrCurrent, "Edit15", widthOrCurrentUnit, "Edit57");
    KX_UNIT_ROW(box, lengthCaption, "Label22", length, "Edit18", lengthUnit, "Edit58");
    KX_UNIT_ROW(box, boardThicknessCaption, "Label235", boardThickness, "Edit126", boardThicknessUnit, "Edit127");
    KX_ROW(box, parallelCountCaption, "Label236", parallelCount, "Edit128");
    KX_UNIT_ROW(box, planeDistanceCaption, "Label37", planeDistance, "Edit132", planeDistanceUnit, "Edit133");
    KX_UNIT_ROW(box, frequencyCaption, "Label238", frequency, "Edit130", frequencyUnit, "Edit131");
    KX_CONTROL(form::CheckBox, dcCheck, "CheckBox1", box);

    KX_CONTROL(form::RadioGroup, solveForList, "RadioGroup8", box);
    KX_CONTROL(form::Button, solveForHelpButton, "SpeedButton4", box);
    KX_CONTROL(form::RadioGroup, parallelConductorsList, "RadioGroup15", box);
    KX_CONTROL(form::RadioGroup, planePresentList, "RadioGroup2", box);

    KX_ROW(box, conductorCrossSectionCaption, "Label18", conductorCrossSection, "Edit16");
    KX_ROW(box, currentOrWidthCaption, "Label19", currentOrWidth, "Edit17");
    KX_ROW(box, dcResistanceCaption, "Label25", dcResistance, "Edit20");
    KX_ROW(box, powerDissipationCaption, "Label59", powerDissipation, "Edit48");
    KX_ROW(box, powerDbmCaption, "Label98", powerDbm, "Edit135");
    KX_ROW(box, voltageDropCaption, "Label20", voltageDrop, "Edit78");
    KX_ROW(box, skinDepthCaption, "Label237", skinDepth, "Edit129");
    KX_ROW(box, skinDepthPercentageCaption, "Label239", skinDepthPercentage, "Edit134");

    KX_CONTROL(form::Label, conductorCurrentModel, "Label243", box);
    KX_CONTROL(form::Label, etchFactorCaption, "Label125", box);
    KX_CONTROL(form::Label, etchFactor, "Label126", box);
    KX_CONTROL(form::Button, programOptionsButton, "SpeedButton3", box);  // wired by the program
    KX_CONTROL(form::Label, etchFactorAdviceLine1, "Label339", box);
    KX_CONTROL(form::Label, etchFactorAdviceLine2, "Label340", box);

    KX_CONTROL(form::Image, internalPicture, "Image51", box);
    KX_CONTROL(form::Image, internalPlanePicture, "Image52", box);
    KX_CONTROL(form::Image, internalParallelPicture, "Image54", box);
    KX_CONTROL(form::Image, internalParallelPlanePicture, "Image53", box);
    KX_CONTROL(form::Image, externalPicture, "Image49", box);
    KX_CONTROL(form::Image, externalPlanePicture, "Image15", box);
    KX_CONTROL(form::Image, externalParallelPicture, "Image50", box);
    KX_CONTROL(form::Image, externalParallelPlanePicture, "Image3", box);

private:
    // The cross-section in square mils and the current of one conductor, whichever was typed.
    struct Carried {
        double areaSqMils;
        double current;
    };

    ConductorCase ChosenModel() const;
    const char* areaFormat() const;
    void ResetToLeast(form::Edit& field, std::string_view what);
    double ReadCheckedLength(UnitSystem units);
    void ReadCheckedBoard(ConductorCase& conductor);
    Carried SolveWidth(const ConductorCase& conductor);
    Carried SolveCurrent(const ConductorCase& conductor);
    void WriteSkinDepth(const ConductorCase& conductor);

    // The parts of the click handlers that set the page up, without the solve cycle.
    void ShowParallelChoice();
    void ShowPlaneChoice();
    void UpdatePlaneThicknessEnabled();
    void UpdateIllustration();
};

}  // namespace calc
