#include "calc/current/conductor_properties_page.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "app/main_window.hpp"
#include "calc/current/conductor_capacity.hpp"
#include "calc/page_fields.hpp"
#include "form/format.hpp"
#include "form/result_writer.hpp"

namespace calc {

using form::Color;

namespace {

// The texts of the page's limits in one unit system (written with a point; the user's separator
// replaces it). The numbers are the conductor calculator's own.
struct LimitTexts {
    const char* mostLength;
    const char* mostLengthMessage;
    const char* leastLength;   // also the least PCB thickness and plane distance
    const char* unitSingular;  // "mil" / "mm" after the least value in messages
};

constexpr LimitTexts kImperialTexts = {"40000", "Max conductor length can't be greater than 40000mils", "1", "mil"};
constexpr LimitTexts kMetricTexts = {"1016", "Max conductor length can't be greater than 1016mm", "0.0254", "mm"};

const LimitTexts& TextsFor(bool metric) { return metric ? kMetricTexts : kImperialTexts; }

// Selects a list item without running its click handler: the caller sets the page up itself
// and runs one solve cycle at the end.
void SelectQuietly(form::RadioGroup& list, int index) {
    form::Handler handler = std::exchange(list.onClick, nullptr);
    list.setItemIndex(index);
    list.onClick = std::move(handler);
}

}  // namespace

// What the page tells page activation, the unit switch and the designer. Solving for width, the
// first input holds a current; the width's own unit box follows "Solve For".
app::PageDeclarations ConductorPropertiesPage::Declarations() {
    const auto holdsWidth = [this] { return solveForList.itemIndex() == 0; };
    return {
        .structureList = {" Conductor Layer ", {"Internal Layer", "External Layer"}, 1},
        .activation = {.enables = {.material = true,
                                   .tg = true,
                                   .temperatureRise = true,
                                   .ambient = true,
                                   .baseCopper = true,
                                   .plating = app::PlatingList::FollowsStructure,
                                   .structureList = true,
                                   .manualCopper = true},
                       .resets = {.totalCopper = false, .viaThermal = false, .conductorTemperature = false}},
        .units = {.convertedFields = {{&widthOrCurrent, 60, app::UnitConversion::Length, holdsWidth},
                                      {&length, 90},
                                      {&boardThickness, 190},
                                      {&planeDistance, 200}},
                  .unitTexts = {{&lengthUnit, "mils", "mm"},
                                {&boardThicknessUnit, "mils", "mm"},
                                {&planeDistanceUnit, "mils", "mm"}}},
        .designer = {.structures = {"conductor"},
                     .itemInput = "layer",
                     .inputs = {{"width", &widthOrCurrent},
                                {"length", &length},
                                {"board-thickness", &boardThickness},
                                {"count", &parallelCount},
                                {"plane-distance", &planeDistance},
                                {"frequency", &frequency},
                                {"rise", &form_.temperatureRise},
                                {"ambient", &form_.ambientTemperature}}},
    };
}

ConductorPropertiesPage::ConductorPropertiesPage(app::MainWindow& form)
    : Page(form, app::CalculatorPage::ConductorProperties) {
    InputRow(widthOrCurrentCaption, "Conductor Width", widthOrCurrent, "10", "Enter the total width of the conductor.",
             widthOrCurrentUnit, "mils");
    InputRow(lengthCaption, "Conductor Length", length, "1000", "Enter the total length of the conductor.", lengthUnit,
             "mils");
    InputRow(boardThicknessCaption, "PCB Thickness", boardThickness, "62", "Enter the total PCB thickness.",
             boardThicknessUnit, "mils");
    InputRow(parallelCountCaption, "Parallel Conductor Count", parallelCount, "16",
             "Enter the number of parallel conductors. Spacing < 25.4mm (1.00\")");
    InputRow(planeDistanceCaption, "Distance to Plane", planeDistance, "10", "Enter the distance to the plane.",
             planeDistanceUnit, "mils");
    InputRow(frequencyCaption, "Frequency", frequency, "1", "Enter the signal frequency in the conductor.",
             frequencyUnit, "MHz");
    LimitTyping({&widthOrCurrent, &length, &boardThickness, &parallelCount, &planeDistance, &frequency});
    dcCheck.setCaption("DC");
    dcCheck.setHint("Click here for DC currents.");

    solveForList.setCaption(" Solve For ");
    solveForList.setItems({"Amperage", "Conductor Width"});
    solveForList.setItemIndex(0);
    solveForList.setHint("Switch between solving for amperage and solving for conductor width.");
    solveForHelpButton.setCaption("?");
    parallelConductorsList.setCaption("  Parallel Conductors? ");
    parallelConductorsList.setItems({"No", "Yes"});
    parallelConductorsList.setItemIndex(0);
    parallelConductorsList.setHint(
        "Select between a single conductor or parallel conductors. (Spacing <= 25.4mm, 1.00\")");
    planePresentList.setCaption(" Plane Present? ");
    planePresentList.setItems({"No", "Yes"});
    planePresentList.setItemIndex(0);
    planePresentList.setHint("Select this option if the PCB has a plane to help dissipate heat.");

    ResultRow(conductorCrossSectionCaption, "Conductor Cross Section", conductorCrossSection,
              "Approximated conductor cross section.");
    ResultRow(currentOrWidthCaption, "Conductor Current", currentOrWidth,
              "Approximated current that will cause given temprise in the conductor.");
    ResultRow(dcResistanceCaption, "Conductor DC Resistance", dcResistance,
              "Conductor DC resistance per the given length and width.");
    ResultRow(powerDissipationCaption, "Power Dissipation", powerDissipation,
              "Conductor power dissipation in Watts for given length and width.");
    ResultRow(powerDbmCaption, "Power Dissipation in dBm", powerDbm,
              "Conductor power dissipation in dBm for given length and width.");
    powerDbmCaption.setHint("Power Dissipation in dBm.");
    ResultRow(voltageDropCaption, "Voltage Drop", voltageDrop,
              "Voltage drop across conductor for derived values of current and DC resistance.");
    ResultRow(skinDepthCaption, "Skin Depth", skinDepth, "Skin depth in given conductor.");
    ResultRow(skinDepthPercentageCaption, "Skin Depth Percentage", skinDepthPercentage,
              "Skin depth percentage in conductor per given frequency.");

    etchFactorCaption.setCaption("Etch Factor:");
    programOptionsButton.setCaption("?");
    etchFactorAdviceLine1.setCaption("Etch Factor should be set");
    etchFactorAdviceLine2.setCaption("to None for accuracy.");

    internalPicture.setPicture("conductor_internal");
    internalPlanePicture.setPicture("conductor_internal_plane");
    internalParallelPicture.setPicture("conductor_internal_parallel");
    internalParallelPlanePicture.setPicture("conductor_internal_parallel_plane");
    externalPicture.setPicture("conductor_external");
    externalPlanePicture.setPicture("conductor_external_plane");
    externalParallelPicture.setPicture("conductor_external_parallel");
    externalParallelPlanePicture.setPicture("conductor_external_parallel_plane");

    solveForList.onClick = [this] { SolveForClicked(); };
    parallelConductorsList.onClick = [this] { ParallelConductorsClicked(); };
    planePresentList.onClick = [this] { PlanePresentClicked(); };
    dcCheck.onClick = [this] { DcClicked(); };
    solveForHelpButton.onClick = [this] { SolveForHelpClicked(); };
    for (form::Edit* field : {&widthOrCurrent, &length, &boardThickness, &parallelCount, &frequency, &planeDistance})
        form.SolveOnEnter(*field);
    form.RegisterCurrentResult(currentOrWidth);

    ShowPlaneChoice();
    ShowParallelChoice();  // "No" at start: the count field stays hidden until "Yes"
    ProgramOptionsChanged();
}

bool ConductorPropertiesPage::solvingForWidth() const {
    // "IPC-2152 with modifiers" always solves for amperage.
    return form_.programOptions().ipcVersion != 0 && solveForList.itemIndex() == 1;
}

bool ConductorPropertiesPage::externalLayer() const { return form_.structureList.itemIndex() == 1; }

// --- handlers -------------------------------------------------------------------------------

void ConductorPropertiesPage::SolveForClicked() {
    UpdateSolveForLabels();
    form_.RunSolveCycle();
}

void ConductorPropertiesPage::ParallelConductorsClicked() {
    ShowParallelChoice();
    form_.RunSolveCycle();
}

void ConductorPropertiesPage::PlanePresentClicked() {
    ShowPlaneChoice();
    form_.RunSolveCycle();
}

// "DC" hides the skin depth; clearing it brings back 1 MHz and solves.
void ConductorPropertiesPage::DcClicked() {
    const bool dc = dcCheck.checked();
    form::SetVisible({&skinDepth, &skinDepthPercentage, &skinDepthCaption, &skinDepthPercentageCaption}, !dc);
    frequency.setText(dc ? "DC" : "1");
    frequencyUnit.setText(dc ? "" : "MHz");
    form::SetEnabled({&frequency, &frequencyUnit}, !dc);
    if (!dc) form_.RunSolveCycle();
}

void ConductorPropertiesPage::SolveForHelpClicked() {
    form_.ShowMessage(
        "This selection is only enabled for the IPC-2152 Without Modifiers and the IPC-2221 options. "
        "See Program Options to change settings.");
}

// This page's branch of StructureClicked: plating exists on external layers only.
void ConductorPropertiesPage::StructureChanged() {
    const bool external = externalLayer();
    form::SetEnabled({&form_.platingList, &form_.manualPlatingBox, &form_.manualPlating, &form_.manualPlatingUnit},
                     external);
    UpdatePlaneThicknessEnabled();
    UpdateIllustration();
}

// The IPC version decides which inputs take part: the modifiers' inputs, or solving for width
// with a single conductor.
void ConductorPropertiesPage::ProgramOptionsChanged() {
    const app::ProgramOptions& options = form_.programOptions();
    const bool modifiers = options.ipcVersion == 0;
    conductorCurrentModel.setCaption(options.ipcModeCaption());
    etchFactor.setCaption(options.etchFactor == 0 ? "1:1" : "None");
    solveForHelpButton.setVisible(modifiers);
    if (modifiers) SelectQuietly(solveForList, 0);
    solveForList.setEnabled(!modifiers);
    form::SetEnabled(
        {&boardThicknessCaption, &boardThickness, &boardThicknessUnit, &planeDistanceCaption, &planeDistance,
         &planeDistanceUnit, &parallelCountCaption, &parallelCount, &planePresentList, &parallelConductorsList},
        modifiers);
    if (!modifiers) {
        SelectQuietly(parallelConductorsList, 0);
        ShowParallelChoice();
    }
    UpdatePlaneThicknessEnabled();
    UpdateSolveForLabels();
}

void ConductorPropertiesPage::Activating() {
    const app::ProgramOptions& options = form_.programOptions();
    conductorCurrentModel.setCaption(options.ipcModeCaption());
    etchFactor.setCaption(options.etchFactor == 0 ? "1:1" : "None");
}

// --- page set-up ----------------------------------------------------------------------------

void ConductorPropertiesPage::UpdateSolveForLabels() {
    const bool width = solveForList.itemIndex() == 1;
    currentOrWidthCaption.setCaption(width ? "Conductor Width" : "Conductor Current");
    widthOrCurrentCaption.setCaption(width ? "Conductor Current" : "Conductor Width");
    widthOrCurrentUnit.setText(width ? "Amps" : form_.metric() ? "mm" : "mils");
    // "Amps" needs a wider box than the length units.
    const form::Bounds bounds = widthOrCurrentUnit.bounds();
    widthOrCurrentUnit.setBounds({bounds.left, bounds.top, width ? 46 : 36, bounds.height});
    form::SetVisible({&etchFactorAdviceLine1, &etchFactorAdviceLine2, &programOptionsButton}, width);
}

void ConductorPropertiesPage::ShowParallelChoice() {
    const bool parallel = parallelConductors();
    form::SetVisible({&parallelCountCaption, &parallelCount}, parallel);
    conductorCrossSectionCaption.setCaption(parallel ? "Total Cross Section" : "Conductor Cross Section");
    UpdateIllustration();
}

void ConductorPropertiesPage::ShowPlaneChoice() {
    form::SetVisible({&planeDistance, &planeDistanceUnit, &planeDistanceCaption}, planePresent());
    UpdatePlaneThicknessEnabled();
    UpdateIllustration();
}

// The plane thickness list belongs to this page: usable only while the page is current, the
// modifiers are in use and a plane is present. Other pages leave it to page activation.
void ConductorPropertiesPage::UpdatePlaneThicknessEnabled() {
    if (form_.currentPage() != app::CalculatorPage::ConductorProperties) return;
    form_.planeThicknessList.setEnabled(form_.programOptions().ipcVersion == 0 && planePresent());
}

void ConductorPropertiesPage::UpdateIllustration() {
    const bool external = externalLayer();
    const bool parallel = parallelConductors();
    const bool plane = planePresent();
    // Internal / external, then single / parallel, then without / with plane.
    form::Image* const pictures[2][2][2] = {
        {{&internalPicture, &internalPlanePicture}, {&internalParallelPicture, &internalParallelPlanePicture}},
        {{&externalPicture, &externalPlanePicture}, {&externalParallelPicture, &externalParallelPlanePicture}},
    };
    for (int layer = 0; layer < 2; ++layer)
        for (int count = 0; count < 2; ++count)
            for (int withPlane = 0; withPlane < 2; ++withPlane)
                pictures[layer][count][withPlane]->setVisible(layer == external && count == parallel &&
                                                              withPlane == plane);
}

// --- compute routine ------------------------------------------------------------------------

// The inputs are checked in the order the user reads them; the copper lists (or the manual copper
// fields) are read between the length and the board.
void ConductorPropertiesPage::SolveConductorProperties() {
    ConductorCase conductor = ChosenModel();
    const double conductorTemperature = form_.board().conductorTemperature;
    const double conductorLength = ReadCheckedLength(conductor.units);
    app::CopperLayers copper = form_.CopperThickness();
    ReadCheckedBoard(conductor);

    if (!conductor.externalLayer) copper.plating = 0;
    conductor.thickness = copper.total();
    form_.ShowTotalCopperThickness(conductor.thickness);
    form_.viaThermalResistance.setCaption("N/A");
    form_.viaThermalResistancePerVia.setCaption("N/A");

    const Carried carried = solvingForWidth() ? SolveWidth(conductor) : SolveCurrent(conductor);

    const ConductorDc dc = ConductorDcResults(conductor.units, conductorTemperature, conductorLength,
                                              carried.areaSqMils, conductor.conductors, carried.current);
    form::WriteResult(dcResistance, "%.5f Ohms", dc.resistance);
    form::WriteResult(powerDissipation, "%.5f Watts", dc.power);
    form::WriteResult(voltageDrop, "%.4f Volts", dc.voltageDrop);
    if (!dcCheck.checked()) WriteSkinDepth(conductor);
    form::WriteResult(powerDbm, "%.4f dBm", dc.powerDbm);
}

// The Program Options' current model and etch factor, the layer and the board's temperature rise.
ConductorCase ConductorPropertiesPage::ChosenModel() const {
    const app::ProgramOptions& options = form_.programOptions();
    ConductorCase conductor;
    conductor.units = form_.unitSystem();
    conductor.version = static_cast<IpcVersion>(options.ipcVersion);
    conductor.etch = static_cast<EtchFactor>(options.etchFactor);
    conductor.externalLayer = externalLayer();
    conductor.riseC = form_.board().temperatureRise;
    return conductor;
}

void ConductorPropertiesPage::ResetToLeast(form::Edit& field, std::string_view what) {
    const LimitTexts& texts = TextsFor(form_.metric());
    form_.ShowMessage(std::string(what) + form_.decimalStyle().Spell(texts.leastLength) + texts.unitSingular);
    form_.WriteReset(field, texts.leastLength);
}

double ConductorPropertiesPage::ReadCheckedLength(UnitSystem units) {
    const ConductorLimits& limits = ConductorLimitsIn(units);
    const LimitTexts& texts = TextsFor(units == UnitSystem::Metric);
    double value = form_.Read(length);
    if (value > limits.mostLength) {
        form_.ShowMessage(texts.mostLengthMessage);
        length.setText(texts.mostLength);
        value = limits.mostLength;
    }
    if (value < limits.leastLength) {
        ResetToLeast(length, "Minimum conductor length can't be less than ");
        value = limits.leastLength;
    }
    return value;
}

// Board thickness and parallel count are checked whether or not the current model uses them;
// the plane distance while a plane is present.
void ConductorPropertiesPage::ReadCheckedBoard(ConductorCase& conductor) {
    const ConductorLimits& limits = ConductorLimitsIn(conductor.units);
    ConductorBoard& board = conductor.board;
    board.thickness = form_.Read(boardThickness);
    if (board.thickness < limits.leastLength) {
        ResetToLeast(boardThickness, "PCB Thickness can't be less than ");
        board.thickness = limits.leastLength;
    }

    double count = form_.Read(parallelCount);
    if (count < kLeastParallelConductors) {
        form_.ShowMessage("Parallel conductor count can't be less than 2");
        parallelCount.setText("2");
        count = kLeastParallelConductors;
    }
    conductor.conductors = parallelConductors() ? count : 1;

    board.plane = planePresent();
    if (board.plane) {
        board.planeDistance = form_.Read(planeDistance);
        if (board.planeDistance < limits.leastLength) {
            ResetToLeast(planeDistance, "Plane distance can't be less than ");
            board.planeDistance = limits.leastLength;
        }
        board.planeCopper =
            form_.planeThicknessList.itemIndex() == 1 ? PlaneCopper::TwoOunce : PlaneCopper::HalfOrOneOunce;
    }
    board.materialFactor = form_.materialCurrentFactor();
}

const char* ConductorPropertiesPage::areaFormat() const { return form_.metric() ? "%.3f Sq.mm" : "%.2f Sq.mils"; }

// The current is typed: the cross-section and the width of one conductor that carry it.
ConductorPropertiesPage::Carried ConductorPropertiesPage::SolveWidth(const ConductorCase& conductor) {
    const double current = form_.Read(widthOrCurrent);
    const ConductorWidth found = ConductorWidthForCurrent(current, conductor);
    form::WriteResult(conductorCrossSection, areaFormat(), found.area);
    const bool metric = conductor.units == UnitSystem::Metric;
    const bool oneToOne2221A = conductor.version == IpcVersion::Ipc2221A && conductor.etch == EtchFactor::OneToOne;
    const char* widthFormat = !metric ? "%.4f mils" : oneToOne2221A ? "%.3f mm" : "%.4f mm";
    form::WriteResult(currentOrWidth, widthFormat, found.width);
    if (found.width < conductor.thickness) form_.ShowMessage("Conductor width is less than conductor thickess");
    return {found.areaSqMils, current};
}

// The width is typed: the cross-section and the current of each conductor.
ConductorPropertiesPage::Carried ConductorPropertiesPage::SolveCurrent(const ConductorCase& conductor) {
    double width = form_.Read(widthOrCurrent);
    if (width <= conductor.thickness) {
        form_.ShowMessage("Conductor width can't be less than or equal to conductor thickness");
        // With no copper (a manual thickness of zero or less) 1.5 times the thickness is no
        // wider, and re-running would only repeat the message; go on with the typed width.
        const double reset = 1.5 * conductor.thickness;
        if (std::isfinite(reset) && reset > conductor.thickness) {
            form::WriteGeneral(widthOrCurrent, reset, form_.decimalStyle());
            form_.RunSolveCycle();
            width = reset;
        }
    }
    const ConductorCurrent carried = ConductorCurrentForWidth(width, conductor);
    form::WriteResult(conductorCrossSection, areaFormat(), carried.area);
    form::WriteResult(currentOrWidth, "%.4f Amps", carried.current);
    return {carried.areaSqMils, carried.current};
}

void ConductorPropertiesPage::WriteSkinDepth(const ConductorCase& conductor) {
    const ConductorSkinDepth skin = SkinDepthInConductor(conductor.units, form_.Read(frequency), conductor.thickness);
    form::WriteResult(skinDepth, conductor.units == UnitSystem::Metric ? "%.5f um" : "%.5f mils", skin.depth);
    if (!std::isfinite(skin.depth)) {
        // No skin depth at zero or negative frequencies: no percentage either.
        form::WriteResult(skinDepthPercentage, "%.2f %%", skin.depth);
    } else if (skin.percentage >= 100) {
        skinDepthPercentage.setText("100%");
    } else {
        form::WriteResult(skinDepthPercentage, "%.2f %%", skin.percentage);
    }
    skinDepthPercentage.setFontColor(skin.depth < skin.halfThickness ? Color::Red : Color::Navy);
}

}  // namespace calc
