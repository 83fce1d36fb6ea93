#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// The layer sets of the structure list on the via page.
enum class ViaLayerSet { TwoLayer = 0, MultiLayer = 1, Microvia = 2 };

struct ViaLimit;

// Page 0: plated cross-section, current for a temperature rise, capacitance, inductance,
// resonance, impedance, step response, resistance, power and thermal resistance of a via.
class ViaPropertiesPage : public app::Page {
public:
    explicit ViaPropertiesPage(app::MainWindow& form);
    void Solve() override { SolveViaProperties(); }
    app::PageDeclarations Declarations() override;
    void StructureChanged() override { ShowLayerSet(); }
    void Activating() override;
    void ProgramOptionsChanged() override { ShowIpcVersion(); }
    void SolveViaProperties();
    void ShowLayerSet();
    // Follows the Program Options IPC version: the mode label, and the via height that only the
    // "with modifiers" model uses.
    void ShowIpcVersion();

    ViaLayerSet layerSet() const;

    // The page's rows and result columns, shared with its layout sheet: the layer sets move the
    // via height and plating rows and the inductance between them.
    static constexpr int kFirstInputTop = 50;
    static constexpr int kFirstResultTop = 226;
    static constexpr int kRowPitch = 26;
    static constexpr std::array<int, 2> kResultColumnLeft = {10, 306};
    static constexpr int kResultCaptionWidth = 162;  // caption and gap, up to the field

    form::GroupBox& box = groupBox();
    KX_UNIT_ROW(box, holeDiameterCaption, "Label5", holeDiameter, "Edit3", holeDiameterUnit, "Edit52");
    KX_UNIT_ROW(box, padDiameterCaption, "Label6", padDiameter, "Edit4", padDiameterUnit, "Edit53");
    KX_UNIT_ROW(box, planeOpeningCaption, "Label7", planeOpening, "Edit5", planeOpeningUnit, "Edit54");
    KX_UNIT_ROW(box, viaHeightCaption, "Label8", viaHeight, "Edit6", viaHeightUnit, "Edit55");
    KX_UNIT_ROW(box, platingThicknessCaption, "Label11", platingThickness, "Edit9", platingThicknessUnit, "Edit56");

    KX_ROW(box, crossSectionCaption, "Label10", crossSection, "Edit8");
    KX_ROW(box, viaCurrentCaption, "Label12", viaCurrent, "Edit10");
    KX_ROW(box, viaCapacitanceCaption, "Label13", viaCapacitance, "Edit11");
    KX_ROW(box, viaInductanceCaption, "Label14", viaInductance, "Edit12");
    KX_ROW(box, stepResponseCaption, "Label15", stepResponse, "Edit13");
    KX_ROW(box, resonantFrequencyCaption, "Label16", resonantFrequency, "Edit14");
    KX_ROW(box, viaImpedanceCaption, "Label42", viaImpedance, "Edit42");
    KX_ROW(box, viaResistanceCaption, "Label83", viaResistance, "Edit49");
    KX_ROW(box, viaPowerCaption, "Label84", viaPower, "Edit50");

    KX_CONTROL(form::Label, viaCurrentModel, "Label187", box);
    KX_CONTROL(form::Image, twoLayerPicture, "Image2", box);
    KX_CONTROL(form::Image, multiLayerPicture, "Image7", box);
    KX_CONTROL(form::Image, microviaPicture, "Image20", box);

private:
    // The via as the fields hold it once checked; the plane opening only for Multi Layer.
    struct Dimensions {
        double plating = 0;
        double pad = 0;
        double height = 0;
        double er = 0;
        double hole = 0;
        double opening = 0;
    };
    // The plated barrel's cross-section for the current model and the current it carries.
    struct Barrel {
        double areaSqMils = 0;
        double current = 0;
    };

    void ShowUnits();
    void PlaceRows(ViaLayerSet set);
    // A limit message, then the field reset to the limit's text.
    void Reset(form::Edit& field, const ViaLimit& limit);
    void Reset(form::Edit& field, std::string_view message, double value);
    // Messages and texts quoted with a point, in the user's spelling.
    std::string Spelled(std::string_view pointText) const;
    void WriteText(form::Edit& field, std::string_view pointText);
    void CheckInputs(ViaLayerSet set);
    void CheckViaCount();
    void KeepPlaneOpeningAroundPad(double hole, double& pad, double& opening);
    Dimensions ReadCheckedDimensions(ViaLayerSet set);
    Barrel WriteCrossSectionAndCurrent(const Dimensions& via);
    void WriteCircuitResults(ViaLayerSet set, const Dimensions& via);
    void WriteDcResults(const Dimensions& via, const Barrel& barrel);

    // Kept between solves: Microvia shows no capacitance and does not recompute it.
    double capacitance_ = 0;
};

}  // namespace calc
