/*
 * Tests the stackup model functions and the layer-editing functions on FourLayers. FourLayers is a
 * nine-layer symmetric stack with signals at indices 1 and 7, planes at 3 and 5, and one 50-ohm
 * rule routed on both signal layers. The checks cover thickness, copper and reference-plane
 * lookup, symmetry messages, CheckStackup's first-problem messages, the templates, and how rule
 * indices follow layers through InsertLayer, MoveLayer, DuplicateLayer and RemoveLayer. Messages
 * number layers from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stack_builder.hpp"
#include "stackup/stackup.hpp"
#include "stackup/stackup_edit.hpp"
#include "stackup/templates.hpp"

using namespace stackup;
using namespace stack_builder;

namespace {

// mask / L1 signal / prepreg / L2 plane / core / L3 plane / prepreg / L4 signal / mask
Stackup FourLayers() {
    Stackup s;
    s.layers = {Mask(),      Copper("L1", 0.035), Prepreg(0.2, 4.2),   Plane("L2"), Core(1.0, 4.5),
                Plane("L3"), Prepreg(0.2, 4.2),   Copper("L4", 0.035), Mask()};
    // The rule routes 0.3 mm traces on L1 (index 1) and L4 (index 7), with a 10 percent tolerance.
    s.rules.push_back({"50R", RuleKind::SingleEnded, 50, {10, true}, {{1, 0.3e-3}, {7, 0.3e-3}}});
    return s;
}

}  // namespace

TEST(StackupModel, DerivedValuesOfAFourLayerBoard) {
    const Stackup s = FourLayers();
    // Worked sum: 0.04 mask + 0.14 copper + 0.4 prepreg + 1.0 core = 1.58 mm.
    EXPECT_NEAR(TotalThickness(s), (0.02 * 2 + 0.035 * 4 + 0.2 * 2 + 1.0) * 1e-3, 1e-12);
    EXPECT_EQ(CopperLayers(s), (std::vector<int>{1, 3, 5, 7}));
    // L1 has only a mask above it, so it has no plane above and L2, at index 3, below.
    EXPECT_EQ(ReferencePlanes(s, 1), (References{std::nullopt, 3}));
    EXPECT_EQ(ReferencePlanes(s, 7), (References{5, std::nullopt}));
    // Above L2 is L1, a signal layer, so only L3 at index 5 is reported.
    EXPECT_EQ(ReferencePlanes(s, 3), (References{std::nullopt, 5}));  // a plane's own neighbours
    RuleLayer overridden{7, 0.3e-3};
    overridden.references = References{3, std::nullopt};
    // An explicit override is returned as given, rather than the nearest planes.
    EXPECT_EQ(ReferencesOf(s, overridden), (References{3, std::nullopt}));
    EXPECT_EQ(CheckStackup(s), "");
    EXPECT_EQ(SymmetryProblem(s), "");
}

TEST(StackupModel, SymmetryNamesTheFirstPairThatDiffers) {
    Stackup s = FourLayers();
    // Index 6 mirrors index 2, and with 1-based numbering they are reported as layers 3 and 7.
    s.layers[6].thickness = 0.21e-3;
    EXPECT_EQ(SymmetryProblem(s), "layers 3 and 7 differ in thickness");
    s = FourLayers();
    s.layers[2].dielectric = DielectricKind::Core;
    EXPECT_EQ(SymmetryProblem(s), "layers 3 and 7 differ in kind (core and prepreg)");
    s = FourLayers();
    s.layers.pop_back();
    // Dropping the bottom mask leaves eight layers, so the first pair compared is the top mask
    // against L4 at index 7, reported as layers 1 and 8.
    EXPECT_EQ(SymmetryProblem(s), "layers 1 and 8 differ in kind");
}

TEST(StackupModel, CheckNamesTheFirstProblemWithItsPlace) {
    struct Case {
        const char* what;
        void (*spoil)(Stackup&);
        const char* message;
    };
    // Each spoil changes one thing in a fresh FourLayers, and the message must name that first
    // problem. For example, erasing the prepreg at index 2 puts L2 directly under L1 at layer 3.
    const Case cases[] = {
        {"zero thickness", [](Stackup& s) { s.layers[3].thickness = 0; },
         "layer 4: thickness must be a positive length"},
        {"negative thickness", [](Stackup& s) { s.layers[4].thickness = -1e-3; },
         "layer 5: thickness must be a positive length"},
        {"Er below 1", [](Stackup& s) { s.layers[2].er = 0.5; }, "layer 3: Er must be a number of at least 1"},
        {"copper on copper", [](Stackup& s) { s.layers.erase(s.layers.begin() + 2); },
         "layer 3: copper layer \"L2\" has no dielectric between it and \"L1\""},
        {"mask inside", [](Stackup& s) { s.layers[4] = Mask(); },
         "layer 5: a solder mask can only be the top or bottom layer"},
        {"same name", [](Stackup& s) { s.layers[5].name = "L2"; },
         "layer 6: another copper layer is already named \"L2\""},
        {"no copper", [](Stackup& s) { s.layers = {Core(1, 4.5)}; }, "the stack has no copper layer"},
        {"rule on a plane", [](Stackup& s) { s.rules[0].layers[1].layer = 5; },
         "rule 1 (\"50R\") on layer 6: a rule cannot route on a plane layer"},
        {"rule on a dielectric", [](Stackup& s) { s.rules[0].layers[0].layer = 2; },
         "rule 1 (\"50R\") on layer 3: a rule can only route on a copper layer"},
        {"twice on a layer", [](Stackup& s) { s.rules[0].layers[1].layer = 1; },
         "rule 1 (\"50R\") on layer 2: the rule routes on this layer twice"},
        {"pair without spacing", [](Stackup& s) { s.rules[0].kind = RuleKind::Differential; },
         "rule 1 (\"50R\") on layer 2: the spacing must be a positive length"},
        {"reference beyond a plane",
         [](Stackup& s) {
             // The reference below is L3 at index 5, but plane L2 at index 3 lies between it and
             // the trace.
             s.rules[0].layers[0].references = References{std::nullopt, 5};
         },
         "rule 1 (\"50R\") on layer 2: the reference below lies beyond the plane \"L2\""},
        {"reference on the wrong side",
         [](Stackup& s) {
             // Index 3 lies below the trace at index 1, so it cannot serve as the reference above.
             s.rules[0].layers[0].references = References{3, std::nullopt};
         },
         "rule 1 (\"50R\") on layer 2: the reference above is not above the trace"},
        {"target", [](Stackup& s) { s.rules[0].target = 0; },
         "rule 1 (\"50R\"): the target must be a positive number of ohms"},
    };
    for (const Case& c : cases) {
        Stackup s = FourLayers();
        c.spoil(s);
        EXPECT_EQ(CheckStackup(s), c.message) << c.what;
    }
}

TEST(StackupModel, TemplatesAreSoundTypicalBoards) {
    EXPECT_EQ(TemplateLayerCounts(), (std::vector<int>{2, 4, 6, 8, 10}));
    for (int count : TemplateLayerCounts()) {
        const Stackup s = Template(count);
        SCOPED_TRACE(count);
        EXPECT_EQ(CheckStackup(s), "");
        EXPECT_TRUE(s.typical);
        EXPECT_EQ(static_cast<int>(CopperLayers(s).size()), count);
        // Every template must come within 0.2 mm of 1.6 mm total thickness.
        EXPECT_NEAR(TotalThickness(s), 1.6e-3, 0.2e-3);
        EXPECT_EQ(SymmetryProblem(s), "");
        // Every routing layer has a plane to reference.
        for (int layer : CopperLayers(s)) {
            if (s.layers[static_cast<std::size_t>(layer)].role == CopperRole::Plane) continue;
            const References planes = ReferencePlanes(s, layer);
            EXPECT_TRUE(planes.above || planes.below) << s.layers[static_cast<std::size_t>(layer)].name;
        }
    }
}

TEST(StackupEdit, RuleIndicesFollowTheirLayers) {
    Stackup s = FourLayers();
    s.rules[0].layers[1].references = References{5, std::nullopt};  // L4 references L3

    InsertLayer(s, 0, Core(0.1, 4));  // everything moves down one
    EXPECT_EQ(s.rules[0].layers[0].layer, 2);
    EXPECT_EQ(s.rules[0].layers[1].layer, 8);
    // The override shifts with the layers, so index 5 becomes index 6.
    EXPECT_EQ(s.rules[0].layers[1].references, (References{6, std::nullopt}));
    RemoveLayer(s, 0);

    MoveLayer(s, 7, 1);  // L4 to the top
    EXPECT_EQ(s.layers[1].name, "L4");
    EXPECT_EQ(s.rules[0].layers[1].layer, 1);
    EXPECT_EQ(s.rules[0].layers[0].layer, 2);  // L1 moved down
    EXPECT_EQ(s.layers[static_cast<std::size_t>(s.rules[0].layers[0].layer)].name, "L1");
    // After the move, the reference override still points at L3.
    EXPECT_EQ(s.layers[static_cast<std::size_t>(*s.rules[0].layers[1].references->above)].name, "L3");
    MoveLayer(s, 1, 7);
    EXPECT_EQ(s.rules[0].layers[1].layer, 7);

    // The copy goes right after index 1 and gets no rule entry, so the rule stays on the original
    // L1.
    DuplicateLayer(s, 1);
    EXPECT_EQ(s.layers[2].name, "L1 copy");
    EXPECT_EQ(s.rules[0].layers[0].layer, 1);
    RemoveLayer(s, 2);

    RemoveLayer(s, 5);  // L3, the overridden reference: the override goes, the entry stays
    EXPECT_EQ(s.rules[0].layers[1].layer, 6);
    EXPECT_FALSE(s.rules[0].layers[1].references);
    RemoveLayer(s, 1);  // L1: its entry goes
    ASSERT_EQ(s.rules[0].layers.size(), 1u);
    EXPECT_EQ(s.layers[static_cast<std::size_t>(s.rules[0].layers[0].layer)].name, "L4");
}
