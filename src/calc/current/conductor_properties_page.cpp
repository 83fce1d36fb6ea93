#include "calc/current/conductor_properties_page.hpp"

#include <cmath>
#include <utility>

#include "app/main_window.hpp"
#include "calc/current/conductor_cross_section.hpp"
#include "calc/current/conductor_resistance.hpp"
#include "calc/current/ipc_current_model.hpp"
#include "calc/current/skin_depth.hpp"
#include "calc/page_fields.hpp"
#include "calc/units.hpp"
#include "form/format.hpp"
#include "form/result_writer.hpp"

namespace calc {

using form::Color;

namespace {

// The lower and upper limits of the page's inputs in one unit system, with their reset texts
// (written with a point; the user's separator replaces it).
struct ConductorLimits {
    double maxLength;
    const char* maxLengthText;
    const char* maxLengthMessage;
    double minLength;          // also the least PCB thickness and plane distance
    const char* minLengthText;
    const char* unitSingular;  // "mil" / "mm" after the least value in messages
};

constexpr ConductorLimits kImperialLimits = {
    40000, "40000", "Max conductor length can't be greater than 40000mils", 1, "1", "mil"};
constexpr ConductorLimits kMetricLimits = {
    1016, "1016", "Max conductor length can't be greater than 1016mm", 0.0254, "0.0254", "mm"};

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
    const auto holdsWidth = [this] { return RadioGroup8.itemIndex() == 0; };
    return {
        .structureList = {" Conductor Layer ", {"Internal Layer", "External Layer"}, 1},
        .activation = {.enables = {.material = true, .tg = true, .temperatureRise = true, .ambient = true,
                                   .baseCopper = true, .plating = app::PlatingList::FollowsStructure,
                                   .structureList = true, .manualCopper = true},
                       .resets = {.totalCopper = false, .viaThermal = false, .conductorTemperature = false}},
        .units = {.convertedFields = {{&Edit15, 60, app::UnitConversion::Length, holdsWidth}, {&Edit18, 90},
                                      {&Edit126, 190}, {&Edit132, 200}},
                  .unitTexts = {{&Edit58, "mils", "mm"}, {&Edit127, "mils", "mm"}, {&Edit133, "mils", "mm"}}},
        .designer = {.structures = {"conductor"},
                     .itemInput = "layer",
                     .inputs = {{"width", &Edit15}, {"length", &Edit18}, {"board-thickness", &Edit126},
                                {"count", &Edit128}, {"plane-distance", &Edit132}, {"frequency", &Edit130},
                                {"rise", &form_.Edit1}, {"ambient", &form_.Edit2}}},
    };
}

ConductorPropertiesPage::ConductorPropertiesPage(app::TForm1& form)
    : Page(form, app::CalculatorPage::ConductorProperties) {
    InputRow(Label17, "Conductor Width", Edit15, "10", "Enter the total width of the conductor.", Edit57, "mils");
    InputRow(Label22, "Conductor Length", Edit18, "1000", "Enter the total length of the conductor.", Edit58, "mils");
    InputRow(Label235, "PCB Thickness", Edit126, "62", "Enter the total PCB thickness.", Edit127, "mils");
    InputRow(Label236, "Parallel Conductor Count", Edit128, "16",
             "Enter the number of parallel conductors. Spacing < 25.4mm (1.00\")");
    InputRow(Label37, "Distance to Plane", Edit132, "10", "Enter the distance to the plane.", Edit133, "mils");
    InputRow(Label238, "Frequency", Edit130, "1", "Enter the signal frequency in the conductor.", Edit131, "MHz");
    LimitTyping({&Edit15, &Edit18, &Edit126, &Edit128, &Edit132, &Edit130});
    CheckBox1.setCaption("DC");
    CheckBox1.setHint("Click here for DC currents.");

    RadioGroup8.setCaption(" Solve For ");
    RadioGroup8.setItems({"Amperage", "Conductor Width"});
    RadioGroup8.setItemIndex(0);
    RadioGroup8.setHint("Switch between solving for amperage and solving for conductor width.");
    SpeedButton4.setCaption("?");
    RadioGroup15.setCaption("  Parallel Conductors? ");
    RadioGroup15.setItems({"No", "Yes"});
    RadioGroup15.setItemIndex(0);
    RadioGroup15.setHint(
        "Select between a single conductor or parallel conductors. (Spacing <= 25.4mm, 1.00\")");
    RadioGroup2.setCaption(" Plane Present? ");
    RadioGroup2.setItems({"No", "Yes"});
    RadioGroup2.setItemIndex(0);
    RadioGroup2.setHint("Select this option if the PCB has a plane to help dissipate heat.");

    ResultRow(Label18, "Conductor Cross Section", Edit16, "Approximated conductor cross section.");
    ResultRow(Label19, "Conductor Current", Edit17,
              "Approximated current that will cause given temprise in the conductor.");
    ResultRow(Label25, "Conductor DC Resistance", Edit20, "Conductor DC resistance per the given length and width.");
    ResultRow(Label59, "Power Dissipation", Edit48,
              "Conductor power dissipation in Watts for given length and width.");
    ResultRow(Label98, "Power Dissipation in dBm", Edit135,
              "Conductor power dissipation in dBm for given length and width.");
    Label98.setHint("Power Dissipation in dBm.");
    ResultRow(Label20, "Voltage Drop", Edit78,
              "Voltage drop across conductor for derived values of current and DC resistance.");
    ResultRow(Label237, "Skin Depth", Edit129, "Skin depth in given conductor.");
    ResultRow(Label239, "Skin Depth Percentage", Edit134, "Skin depth percentage in conductor per given frequency.");

    Label125.setCaption("Etch Factor:");
    SpeedButton3.setCaption("?");
    Label339.setCaption("Etch Factor should be set");
    Label340.setCaption("to None for accuracy.");

    Image51.setPicture("conductor_internal");
    Image52.setPicture("conductor_internal_plane");
    Image54.setPicture("conductor_internal_parallel");
    Image53.setPicture("conductor_internal_parallel_plane");
    Image49.setPicture("conductor_external");
    Image15.setPicture("conductor_external_plane");
    Image50.setPicture("conductor_external_parallel");
    Image3.setPicture("conductor_external_parallel_plane");

    RadioGroup8.onClick = [this] { RadioGroup8Click(); };
    RadioGroup15.onClick = [this] { RadioGroup15Click(); };
    RadioGroup2.onClick = [this] { RadioGroup2Click(); };
    CheckBox1.onClick = [this] { CheckBox1Click(); };
    SpeedButton4.onClick = [this] { SpeedButton4Click(); };
    for (form::Edit* field : {&Edit15, &Edit18, &Edit126, &Edit128, &Edit130, &Edit132}) form.SolveOnEnter(*field);
    form.RegisterCurrentResult(Edit17);

    ShowPlaneChoice();
    ShowParallelChoice();  // "No" at start: the count field stays hidden until "Yes"
    ProgramOptionsChanged();
}

bool ConductorPropertiesPage::solvingForWidth() const {
    // "IPC-2152 with modifiers" always solves for amperage.
    return form_.programOptions().ipcVersion != 0 && RadioGroup8.itemIndex() == 1;
}

bool ConductorPropertiesPage::externalLayer() const { return form_.RadioGroup3.itemIndex() == 1; }

// --- handlers -------------------------------------------------------------------------------

void ConductorPropertiesPage::RadioGroup8Click() {
    UpdateSolveForLabels();
    form_.Button1Click();
}

void ConductorPropertiesPage::RadioGroup15Click() {
    ShowParallelChoice();
    form_.Button1Click();
}

void ConductorPropertiesPage::RadioGroup2Click() {
    ShowPlaneChoice();
    form_.Button1Click();
}

// "DC" hides the skin depth; clearing it brings back 1 MHz and solves.
void ConductorPropertiesPage::CheckBox1Click() {
    const bool dc = CheckBox1.checked();
    form::SetVisible({&Edit129, &Edit134, &Label237, &Label239}, !dc);
    Edit130.setText(dc ? "DC" : "1");
    Edit131.setText(dc ? "" : "MHz");
    form::SetEnabled({&Edit130, &Edit131}, !dc);
    if (!dc) form_.Button1Click();
}

void ConductorPropertiesPage::SpeedButton4Click() {
    form_.ShowMessage(
        "This selection is only enabled for the IPC-2152 Without Modifiers and the IPC-2221 options. "
        "See Program Options to change settings.");
}

// This page's branch of RadioGroup3Click: plating exists on external layers only.
void ConductorPropertiesPage::StructureChanged() {
    const bool external = externalLayer();
    form::SetEnabled({&form_.RadioGroup1, &form_.GroupBox32, &form_.Edit138, &form_.Edit139}, external);
    UpdatePlaneThicknessEnabled();
    UpdateIllustration();
}

// The IPC version decides which inputs take part: the modifiers' inputs, or solving for width
// with a single conductor.
void ConductorPropertiesPage::ProgramOptionsChanged() {
    const app::ProgramOptions& options = form_.programOptions();
    const bool modifiers = options.ipcVersion == 0;
    Label243.setCaption(options.ipcModeCaption());
    Label126.setCaption(options.etchFactor == 0 ? "1:1" : "None");
    SpeedButton4.setVisible(modifiers);
    if (modifiers) SelectQuietly(RadioGroup8, 0);
    RadioGroup8.setEnabled(!modifiers);
    form::SetEnabled({&Label235, &Edit126, &Edit127, &Label37, &Edit132, &Edit133, &Label236, &Edit128, &RadioGroup2,
                &RadioGroup15},
               modifiers);
    if (!modifiers) {
        SelectQuietly(RadioGroup15, 0);
        ShowParallelChoice();
    }
    UpdatePlaneThicknessEnabled();
    UpdateSolveForLabels();
}

void ConductorPropertiesPage::Activating() {
    const app::ProgramOptions& options = form_.programOptions();
    Label243.setCaption(options.ipcModeCaption());
    Label126.setCaption(options.etchFactor == 0 ? "1:1" : "None");
}

// --- page set-up ----------------------------------------------------------------------------

void ConductorPropertiesPage::UpdateSolveForLabels() {
    const bool width = RadioGroup8.itemIndex() == 1;
    Label19.setCaption(width ? "Conductor Width" : "Conductor Current");
    Label17.setCaption(width ? "Conductor Current" : "Conductor Width");
    Edit57.setText(width ? "Amps" : form_.metric() ? "mm" : "mils");
    // "Amps" needs a wider box than the length units.
    const form::Bounds box = Edit57.bounds();
    Edit57.setBounds({box.left, box.top, width ? 46 : 36, box.height});
    form::SetVisible({&Label339, &Label340, &SpeedButton3}, width);
}

void ConductorPropertiesPage::ShowParallelChoice() {
    const bool parallel = parallelConductors();
    form::SetVisible({&Label236, &Edit128}, parallel);
    Label18.setCaption(parallel ? "Total Cross Section" : "Conductor Cross Section");
    UpdateIllustration();
}

void ConductorPropertiesPage::ShowPlaneChoice() {
    form::SetVisible({&Edit132, &Edit133, &Label37}, planePresent());
    UpdatePlaneThicknessEnabled();
    UpdateIllustration();
}

// The plane thickness list belongs to this page: usable only while the page is current, the
// modifiers are in use and a plane is present. Other pages leave it to page activation.
void ConductorPropertiesPage::UpdatePlaneThicknessEnabled() {
    if (form_.currentPage() != app::CalculatorPage::ConductorProperties) return;
    form_.RadioGroup5.setEnabled(form_.programOptions().ipcVersion == 0 && planePresent());
}

void ConductorPropertiesPage::UpdateIllustration() {
    const bool external = externalLayer();
    const bool parallel = parallelConductors();
    const bool plane = planePresent();
    // Internal / external, then single / parallel, then without / with plane.
    form::Image* const pictures[2][2][2] = {
        {{&Image51, &Image52}, {&Image54, &Image53}},
        {{&Image49, &Image15}, {&Image50, &Image3}},
    };
    for (int layer = 0; layer < 2; ++layer)
        for (int count = 0; count < 2; ++count)
            for (int withPlane = 0; withPlane < 2; ++withPlane)
                pictures[layer][count][withPlane]->setVisible(layer == external && count == parallel &&
                                                              withPlane == plane);
}

// --- compute routine ------------------------------------------------------------------------

void ConductorPropertiesPage::SolveConductorProperties() {
    const bool metric = form_.metric();
    const IpcUnits units = metric ? IpcUnits::Metric : IpcUnits::Imperial;
    const ConductorLimits& limits = metric ? kMetricLimits : kImperialLimits;
    const form::DecimalStyle& style = form_.decimalStyle();
    const std::string least = style.Spell(limits.minLengthText);
    auto resetToLeast = [&](form::Edit& field) { form_.WriteReset(field, limits.minLengthText); };

    const double rise = form_.board().temperatureRise;
    const double conductorTemperature = form_.board().conductorTemperature;
    const app::ProgramOptions& options = form_.programOptions();
    const auto version = static_cast<IpcVersion>(options.ipcVersion);
    const auto etch = static_cast<EtchFactor>(options.etchFactor);
    const bool external = externalLayer();
    const bool parallel = parallelConductors();

    // Length.
    double length = form_.Read(Edit18);
    if (length > limits.maxLength) {
        form_.ShowMessage(limits.maxLengthMessage);
        Edit18.setText(limits.maxLengthText);
        length = limits.maxLength;
    }
    if (length < limits.minLength) {
        form_.ShowMessage("Minimum conductor length can't be less than " + least + limits.unitSingular);
        resetToLeast(Edit18);
        length = limits.minLength;
    }

    app::CopperLayers copper = form_.CopperThickness();

    double boardThickness = form_.Read(Edit126);
    if (boardThickness < limits.minLength) {
        form_.ShowMessage("PCB Thickness can't be less than " + least + limits.unitSingular);
        resetToLeast(Edit126);
        boardThickness = limits.minLength;
    }

    // Checked whether or not parallel conductors are chosen.
    double count = form_.Read(Edit128);
    if (count < 2) {
        form_.ShowMessage("Parallel conductor count can't be less than 2");
        Edit128.setText("2");
        count = 2;
    }

    const double thicknessFactor = BoardThicknessModifier(boardThickness, units);
    double planeFactor = 1.0;
    if (planePresent()) {
        double distance = form_.Read(Edit132);
        if (distance < limits.minLength) {
            form_.ShowMessage("Plane distance can't be less than " + least + limits.unitSingular);
            resetToLeast(Edit132);
            distance = limits.minLength;
        }
        const PlaneCopper plane =
            form_.RadioGroup5.itemIndex() == 1 ? PlaneCopper::TwoOunce : PlaneCopper::HalfOrOneOunce;
        planeFactor = PlaneModifier(distance, plane, units);
    }

    if (!external) copper.plating = 0;
    const double thickness = copper.total();
    form_.ShowTotalCopperThickness(thickness);
    form_.Label110.setCaption("N/A");
    form_.Label285.setCaption("N/A");

    const char* areaFormat = metric ? "%.3f Sq.mm" : "%.2f Sq.mils";
    const double k = IpcCoefficient(version, external);
    double current = 0;
    double areaSqMils = 0;
    if (solvingForWidth()) {
        current = form_.Read(Edit15);
        areaSqMils = IpcAreaForCurrent(current, rise, k);
        const double area = metric ? areaSqMils * kSquareMmPerSquareMil : areaSqMils;
        form::WriteResult(Edit16, areaFormat, area);
        const double width = ConductorWidthForCrossSection(area, thickness, etch);
        const char* widthFormat = !metric                                                       ? "%.4f mils"
                                  : version == IpcVersion::Ipc2221A && etch == EtchFactor::OneToOne ? "%.3f mm"
                                                                                                    : "%.4f mm";
        form::WriteResult(Edit17, widthFormat, width);
        if (width < thickness) form_.ShowMessage("Conductor width is less than conductor thickess");
    } else {
        double width = form_.Read(Edit15);
        if (width <= thickness) {
            form_.ShowMessage("Conductor width can't be less than or equal to conductor thickness");
            // With no copper (a manual thickness of zero or less) 1.5 times the thickness is no
            // wider, and re-running would only repeat the message; go on with the typed width.
            const double reset = 1.5 * thickness;
            if (std::isfinite(reset) && reset > thickness) {
                form::WriteGeneral(Edit15, reset, style);
                form_.Button1Click();
                width = reset;
            }
        }
        const double area = ConductorCrossSection(width, thickness, etch, parallel ? count : 1);
        form::WriteResult(Edit16, areaFormat, area);
        areaSqMils = metric ? area * kSquareMilsPerSquareMm : area;
        const double ipcCurrent = IpcCurrentCapacity(areaSqMils, rise, k);
        if (version == IpcVersion::Ipc2152WithModifiers) {
            const double materialFactor = form_.materialCurrentFactor();
            const double riseFactor = Ipc2152Modifier(rise, area, units);
            // With parallel conductors the total cross-section's current is shared by all.
            current = parallel ? ipcCurrent * riseFactor * thicknessFactor / count * planeFactor * materialFactor
                               : ipcCurrent * riseFactor * thicknessFactor * planeFactor * materialFactor;
        } else {
            current = ipcCurrent;
        }
        form::WriteResult(Edit17, "%.4f Amps", current);
    }

    // Resistance, power and drop of one conductor.
    const double resistivity =
        CopperResistivity(metric ? kCopperResistivityMm : kCopperResistivityMils, conductorTemperature);
    const double resistance = ConductorResistance(resistivity, length, areaSqMils, parallel ? count : 1);
    form::WriteResult(Edit20, "%.5f Ohms", resistance);
    const double power = PowerDissipation(current, resistance);
    form::WriteResult(Edit48, "%.5f Watts", power);
    form::WriteResult(Edit78, "%.4f Volts", current * resistance);

    if (!CheckBox1.checked()) {
        const double depthMetres = SkinDepthMetres(form_.Read(Edit130));
        const double depth = metric ? MetresToMicrometres(depthMetres) : MetresToMils(depthMetres);
        const double halfThickness = metric ? thickness / 2 * kMicrometresPerMm : thickness / 2;
        form::WriteResult(Edit129, metric ? "%.5f um" : "%.5f mils", depth);
        const double percentage = depth / halfThickness * 100;
        if (!std::isfinite(depth)) {
            // No skin depth at zero or negative frequencies: no percentage either.
            form::WriteResult(Edit134, "%.2f %%", depth);
        } else if (percentage >= 100) {
            Edit134.setText("100%");
        } else {
            form::WriteResult(Edit134, "%.2f %%", percentage);
        }
        Edit134.setFontColor(depth < halfThickness ? Color::Red : Color::Navy);
    }

    form::WriteResult(Edit135, "%.4f dBm", PowerInDbm(power));
}

}  // namespace calc
