// Real board cross-sections: trapezoids, several dielectrics, resin between traces, coplanar
// pours, a mask thinner over copper, several lines. Checked against limits with exact answers
// (a wide stripline, a trapezoid that is a rectangle, two dielectrics of one Er), against the
// symmetries every capacitance matrix has, and against the sections the solver must refuse.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "fieldsolver/solver.hpp"
#include "support/case_names.hpp"

namespace {

using fieldsolver::Conductor;
using fieldsolver::CrossSection;
using fieldsolver::Solution;
using fieldsolver::Solve;
using testing_support::PrintTo;

constexpr double kMil = 25.4e-6;
constexpr double kPi = 3.14159265358979323846;
constexpr double kEpsilon0 = 8.8541878128e-12;

double PercentOff(double value, double expected) { return 100 * (value / expected - 1); }

// A trace of foot `width` centred at `centre`, its top face `etch` narrower on each side; mils.
Conductor Trace(double centre, double bottom, double width, double thickness, int signal, double etch = 0) {
    Conductor c{{(centre - width / 2) * kMil, bottom * kMil, (centre + width / 2) * kMil, (bottom + thickness) * kMil},
                signal};
    if (etch != 0)
        c.topFace = fieldsolver::TopFace{(centre - width / 2 + etch) * kMil, (centre + width / 2 - etch) * kMil};
    return c;
}

// A stripline on a core (below) under a prepreg that flows around it, planes on both sides.
CrossSection CoreAndPrepreg(double coreEr, double prepregEr) {
    CrossSection s;
    s.layers = {{0, 8 * kMil, coreEr}, {8 * kMil, 17.4 * kMil, prepregEr}};
    s.groundBelow = 0;
    s.groundAbove = 17.4 * kMil;
    s.conductors = {Trace(-7, 8, 5, 1.4, 0, 0.5), Trace(7, 8, 5, 1.4, 1, 0.5)};
    return s;
}

CrossSection SurfacePair() {
    CrossSection s;
    s.layers = {{0, 5 * kMil, 4.2}};
    s.groundBelow = 0;
    s.conductors = {Trace(-6, 5, 8, 1.4, 0, 0.7), Trace(6, 5, 8, 1.4, 1, 0.7)};
    return s;
}

Solution Solved(const CrossSection& s, const fieldsolver::Options& options = {}) {
    const fieldsolver::Outcome outcome = Solve(s, options);
    EXPECT_TRUE(outcome.solution) << outcome.error;
    return outcome.solution.value_or(Solution{});
}

double At(const Solution& s, int i, int j) {
    return s.capacitanceMatrix[static_cast<std::size_t>(i * s.lineCount + j)];
}

// A zero-thickness strip W wide between planes b apart: C / eps = 4 K(k') / K(k), which for
// W >> b is the parallel-plate value 4 W / b (two plates b / 2 away) plus the two edges'
// fringing, (8 / pi) ln 2, to within exp(-pi W / b).
TEST(GeneralSection, WideStriplineIsParallelPlatesPlusTheExactFringing) {
    for (const double width : {10.0, 40.0}) {
        CrossSection s;
        s.groundBelow = 0;
        s.groundAbove = 2 * kMil;
        s.conductors = {{{-width / 2 * kMil, 1 * kMil, width / 2 * kMil, 1 * kMil}, 0}};
        const Solution solution = Solved(s);
        const double expected = kEpsilon0 * (4 * width / 2 + 8 / kPi * std::log(2.0));
        EXPECT_NEAR(PercentOff(solution.vacuumCapacitance[0], expected), 0, 0.02) << "W/b " << width / 2;
    }
}

// A trapezoid whose top face shrinks to the foot becomes the rectangle, continuously; a real
// etch lies between the rectangles of its foot and of its top face.
TEST(GeneralSection, TrapezoidTendsToTheRectangleAndLiesBetweenItsFaces) {
    auto microstrip = [](double etch, double width) {
        CrossSection s;
        s.layers = {{0, 5 * kMil, 4.2}};
        s.groundBelow = 0;
        s.conductors = {Trace(0, 5, width, 1.4, 0, etch)};
        return Solved(s).line.zo;
    };
    const double rectangle = microstrip(0, 6);
    EXPECT_NEAR(PercentOff(microstrip(1e-6, 6), rectangle), 0, 1e-4);
    const double etched = microstrip(0.7, 6);
    EXPECT_GT(etched, rectangle + 0.5);         // several tenths of an ohm and more on a 6 mil trace
    EXPECT_LT(etched, microstrip(0, 6 - 1.4));  // the rectangle of the top face
}

// An interface between two dielectrics of one Er is no interface: the two-layer stripline equals
// the one-layer stripline, and a hair's difference in Er moves the answer by a hair.
TEST(GeneralSection, TwoDielectricsOfOneErAreOneDielectric) {
    CrossSection one = CoreAndPrepreg(4, 4);
    one.layers = {{0, 17.4 * kMil, 4}};
    const Solution single = Solved(one), split = Solved(CoreAndPrepreg(4, 4));
    const Solution nearly = Solved(CoreAndPrepreg(4, 4.0004));
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(split.capacitance[k], single.capacitance[k], 1e-9 * std::abs(single.capacitance[k]));
        EXPECT_NEAR(nearly.capacitance[k], single.capacitance[k], 1e-4 * std::abs(single.capacitance[k]));
    }
    EXPECT_NEAR(single.pair.erOdd, 4, 1e-9);
    // Different resins: the modes' Er lie between the two, the odd mode nearer the prepreg that
    // fills the gap between the traces.
    const Solution mixed = Solved(CoreAndPrepreg(3.6, 4.4));
    EXPECT_GT(mixed.pair.erEven, 3.6);
    EXPECT_LT(mixed.pair.erOdd, 4.4);
    EXPECT_GT(mixed.pair.erOdd, mixed.pair.erEven);
}

// Mirrored left to right, a pair's matrix swaps its lines; any matrix is symmetric (reciprocity)
// and has a negative coupling. Checked on four unequal lines under a mask thinner over copper.
TEST(GeneralSection, MatrixIsReciprocalAndMirrorsWithTheSection) {
    CrossSection s = SurfacePair();
    s.layers.push_back({-4 * kMil, 0, 3.8});
    s.conductors = {Trace(-20, 5, 6, 1.4, 2, 0.5), Trace(-6, 5, 8, 1.4, 0, 0.7), Trace(5, 5, 5, 1.4, 1, 0.4),
                    Trace(16, 5, 7, 1.4, 3, 0.6), Trace(35, 5, 10, 1.4, -1)};
    s.mask = fieldsolver::Coating{1.0 * kMil, 3.5, 0, 0.5 * kMil};
    const Solution solution = Solved(s);
    ASSERT_EQ(solution.lineCount, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(At(solution, i, i), 0);
        for (int j = 0; j < i; ++j) {
            EXPECT_LT(At(solution, i, j), 0);
            EXPECT_NEAR(At(solution, i, j), At(solution, j, i), 2e-3 * std::abs(At(solution, i, j)))
                << "lines " << i << " and " << j;
        }
    }
    CrossSection mirrored = s;
    for (Conductor& c : mirrored.conductors) {
        c.box = {-c.box.right, c.box.bottom, -c.box.left, c.box.top};
        if (c.topFace) c.topFace = fieldsolver::TopFace{-c.topFace->right, -c.topFace->left};
    }
    const Solution mirror = Solved(mirrored);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(At(mirror, i, j), At(solution, i, j), 1e-6 * At(solution, i, i));
    // The first two lines' block and their pair values come from the same matrix.
    EXPECT_DOUBLE_EQ(solution.capacitance[1], At(solution, 0, 1));
    EXPECT_DOUBLE_EQ(solution.lines[2].capacitance, At(solution, 2, 2));
}

// Each line's own values hold the others at 0 V; line 0 alone (the others taken away) has less
// capacitance to ground than with grounded neighbours beside it.
TEST(GeneralSection, PerLineValuesAndTheUncoupledLine) {
    const Solution pair = Solved(SurfacePair());
    ASSERT_EQ(pair.lines.size(), 2U);
    EXPECT_NEAR(pair.lines[0].zo, pair.lines[1].zo, 1e-6 * pair.lines[0].zo);  // a symmetric pair
    EXPECT_GT(pair.line.zo, pair.lines[0].zo);
    EXPECT_LT(pair.pair.zodd, pair.lines[0].zo);
    EXPECT_GT(pair.pair.zeven, pair.lines[0].zo);
}

// A coplanar pour at a gap lowers Zo; a pour that reaches the side is a wide enough pour.
TEST(GeneralSection, CoplanarPoursAtAGap) {
    CrossSection bare;
    bare.layers = {{0, 10 * kMil, 4.2}};
    bare.groundBelow = 0;
    bare.conductors = {Trace(0, 10, 10, 1.4, 0, 0.5)};
    CrossSection wide = bare, reaching = bare;
    wide.conductors.push_back(Trace(-210, 10, 400, 1.4, -1, 0.5));
    wide.conductors.push_back(Trace(210, 10, 400, 1.4, -1, 0.5));
    reaching.conductors.push_back(Trace(-20, 10, 20, 1.4, -1, 0.5));
    reaching.conductors.push_back(Trace(20, 10, 20, 1.4, -1, 0.5));
    reaching.conductors[1].reachesLeft = true;
    reaching.conductors[2].reachesRight = true;
    const double alone = Solved(bare).line.zo, poured = Solved(wide).line.zo, reached = Solved(reaching).line.zo;
    EXPECT_LT(poured, alone - 3);
    EXPECT_NEAR(PercentOff(reached, poured), 0, 0.05);
}

// A mask raises Er effective; thinner over the copper it raises it less.
TEST(GeneralSection, SolderMaskThinnerOverCopper) {
    CrossSection s = SurfacePair();
    const double bare = Solved(s).pair.erOdd;
    s.mask = fieldsolver::Coating{1.0 * kMil, 3.5};
    const double even = Solved(s).pair.erOdd;
    s.mask->onCopper = 0.3 * kMil;
    const double thin = Solved(s).pair.erOdd;
    EXPECT_GT(thin, bare + 0.05);
    EXPECT_LT(thin, even - 0.01);
}

// A plane two layers away: layers beyond a plane are shielded and take no part.
TEST(GeneralSection, WhatLiesBeyondAPlaneTakesNoPart) {
    CrossSection s;
    s.layers = {{-10 * kMil, 0, 9.8}, {0, 4 * kMil, 3.5}, {4 * kMil, 10 * kMil, 4.4}};
    s.groundBelow = 0;
    s.conductors = {Trace(0, 10, 6, 1.4, 0, 0.5)};
    CrossSection without = s;
    without.layers.erase(without.layers.begin());
    EXPECT_NEAR(Solved(s).line.zo, Solved(without).line.zo, 1e-9);
}

// The default accuracy on the boundaries the exact anchors lack (thick and etched copper,
// interfaces, a mask, several lines): within 0.05 % of the finest panelling. Fails if a change
// lets the default drift.
TEST(GeneralSection, DefaultStaysWithinFiveHundredthsOfAPercentOfTheFinest) {
    CrossSection masked = SurfacePair();
    masked.mask = fieldsolver::Coating{1.0 * kMil, 3.5, 0, 0.5 * kMil};
    const CrossSection sections[] = {SurfacePair(), masked, CoreAndPrepreg(3.6, 4.4)};
    for (const CrossSection& s : sections) {
        fieldsolver::Options finest{fieldsolver::kHighestRefinement};
        finest.picture = false;
        const Solution coarse = Solved(s), fine = Solved(s, finest);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(PercentOff(coarse.capacitance[k], fine.capacitance[k]), 0, 0.05);
        EXPECT_NEAR(PercentOff(coarse.pair.zdiff, fine.pair.zdiff), 0, 0.05);
        EXPECT_NEAR(PercentOff(coarse.line.zo, fine.line.zo), 0, 0.05);
    }
}

struct RefusedCase {
    const char* name;
    std::function<void(CrossSection&)> spoil;
    const char* message;  // a part of the error
};

class RefusedGeneralSection : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedGeneralSection, NamesTheOffendingElement) {
    CrossSection section = SurfacePair();
    GetParam().spoil(section);
    const fieldsolver::Outcome outcome = Solve(section);
    EXPECT_FALSE(outcome.solution);
    EXPECT_NE(outcome.error.find(GetParam().message), std::string::npos) << outcome.error;
}

INSTANTIATE_TEST_SUITE_P(
    Sections, RefusedGeneralSection,
    ::testing::Values(
        RefusedCase{"top faces touching",
                    [](CrossSection& s) {
                        s.conductors[0].topFace = fieldsolver::TopFace{-9 * kMil, 3 * kMil};
                    },
                    "conductor 1 and conductor 2 overlap or touch"},
        RefusedCase{"line inside the plane", [](CrossSection& s) { s.conductors.push_back(Trace(30, -1, 5, 1.4, 2)); },
                    "conductor 3 touches the plane below"},
        RefusedCase{"pour below the plane", [](CrossSection& s) { s.conductors.push_back(Trace(30, -3, 5, 1.4, -1)); },
                    "conductor 3 reaches into the plane below"},
        RefusedCase{"top leaning too far",
                    [](CrossSection& s) {
                        s.conductors[1].topFace = fieldsolver::TopFace{2 * kMil, 30 * kMil};
                    },
                    "conductor 2 has a side wall that leans"},
        RefusedCase{"top face reversed",
                    [](CrossSection& s) {
                        s.conductors[0].topFace = fieldsolver::TopFace{-3 * kMil, -9 * kMil};
                    },
                    "conductor 1 has a top face whose right end"},
        RefusedCase{"top face not finite",
                    [](CrossSection& s) {
                        s.conductors[1].topFace = fieldsolver::TopFace{NAN, 9 * kMil};
                    },
                    "conductor 2 has a top face that is not at a finite place"},
        RefusedCase{"sheet with a top face",
                    [](CrossSection& s) { s.conductors[0].box.top = s.conductors[0].box.bottom; },
                    "conductor 1 has no thickness"},
        RefusedCase{"line reaching the side", [](CrossSection& s) { s.conductors[0].reachesLeft = true; },
                    "conductor 1 is a line"},
        RefusedCase{"line numbers with a gap", [](CrossSection& s) { s.conductors[1].signal = 2; },
                    "line 2 needs a line 1"},
        RefusedCase{"too many lines", [](CrossSection& s) { s.conductors[1].signal = fieldsolver::kMaxLines; },
                    "conductor 2 must be ground (-1) or a line"},
        RefusedCase{"loss tangent negative", [](CrossSection& s) { s.layers[0].lossTangent = -0.01; },
                    "layer 1: the loss tangent"},
        RefusedCase{"mask over copper not finite",
                    [](CrossSection& s) {
                        s.mask = fieldsolver::Coating{kMil, 3.5, 0, INFINITY};
                    },
                    "thickness over copper"}),
    testing_support::NameField{});

}  // namespace
