/*
 * Sets up and solves the fusing-current page. The constructor fills the captions, hints, notes,
 * equations and picture. Solving takes the copper thickness total from the main window and the
 * typed width to get a cross-section, shown in square mm or square mils by the unit system, and
 * combines it with the typed time to get the fusing current.
 */
#include "calc/current/fusing_current_page.hpp"

#include "app/main_window.hpp"
#include "calc/current/fusing_current.hpp"
#include "calc/current/ipc_current_model.hpp"
#include "calc/page_fields.hpp"
#include "form/result_writer.hpp"

namespace calc {

// What the page tells page activation and the unit switch.
app::PageDeclarations FusingCurrentPage::Declarations() {
    // Activation enables the base copper, plating and manual copper controls. Only the width
    // converts and switches its unit text between mils and mm; the time stays in seconds.
    return {
        .activation = {.enables = {.baseCopper = true, .plating = app::PlatingList::Enabled, .manualCopper = true}},
        .units = {.convertedFields = {{&width, 210}}, .unitTexts = {{&widthUnit, "mils", "mm"}}},
    };
}

FusingCurrentPage::FusingCurrentPage(app::MainWindow& form) : Page(form, app::CalculatorPage::FusingCurrent) {
    InputRow(widthCaption, "Conductor Width", width, "10", "Enter the width of the conductor.", widthUnit, "mils");
    InputRow(timeCaption, "Time", time, "1", "Enter the time needed to carry the fusing current before fusing.",
             timeUnit, "Seconds");
    ResultRow(crossSectionCaption, "Conductor Cross Section", crossSection, "Approximated conductor cross section.");
    ResultRow(fusingCurrentCaption, "Conductor Current", fusingCurrent,
              "Approximated current that will cause the conductor to fuse over the give period of time.");

    noteCaption.setCaption("Note:");
    noteLine1.setCaption("This calculator is based on Onderdonk's equation for");
    noteLine2.setCaption("fusing current over time of a bare copper wire.");
    noteLine3.setCaption("It is not intended for use of long periods of time >10");
    noteLine4.setCaption("seconds.");
    equationCaption.setCaption("Onderdonk\u2019s Equation:");
    equation.setCaption("I = A*(log(1 + (Tm-Ta)/(234+Ta))/33*s).5");
    reducedEquationCaption.setCaption("Reduced Equation:");
    reducedEquation.setCaption("I = .188*A/t.5");
    fusingPicture.setPicture("fusing_current");

    // Pressing Enter in either input runs the solve.
    for (form::Edit* field : {&width, &time}) form.SolveOnEnter(*field);
}

// A bare conductor: plating always counts. A time of zero or below has no fusing current and
// shows "Error".
void FusingCurrentPage::SolveFusingCurrent() {
    const bool metric = form_.metric();
    const double thickness = form_.CopperThickness().total();
    // The thickness total is shown on the main window as well as used for the area.
    form_.ShowTotalCopperThickness(thickness);

    const double conductorWidth = form_.Read(width);
    const double seconds = form_.Read(time);
    double areaSqMils = 0;
    if (metric) {
        const double areaSqMm = thickness * conductorWidth;
        form::WriteResult(crossSection, "%.3f Sq.mm", areaSqMm);
        // Converted because FusingCurrent takes square mils.
        areaSqMils = areaSqMm * kSquareMilsPerSquareMm;
    } else {
        areaSqMils = FusingCrossSection(conductorWidth, thickness);
        form::WriteResult(crossSection, "%.2f Sq.mils", areaSqMils);
    }
    // Width 10 and thickness 1.4 give (10+10)*1.4*0.5 = 14 sq mils, and over 1 second give
    // 0.188*14 = 2.632 Amps.
    form::WriteResult(fusingCurrent, "%.4f Amps", FusingCurrent(areaSqMils, seconds));
}

}  // namespace calc
