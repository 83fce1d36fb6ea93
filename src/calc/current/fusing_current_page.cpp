#include "calc/current/fusing_current_page.hpp"

#include "app/main_window.hpp"
#include "calc/current/fusing_current.hpp"
#include "calc/current/ipc_current_model.hpp"
#include "calc/page_fields.hpp"
#include "form/result_writer.hpp"

namespace calc {

// What the page tells page activation and the unit switch.
app::PageDeclarations FusingCurrentPage::Declarations() {
    return {
        .activation = {.enables = {.baseCopper = true, .plating = app::PlatingList::Enabled, .manualCopper = true}},
        .units = {.convertedFields = {{&Edit140, 210}}, .unitTexts = {{&Edit155, "mils", "mm"}}},
    };
}

FusingCurrentPage::FusingCurrentPage(app::TForm1& form)
    : Page(form, app::CalculatorPage::FusingCurrent) {
    InputRow(Label241, "Conductor Width", Edit140, "10", "Enter the width of the conductor.", Edit155, "mils");
    InputRow(Label242, "Time", Edit153, "1", "Enter the time needed to carry the fusing current before fusing.",
             Edit156, "Seconds");
    ResultRow(Label245, "Conductor Cross Section", Edit159, "Approximated conductor cross section.");
    ResultRow(Label244, "Conductor Current", Edit160,
              "Approximated current that will cause the conductor to fuse over the give period of time.");

    Label266.setCaption("Note:");
    Label267.setCaption("This calculator is based on Onderdonk's equation for");
    Label268.setCaption("fusing current over time of a bare copper wire.");
    Label269.setCaption("It is not intended for use of long periods of time >10");
    Label270.setCaption("seconds.");
    Label275.setCaption("Onderdonk\u2019s Equation:");
    Label276.setCaption("I = A*(log(1 + (Tm-Ta)/(234+Ta))/33*s).5");
    Label277.setCaption("Reduced Equation:");
    Label278.setCaption("I = .188*A/t.5");
    Image24.setPicture("fusing_current");

    for (form::Edit* field : {&Edit140, &Edit153}) form.SolveOnEnter(*field);
}

// A bare conductor: plating always counts. A time of zero or below has no fusing current and
// shows "Error".
void FusingCurrentPage::SolveFusingCurrent() {
    const bool metric = form_.metric();
    const double thickness = form_.CopperThickness().total();
    form_.ShowTotalCopperThickness(thickness);

    const double width = form_.Read(Edit140);
    const double time = form_.Read(Edit153);
    double areaSqMils = 0;
    if (metric) {
        const double areaSqMm = thickness * width;
        form::WriteResult(Edit159, "%.3f Sq.mm", areaSqMm);
        areaSqMils = areaSqMm * kSquareMilsPerSquareMm;
    } else {
        areaSqMils = FusingCrossSection(width, thickness);
        form::WriteResult(Edit159, "%.2f Sq.mils", areaSqMils);
    }
    form::WriteResult(Edit160, "%.4f Amps", FusingCurrent(areaSqMils, time));
}

}  // namespace calc
