/*
 * Declares the fusing-current page: its controls inside the page's group box and the hooks the
 * program calls. Solve runs SolveFusingCurrent, and Declarations reports the enabled controls and
 * the unit conversions.
 */
#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 12: the current that fuses a bare copper conductor within a given time.
class FusingCurrentPage : public app::Page {
public:
    explicit FusingCurrentPage(app::MainWindow& form);
    void Solve() override { SolveFusingCurrent(); }
    app::PageDeclarations Declarations() override;
    void SolveFusingCurrent();

    form::GroupBox& box = groupBox();
    // The two unit rows are the inputs. SolveFusingCurrent reads them and writes its results into
    // the two plain rows below.
    KX_UNIT_ROW(box, widthCaption, "Label241", width, "Edit140", widthUnit, "Edit155");
    KX_UNIT_ROW(box, timeCaption, "Label242", time, "Edit153", timeUnit, "Edit156");
    KX_ROW(box, crossSectionCaption, "Label245", crossSection, "Edit159");
    KX_ROW(box, fusingCurrentCaption, "Label244", fusingCurrent, "Edit160");
    // Fixed note and equation texts, set once by the constructor.
    KX_CONTROL(form::Label, noteCaption, "Label266", box);
    KX_CONTROL(form::Label, noteLine1, "Label267", box);
    KX_CONTROL(form::Label, noteLine2, "Label268", box);
    KX_CONTROL(form::Label, noteLine3, "Label269", box);
    KX_CONTROL(form::Label, noteLine4, "Label270", box);
    KX_CONTROL(form::Label, equationCaption, "Label275", box);
    KX_CONTROL(form::Label, equation, "Label276", box);
    KX_CONTROL(form::Label, reducedEquationCaption, "Label277", box);
    KX_CONTROL(form::Label, reducedEquation, "Label278", box);
    KX_CONTROL(form::Image, fusingPicture, "Image24", box);
};

}  // namespace calc
