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

using calc::UnitSystem;
using design::Inputs;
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
    const char* name;               // the structure id
    std::vector<Setting> settings;  // over the page's Imperial defaults
    std::vector<Band> bands;
};

class FieldAgainstClosedForm : public ::testing::TestWithParam<StructureCase> {};

TEST_P(FieldAgainstClosedForm, SitsWithinTheStructuresBand) {
    const StructureCase& c = GetParam();
    Inputs inputs(*design::FindStructure(c.name), UnitSystem::Imperial);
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
    ::testing::Values(StructureCase{"microstrip", {}, {{"zo", 1}, {"er-effective", 1}}},           // -0.2, +0.2
                      StructureCase{"embedded-microstrip", {}, {{"zo", 8}, {"er-effective", 8}}},  // +5.2, -5.5
                      StructureCase{"stripline", {}, {{"zo", 2}}},                                 // +0.8
                      StructureCase{"offset-stripline", {}, {{"zo", 2}}},                          // +0.5
                      StructureCase{"dual-stripline", {}, {{"zo", 5}}},                            // -3.2
                      // The formula's copper is a sheet: so is the section's here.
                      StructureCase{"coplanar-waveguide",
                                    {{"thickness", 0}, {"plating", 0}},
                                    {{"zo", 1}, {"er-effective", 1}}},                                // -0.4, -0.3
                      StructureCase{"edge-coupled-microstrip", {}, {{"zo", 1}, {"zdiff", 10}}},       // +0.1, -7.0
                      StructureCase{"edge-coupled-stripline", {}, {{"zo", 12}, {"zdiff", 14}}},       // +9.0, +10.9
                      StructureCase{"edge-coupled-offset-stripline", {}, {{"zo", 2}, {"zdiff", 6}}},  // -0.5, +4.2
                      // The page's defaults (H1 15 over a 5 mil substrate) put the pair in the air above it.
                      StructureCase{"edge-coupled-embedded-microstrip",
                                    {{"height", 8}, {"height2", 10}},
                                    {{"zo", 12}, {"zdiff", 18}}},                           // +8.8, +13.2
                      StructureCase{"broadside-coupled-shielded", {}, {{"zdiff", 10}}},     // -7.3
                      StructureCase{"broadside-coupled-unshielded", {}, {{"zdiff", 15}}}),  // +11.3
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
        design::BuildCrossSection(Inputs(*design::FindStructure(c.name), UnitSystem::Imperial));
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
    ::testing::Values(PlacementCase{"microstrip", std::nullopt, 10, 10, 1},
                      PlacementCase{"embedded-microstrip", std::nullopt, 10, 8, 1},  // H1 substrate, H2 conductor
                      PlacementCase{"stripline", 20.7, 20.7, 10, 1},                 // H from each face
                      PlacementCase{"offset-stripline", 18.7, 18.7, 10, 1},          // H1 + T + H2
                      PlacementCase{"dual-stripline", 29.4, 29.4, 10, 1},            // 2 H + C + 2 T
                      PlacementCase{"coplanar-waveguide", std::nullopt, 10, 10, 3},  // with its coplanar grounds
                      PlacementCase{"edge-coupled-microstrip", std::nullopt, 15, 15, 2},
                      PlacementCase{"edge-coupled-stripline", 15, 15, 7.15, 2},  // H plane to plane
                      PlacementCase{"edge-coupled-offset-stripline", 20.7, 20.7, 15, 2},
                      PlacementCase{"edge-coupled-embedded-microstrip", std::nullopt, 5, 15,
                                    2},                                             // H1 conductor, H2 substrate
                      PlacementCase{"broadside-coupled-shielded", 15, 15, 4.3, 2},  // (H - 2 T - S) / 2
                      PlacementCase{"broadside-coupled-unshielded", std::nullopt, 15, 4.3, 2}),
    [](const ::testing::TestParamInfo<PlacementCase>& param) { return testing_support::CaseName(param.param.name); });

// Metric inputs that are the same lengths give the same cross-section.
TEST(FieldGeometry, MetricAndImperialInputsGiveTheSameCrossSection) {
    for (const design::StructureInfo& structure : design::Structures()) {
        if (structure.family == design::Family::Current) continue;
        SCOPED_TRACE(structure.id);
        const Inputs imperial(structure, UnitSystem::Imperial);
        Inputs metric(structure, UnitSystem::Metric);
        for (const design::InputInfo& input : structure.inputs) {
            const double value = *imperial.get(input.id);
            metric.set(input.id, input.quantity == design::Quantity::Length ? value * 0.0254 : value);
        }
        design::SectionOptions mask, metricMask;
        mask.mask = {0.5, 3.3, 0.3};
        metricMask.mask = {0.5 * 0.0254, 3.3, 0.3 * 0.0254};
        mask.etch = metricMask.etch = design::Etch::OneToOne;
        if (design::TakesGroundPour(structure)) {
            mask.pourGap = 4;
            metricMask.pourGap = 4 * 0.0254;
        }
        const auto a = design::BuildCrossSection(imperial, mask), b = design::BuildCrossSection(metric, metricMask);
        ASSERT_TRUE(a.section && b.section) << structure.id;
        ASSERT_EQ(a.section->conductors.size(), b.section->conductors.size());
        for (std::size_t k = 0; k < a.section->conductors.size(); ++k) {
            const auto& p = a.section->conductors[k].box;
            const auto& q = b.section->conductors[k].box;
            EXPECT_NEAR(p.left, q.left, 1e-15) << structure.id;
            EXPECT_NEAR(p.top, q.top, 1e-15) << structure.id;
            ASSERT_EQ(a.section->conductors[k].topFace.has_value(), b.section->conductors[k].topFace.has_value());
            if (a.section->conductors[k].topFace) {
                EXPECT_NEAR(a.section->conductors[k].topFace->right, b.section->conductors[k].topFace->right, 1e-15);
            }
        }
        EXPECT_EQ(a.section->mask.has_value(), design::HasSurfaceConductors(structure)) << structure.id;
        if (a.section->mask) {
            EXPECT_NEAR(a.section->mask->thickness, b.section->mask->thickness, 1e-15);
            EXPECT_NEAR(*a.section->mask->onCopper, *b.section->mask->onCopper, 1e-15);
        }
    }
}

TEST(FieldGeometry, RefusesWhatTheAnalysisRefusesAndWhatHasNoCrossSection) {
    Inputs zeroWidth(*design::FindStructure("stripline"), UnitSystem::Imperial);
    zeroWidth.set("width", 0);
    const design::FieldGeometry refused = design::BuildCrossSection(zeroWidth);
    EXPECT_FALSE(refused.section);
    EXPECT_EQ(refused.error, design::Analyze(zeroWidth).invalid);

    const design::FieldGeometry current =
        design::BuildCrossSection(Inputs(*design::FindStructure("conductor"), UnitSystem::Imperial));
    EXPECT_FALSE(current.section);
    EXPECT_FALSE(current.error.empty());

    const Inputs microstrip(*design::FindStructure("microstrip"), UnitSystem::Imperial);
    EXPECT_FALSE(design::BuildCrossSection(microstrip, {{-1, 3.5}}).section);
    EXPECT_FALSE(design::BuildCrossSection(microstrip, {{1, 0.5}}).section);
    EXPECT_FALSE(design::BuildCrossSection(microstrip, {}).section->mask);  // no thickness, no mask

    const design::FieldCheck check = design::CheckWithField(zeroWidth);
    EXPECT_FALSE(check.error.empty());
    EXPECT_TRUE(check.rows.empty());
}

// A mask over a surface structure moves its field result away from the closed form, which
// knows no mask: Zo falls.
TEST(FieldCheck, SolderMaskLowersTheFieldImpedance) {
    const Inputs inputs(*design::FindStructure("edge-coupled-microstrip"), UnitSystem::Imperial);
    const design::FieldCheck bare = design::CheckWithField(inputs);
    const design::FieldCheck masked = design::CheckWithField(inputs, {{1, 3.5}});
    ASSERT_TRUE(bare.error.empty() && masked.error.empty()) << masked.error;
    EXPECT_EQ(bare.rows[1].closedForm, masked.rows[1].closedForm);
    EXPECT_LT(masked.rows[1].field, bare.rows[1].field - 2);
}

// --- what only the field sees: etch, pours, the coplanar copper --------------------------------

design::SectionOptions Etched(design::Etch etch, double topWidth = 0, double pourGap = 0) {
    design::SectionOptions options;
    options.etch = etch;
    options.topWidth = topWidth;
    options.pourGap = pourGap;
    return options;
}

double Width(double left, double right) { return (right - left) / kMil; }

struct EtchCase {
    const char* name;
    const char* structure;
    design::SectionOptions options;
    double foot, top;  // line 0's foot and narrow face, mils
    bool footUp;       // line 0 etched from its top face
};

class EtchProfile : public ::testing::TestWithParam<EtchCase> {};

// The page's W is the foot; the narrow face is W - 2 T at 1:1 (T the copper the page's formula
// uses), or the given top width; every line of the structure alike.
TEST_P(EtchProfile, NarrowsTheFaceAwayFromTheFoot) {
    const EtchCase& c = GetParam();
    const design::FieldGeometry geometry =
        design::BuildCrossSection(Inputs(*design::FindStructure(c.structure), UnitSystem::Imperial), c.options);
    ASSERT_TRUE(geometry.section) << geometry.error;
    for (const fieldsolver::Conductor& line : geometry.section->conductors) {
        if (line.signal < 0) continue;
        ASSERT_TRUE(line.topFace);
        const double bottom = Width(line.box.left, line.box.right),
                     top = Width(line.topFace->left, line.topFace->right);
        const bool footUp = line.signal == 0 && c.footUp;
        EXPECT_NEAR(footUp ? top : bottom, c.foot, 1e-9) << line.signal;
        EXPECT_NEAR(footUp ? bottom : top, c.top, 1e-9) << line.signal;
        // Symmetric about the line's centre.
        EXPECT_NEAR(line.box.left + line.box.right, line.topFace->left + line.topFace->right, 1e-15);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Structures, EtchProfile,
    ::testing::Values(
        EtchCase{"plated microstrip 1:1", "microstrip", Etched(design::Etch::OneToOne), 5, 0.8, false},  // T 0.7 + 1.4
        EtchCase{"stripline 1:1", "stripline", Etched(design::Etch::OneToOne), 5, 3.6, false},
        EtchCase{"coplanar copper 1:1", "coplanar-waveguide", Etched(design::Etch::OneToOne), 5, 0.8, false},
        EtchCase{"stripline pair by top width", "edge-coupled-stripline", Etched(design::Etch::TopWidth, 8), 10, 8,
                 false},
        // Both broadside layers are etched on the laminate between them: the lower line foot up.
        EtchCase{"broadside pair 1:1", "broadside-coupled-shielded", Etched(design::Etch::OneToOne), 10, 8.6, true}),
    testing_support::NameField{});

// A ground pour G from the outer lines' feet on both sides, on their layer, as thick and etched
// alike on the edge it turns to them; reaching out to the sides.
TEST(FieldGeometry, PoursAGroundBesideTheLines) {
    const design::FieldGeometry geometry =
        design::BuildCrossSection(Inputs(*design::FindStructure("edge-coupled-stripline"), UnitSystem::Imperial),
                                  Etched(design::Etch::OneToOne, 0, 6));
    ASSERT_TRUE(geometry.section) << geometry.error;
    const auto& conductors = geometry.section->conductors;
    ASSERT_EQ(conductors.size(), 4U);
    const fieldsolver::Conductor &left = conductors[2], &right = conductors[3];
    EXPECT_EQ(left.signal, -1);
    EXPECT_TRUE(left.reachesLeft && !left.reachesRight);
    EXPECT_TRUE(right.reachesRight && !right.reachesLeft);
    EXPECT_NEAR((conductors[0].box.left - left.box.right) / kMil, 6, 1e-9);
    EXPECT_NEAR((right.box.left - conductors[1].box.right) / kMil, 6, 1e-9);
    EXPECT_EQ(left.box.bottom, conductors[0].box.bottom);
    EXPECT_EQ(left.box.top, conductors[0].box.top);
    ASSERT_TRUE(left.topFace && right.topFace);
    EXPECT_NEAR((left.box.right - left.topFace->right) / kMil, 0.7, 1e-9);
    EXPECT_NEAR((right.topFace->left - right.box.left) / kMil, 0.7, 1e-9);
}

struct RefusedOptions {
    const char* name;
    const char* structure;
    design::SectionOptions options;
    const char* message;
    double width = 0;  // mils; 0: the page's default
};

class RefusedSectionOptions : public ::testing::TestWithParam<RefusedOptions> {};

TEST_P(RefusedSectionOptions, SayWhy) {
    const RefusedOptions& c = GetParam();
    Inputs inputs(*design::FindStructure(c.structure), UnitSystem::Imperial);
    if (c.width > 0) inputs.set("width", c.width);
    const design::FieldGeometry geometry = design::BuildCrossSection(inputs, c.options);
    EXPECT_FALSE(geometry.section);
    EXPECT_NE(geometry.error.find(c.message), std::string::npos) << geometry.error;
    const design::FieldCheck check = design::CheckWithField(inputs, c.options);
    EXPECT_EQ(check.error, geometry.error);
    EXPECT_TRUE(check.rows.empty());
}

design::SectionOptions Masked(double thickness, double er, std::optional<double> onCopper = {}) {
    design::SectionOptions options;
    options.mask = {thickness, er, onCopper};
    return options;
}

INSTANTIATE_TEST_SUITE_P(
    Options, RefusedSectionOptions,
    ::testing::Values(
        RefusedOptions{"top wider than the foot", "stripline", Etched(design::Etch::TopWidth, 6),
                       "the top width 6 mils must not be wider than the width 5 mils"},
        RefusedOptions{"no top width", "stripline", Etched(design::Etch::TopWidth, 0),
                       "the top width must be a number greater than 0"},
        RefusedOptions{"top width not a number", "stripline", Etched(design::Etch::TopWidth, NAN),
                       "the top width must be"},
        RefusedOptions{
            "etched away", "microstrip", Etched(design::Etch::OneToOne),
            "a 1:1 etch leaves no top face: the width 4 mils must be more than twice the copper thickness 2.1 mils", 4},
        RefusedOptions{"negative pour gap", "stripline", Etched(design::Etch::None, 0, -1),
                       "the ground pour gap must be"},
        RefusedOptions{"pour on the coplanar waveguide", "coplanar-waveguide", Etched(design::Etch::None, 0, 5),
                       "coplanar-waveguide takes no ground pour (its coplanar grounds are its own)"},
        RefusedOptions{"pour on a broadside pair", "broadside-coupled-shielded", Etched(design::Etch::None, 0, 5),
                       "takes no ground pour (its lines are on two layers)"},
        RefusedOptions{"negative mask", "microstrip", Masked(-1, 3.5), "solder mask thickness must not be negative"},
        RefusedOptions{"negative mask on copper", "microstrip", Masked(1, 3.5, -0.5),
                       "solder mask thickness over copper must not be negative"},
        RefusedOptions{"mask Er below 1", "microstrip", Masked(1, 0.5), "solder mask er must be at least 1"}),
    testing_support::NameField{});

double FieldZo(const Inputs& inputs, const design::SectionOptions& options = {}) {
    const design::FieldCheck check = design::CheckWithField(inputs, options);
    EXPECT_TRUE(check.error.empty()) << check.error;
    return check.field.solution ? check.field.solution->line.zo : NAN;
}

// Less copper, less capacitance: etching raises Zo, by more the thicker the copper; a top face as
// wide as the foot is the rectangle itself.
TEST(FieldCheck, EtchingRaisesTheImpedance) {
    Inputs inputs(*design::FindStructure("stripline"), UnitSystem::Imperial);
    inputs.set("width", 4);
    inputs.set("thickness", 1.4);
    const double rectangle = FieldZo(inputs);
    EXPECT_NEAR(FieldZo(inputs, Etched(design::Etch::TopWidth, 4)), rectangle, 1e-9 * rectangle);
    const double oneToOne = FieldZo(inputs, Etched(design::Etch::OneToOne));
    EXPECT_GT(oneToOne, rectangle + 1);  // several ohms on a 4 mil trace in 1 oz copper
    EXPECT_LT(FieldZo(inputs, Etched(design::Etch::TopWidth, 3)), oneToOne);
}

// A pour near the line takes field from the plane: Zo falls; far away it hardly matters.
TEST(FieldCheck, AGroundPourLowersTheImpedanceAsItComesNear) {
    const Inputs inputs(*design::FindStructure("microstrip"), UnitSystem::Imperial);
    const double alone = FieldZo(inputs);
    const double near = FieldZo(inputs, Etched(design::Etch::None, 0, 4));
    const double far = FieldZo(inputs, Etched(design::Etch::None, 0, 200));
    EXPECT_LT(near, alone - 3);
    EXPECT_NEAR(far, alone, 0.005 * alone);
}

// The coplanar waveguide's copper counts now: 1.4 mil copper with a 5 mil gap lowers Zo by
// several per cent from the sheet the formula assumes.
TEST(FieldCheck, CoplanarCopperThicknessLowersTheImpedance) {
    Inputs inputs(*design::FindStructure("coplanar-waveguide"), UnitSystem::Imperial);
    inputs.set("gap", 5);
    inputs.set("plating", 0);
    inputs.set("thickness", 0);
    const double sheet = FieldZo(inputs);
    inputs.set("thickness", 1.4);
    const double copper = FieldZo(inputs);
    EXPECT_LT(copper, 0.96 * sheet) << "sheet " << sheet << ", copper " << copper;
}

// The grounded coplanar pair has no formula: its rows are the field's alone. With the pours far
// away it is the edge-coupled surface pair; near, they lower both modes.
TEST(FieldCheck, GroundedCoplanarPairIsTheSurfacePairBetweenPours) {
    Inputs pair(*design::FindStructure("grounded-coplanar-pair"), UnitSystem::Imperial);
    const design::FieldCheck near = design::CheckWithField(pair);
    ASSERT_TRUE(near.error.empty()) << near.error;
    ASSERT_EQ(near.rows.size(), 3U);
    for (const design::FieldRow& row : near.rows) {
        EXPECT_TRUE(std::isnan(row.closedForm) && std::isnan(row.differencePercent)) << row.id;
        EXPECT_GT(row.field, 0) << row.id;
    }
    EXPECT_EQ(near.rows[0].id, "zdiff");

    Inputs surface(*design::FindStructure("edge-coupled-microstrip"), UnitSystem::Imperial);
    for (const char* id : {"width", "spacing", "height", "thickness", "plating", "er"}) surface.set(id, *pair.get(id));
    const design::FieldCheck edge = design::CheckWithField(surface);
    ASSERT_TRUE(edge.error.empty()) << edge.error;
    pair.set("gap", 300);
    const design::FieldCheck far = design::CheckWithField(pair);
    ASSERT_TRUE(far.error.empty()) << far.error;
    EXPECT_NEAR(far.field.solution->pair.zdiff, edge.field.solution->pair.zdiff,
                0.01 * edge.field.solution->pair.zdiff);
    EXPECT_LT(near.field.solution->pair.zdiff, far.field.solution->pair.zdiff - 2);
    EXPECT_LT(near.field.solution->pair.zcommon, far.field.solution->pair.zcommon - 1);
}

}  // namespace
