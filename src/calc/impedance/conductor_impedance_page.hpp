#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// `ImpedanceStructure`: the items of the structure list while page 7 is current.
enum class ImpedanceStructure { Microstrip, MicrostripEmbed, Stripline, StriplineAsym, DualStripline, CoplanarWave };

// Page 7: characteristic impedance of a single conductor, with its delay, capacitance and
// inductance per length, for six cross-sections.
class ConductorImpedancePage : public app::Page {
public:
    explicit ConductorImpedancePage(app::TForm1& form);
    void Solve() override { SolveConductorImpedance(); }
    app::PageDeclarations Declarations() override;
    void StructureChanged() override;
    void SolveConductorImpedance();
    void SpeedButton1Click();

    form::GroupBox& GroupBox15 = groupBox();
    // inputs
    KX_ROW_ID(GroupBox15, Label100, Edit67, Edit71);  // W
    KX_ROW_ID(GroupBox15, Label101, Edit68, Edit72);  // H, H1
    KX_ROW_ID(GroupBox15, Label104, Edit74, Edit75);  // H2, C or G
    KX_ROW_ID(GroupBox15, Label288, Edit226);  // frequency, MHz
    // results
    KX_ROW_ID(GroupBox15, Label103, Edit70);  // Zo
    KX_ROW_ID(GroupBox15, Label54, Edit73);  // Lo
    KX_ROW_ID(GroupBox15, Label114, Edit76);  // Co
    KX_ROW_ID(GroupBox15, Label115, Edit77);  // Tpd
    KX_CONTROL_ID(form::Label, Label289, GroupBox15);
    KX_CONTROL_ID(form::Label, Label290, GroupBox15);  // effective Er
    // restrictions and their value rows
    KX_CONTROLS_ID(form::Label, GroupBox15, Label57, Label85, Label86, Label246);
    KX_CONTROLS_ID(form::Label, GroupBox15, Label107, Label108, Label111, Label112);
    KX_CONTROLS_ID(form::Label, GroupBox15, Label260, Label261);
    // mode and attention
    KX_CONTROLS_ID(form::Label, GroupBox15, Label116, Label188, Label191);
    // note of the surface microstrip
    KX_CONTROLS_ID(form::Label, GroupBox15, Label281, Label282, Label283);
    // cross-sections
    KX_CONTROLS_ID(form::Image, GroupBox15, Image8, Image16, Image22, Image9);
    KX_CONTROLS_ID(form::Image, GroupBox15, Image47, Image19);
    KX_CONTROL_ID(form::Button, SpeedButton1, GroupBox15);

private:
    ImpedanceStructure structure() const;
    // A reset of one of the page's dimension fields: "1" mil or "0.0254" mm.
    void ResetDimension(form::Edit& field);
    double ReadSecondHeight();
    void WriteReset(form::Edit& field, const char* pointText);
    // Tpd, Co and Lo from Zo and the delay per inch, in the page's unit.
    void WriteLineConstants(double zo, double tpdPsPerInch);

    // The structures, after the common checks; lengths as typed, in the page's unit.
    void SolveMicrostrip(double width, double height, double thickness, double er);
    void SolveMicrostripEmbed(double width, double height1, double thickness, double er);
    void SolveStripline(double width, double height, double thickness, double er);
    void SolveStriplineAsym(double width, double height1, double thickness, double er);
    void SolveDualStripline(double width, double height, double thickness, double er);
    void SolveCoplanarWave(double width, double height, double thickness, double er);
};

}  // namespace calc
