#pragma once

#include "app/page.hpp"
#include "form/control.hpp"

namespace calc {

// `ImpedanceStructure`: the items of the structure list while page 7 is current.
enum class ImpedanceStructure { Microstrip, MicrostripEmbed, Stripline, StriplineAsym, DualStripline, CoplanarWave };

// Page 7: characteristic impedance of a single conductor, with its delay, capacitance and
// inductance per length, for six cross-sections.
class ConductorImpedancePage : public app::Page {
public:
    explicit ConductorImpedancePage(app::TForm1& form);
    void Solve() override { SolveConductorImpedance(); }
    void StructureChanged() override;
    void SolveConductorImpedance();
    void SpeedButton1Click();

    form::GroupBox& GroupBox15;
    // inputs
    form::Label Label100;
    form::Edit Edit67;   // W
    form::Edit Edit71;
    form::Label Label101;
    form::Edit Edit68;   // H, H1
    form::Edit Edit72;
    form::Label Label104;
    form::Edit Edit74;   // H2, C or G
    form::Edit Edit75;
    form::Label Label288;
    form::Edit Edit226;  // frequency, MHz
    // results
    form::Label Label103;
    form::Edit Edit70;   // Zo
    form::Label Label54;
    form::Edit Edit73;   // Lo
    form::Label Label114;
    form::Edit Edit76;   // Co
    form::Label Label115;
    form::Edit Edit77;   // Tpd
    form::Label Label289;
    form::Label Label290;  // effective Er
    // restrictions and their value rows
    form::Label Label57;
    form::Label Label85;
    form::Label Label86;
    form::Label Label246;
    form::Label Label107;
    form::Label Label108;
    form::Label Label111;
    form::Label Label112;
    form::Label Label260;
    form::Label Label261;
    // mode and attention
    form::Label Label116;
    form::Label Label188;
    form::Label Label191;
    // note of the surface microstrip
    form::Label Label281;
    form::Label Label282;
    form::Label Label283;
    // cross-sections
    form::Image Image8;
    form::Image Image16;
    form::Image Image22;
    form::Image Image9;
    form::Image Image47;
    form::Image Image19;
    form::Button SpeedButton1;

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
