// The field check of every impedance and differential structure: each cross-section is the one
// the page describes, and inside the formula restrictions the field result sits within a band
// of the page's closed form measured for that structure (the formulas are fits; the bands say
// how good, they are not a target for the solver).
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "design/field_check.hpp"
#include "design/field_geometry.hpp"
#include "design/structures.hpp"
#include "support/case_names.hpp"

namespace {

using design::Inputs;
using design::Units;
using testing_support::PrintTo;

constexpr double kMil = 25.4e-6;

struct Setting {
    const char* input;
    double mils;
};

struct Band {
    const char* row;
    double percent;  // |field - closed form| / closed form at most
};

struct StructureCase {
    const char* name;  // the structure id
    std::vector<Setting> settings;  // over the page's Imperial defaults
    std::vector<Band> bands;
};

class FieldAgainstClosedForm : public ::testing::TestWithParam<StructureCase> {};

TEST_P(FieldAgainstClosedForm, SitsWithinTheStructuresBand) {
    const StructureCase& c = GetParam();
    Inputs inputs(*design::FindStructure(c.name), Units::Imperial);
    for (const Setting& s : c.settings) ASSERT_TRUE(inputs.set(s.input, s.mils));
    const design::FieldCheck check = design::CheckWithField(inputs);
    ASSERT_TRUE(check.error.empty()) << check.error;
    ASSERT_EQ(check.closedForm.restrictions, 0U) << "the case must lie inside the formula restrictions";
    ASSERT_EQ(check.rows.size(), c.bands.size());
    for (std::size_t k = 0; k < c.bands.size(); ++k) {
        const design::FieldRow& row = check.rows[k];
        EXPECT_EQ(row.id, c.bands[k].row);
        EXPECT_DOUBLE_EQ(row.differencePercent, 100 * (row.field - row.closedForm) / row.closedForm);
        EXPECT_LE(std::abs(row.differencePercent), c.bands[k].percent)
            << row.id << ": closed form " << row.closedForm << ", field " << row.field;
    }
}

// Page defaults (W 5, H 10, T 0.7 mils single-ended; W 10, S 5, H 15 pairs; Er 4.6) unless set.
// Measured differences at the time of writing, in the comments.
INSTANTIATE_TEST_SUITE_P(
    Structures, FieldAgainstClosedForm,
    ::testing::Values(
        StructureCase{"microstrip", {}, {{"zo", 1}, {"er-effective", 1}}},                      // -0.2, +0.2
        StructureCase{"embedded-microstrip", {}, {{"zo", 8}, {"er-effective", 8}}},             // +5.2, -5.5
        StructureCase{"stripline", {}, {{"zo", 2}}},                                             // +0.8
        StructureCase{"offset-stripline", {}, {{"zo", 2}}},                                      // +0.5
        StructureCase{"dual-stripline", {}, {{"zo", 5}}},                                        // -3.2
        StructureCase{"coplanar-waveguide", {}, {{"zo", 1}, {"er-effective", 1}}},              // -0.4, -0.3
        StructureCase{"edge-coupled-microstrip", {}, {{"zo", 1}, {"zdiff", 10}}},               // +0.1, -7.0
        StructureCase{"edge-coupled-stripline", {}, {{"zo", 12}, {"zdiff", 14}}},               // +9.0, +10.9
        StructureCase{"edge-coupled-offset-stripline", {}, {{"zo", 2}, {"zdiff", 6}}},          // -0.5, +4.2
        // The page's defaults (H1 15 over a 5 mil substrate) put the pair in the air above it.
        StructureCase{"edge-coupled-embedded-microstrip", {{"height", 8}, {"height2", 10}},
                      {{"zo", 12}, {"zdiff", 18}}},                                              // +8.8, +13.2
        StructureCase{"broadside-coupled-shielded", {}, {{"zdiff", 10}}},                        // -7.3
        StructureCase{"broadside-coupled-unshielded", {}, {{"zdiff", 15}}}),                     // +11.3
    [](const ::testing::TestParamInfo<StructureCase>& param) { return testing_support::CaseName(param.param.name); });

// Where the page's lengths go, in mils: the planes, the top of the substrate and the lowest
// conductor's bottom face, for the page's Imperial defaults.
struct PlacementCase {
    const char* name;
    std::optional<double> planeAbove;
    double substrateTop, conductorBottom;
    std::size_t conductors;
};

class CrossSectionPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(CrossSectionPlacement, PutsThePagesLengthsWhereThePageDrawsThem) {
    const PlacementCase& c = GetParam();
    const design::FieldGeometry geometry =
        design::BuildCrossSection(Inputs(*design::FindStructure(c.name), Units::Imperial));
    ASSERT_TRUE(geometry.section) << geometry.error;
    const fieldsolver::CrossSection& s = *geometry.section;
    if (c.planeAbove) {
        ASSERT_TRUE(s.groundAbove);
        EXPECT_NEAR(*s.groundAbove / kMil, *c.planeAbove, 1e-9);
    } else {
        EXPECT_FALSE(s.groundAbove);
    }
    ASSERT_EQ(s.layers.size(), 1U);
    EXPECT_NEAR(s.layers[0].top / kMil, c.substrateTop, 1e-9);
    EXPECT_DOUBLE_EQ(s.layers[0].er, 4.6);
    ASSERT_EQ(s.conductors.size(), c.conductors);
    EXPECT_NEAR(s.conductors[0].box.bottom / kMil, c.conductorBottom, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Structures, CrossSectionPlacement,
    ::testing::Values(
        PlacementCase{"microstrip", std::nullopt, 10, 10, 1},
        PlacementCase{"embedded-microstrip", std::nullopt, 10, 8, 1},     // H1 substrate, H2 conductor
        PlacementCase{"stripline", 20.7, 20.7, 10, 1},                    // H from each face
        PlacementCase{"offset-stripline", 18.7, 18.7, 10, 1},             // H1 + T + H2
        PlacementCase{"dual-stripline", 29.4, 29.4, 10, 1},               // 2 H + C + 2 T
        PlacementCase{"coplanar-waveguide", std::nullopt, 10, 10, 3},     // with its coplanar grounds
        PlacementCase{"edge-coupled-microstrip", std::nullopt, 15, 15, 2},
        PlacementCase{"edge-coupled-stripline", 15, 15, 7.15, 2},         // H plane to plane
        PlacementCase{"edge-coupled-offset-stripline", 20.7, 20.7, 15, 2},
        PlacementCase{"edge-coupled-embedded-microstrip", std::nullopt, 5, 15, 2},  // H1 conductor, H2 substrate
        PlacementCase{"broadside-coupled-shielded", 15, 15, 4.3, 2},      // (H - 2 T - S) / 2
        PlacementCase{"broadside-coupled-unshielded", std::nullopt, 15, 4.3, 2}),
    [](const ::testing::TestParamInfo<PlacementCase>& param) { return testing_support::CaseName(param.param.name); });

// Metric inputs that are the same lengths give the same cross-section.
TEST(FieldGeometry, MetricAndImperialInputsGiveTheSameCrossSection) {
    for (const design::StructureInfo& structure : design::Structures()) {
        if (structure.family == design::Family::Current) continue;
        const Inputs imperial(structure, Units::Imperial);
        Inputs metric(structure, Units::Metric);
        for (const design::InputInfo& input : structure.inputs) {
            const double value = *imperial.get(input.id);
            metric.set(input.id, input.quantity == design::Quantity::Length ? value * 0.0254 : value);
        }
        const design::MaskInputs mask{0.5, 3.3}, metricMask{0.5 * 0.0254, 3.3};
        const auto a = design::BuildCrossSection(imperial, mask), b = design::BuildCrossSection(metric, metricMask);
        ASSERT_TRUE(a.section && b.section) << structure.id;
        ASSERT_EQ(a.section->conductors.size(), b.section->conductors.size());
        for (std::size_t k = 0; k < a.section->conductors.size(); ++k) {
            const auto& p = a.section->conductors[k].box;
            const auto& q = b.section->conductors[k].box;
            EXPECT_NEAR(p.left, q.left, 1e-15) << structure.id;
            EXPECT_NEAR(p.top, q.top, 1e-15) << structure.id;
        }
        EXPECT_EQ(a.section->mask.has_value(), design::HasSurfaceConductors(structure)) << structure.id;
        if (a.section->mask) {
            EXPECT_NEAR(a.section->mask->thickness, b.section->mask->thickness, 1e-15);
        }
    }
}

TEST(FieldGeometry, RefusesWhatTheAnalysisRefusesAndWhatHasNoCrossSection) {
    Inputs zeroWidth(*design::FindStructure("stripline"), Units::Imperial);
    zeroWidth.set("width", 0);
    const design::FieldGeometry refused = design::BuildCrossSection(zeroWidth);
    EXPECT_FALSE(refused.section);
    EXPECT_EQ(refused.error, design::Analyze(zeroWidth).invalid);

    const design::FieldGeometry current =
        design::BuildCrossSection(Inputs(*design::FindStructure("conductor"), Units::Imperial));
    EXPECT_FALSE(current.section);
    EXPECT_FALSE(current.error.empty());

    const Inputs microstrip(*design::FindStructure("microstrip"), Units::Imperial);
    EXPECT_FALSE(design::BuildCrossSection(microstrip, {-1, 3.5}).section);
    EXPECT_FALSE(design::BuildCrossSection(microstrip, {1, 0.5}).section);
    EXPECT_FALSE(design::BuildCrossSection(microstrip, {}).section->mask);  // no thickness, no mask

    const design::FieldCheck check = design::CheckWithField(zeroWidth);
    EXPECT_FALSE(check.error.empty());
    EXPECT_TRUE(check.rows.empty());
}

// A mask over a surface structure moves its field result away from the closed form, which
// knows no mask: Zo falls.
TEST(FieldCheck, SolderMaskLowersTheFieldImpedance) {
    const Inputs inputs(*design::FindStructure("edge-coupled-microstrip"), Units::Imperial);
    const design::FieldCheck bare = design::CheckWithField(inputs);
    const design::FieldCheck masked = design::CheckWithField(inputs, {1, 3.5});
    ASSERT_TRUE(bare.error.empty() && masked.error.empty()) << masked.error;
    EXPECT_EQ(bare.rows[1].closedForm, masked.rows[1].closedForm);
    EXPECT_LT(masked.rows[1].field, bare.rows[1].field - 2);
}

}  // namespace
