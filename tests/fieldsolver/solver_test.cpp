// The field solver against exact conformal-mapping anchors and converged references, its open
// boundaries, the physics a wrong permittivity map or mask would break, the potential picture,
// and the cross-sections it must refuse.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <boost/math/special_functions/ellint_1.hpp>
#include <gtest/gtest.h>

#include "fieldsolver/solver.hpp"
#include "support/case_names.hpp"

namespace {

using fieldsolver::CrossSection;
using fieldsolver::Solve;
using testing_support::PrintTo;

constexpr double kMil = 25.4e-6;
constexpr double kPi = 3.14159265358979323846;
// The impedance of free space, 1 / (eps0 c): the conformal-mapping formulas' "30 pi" is its
// quarter rounded to 120 pi / 4, 0.07 % high.
constexpr double kEta0 = 376.730313668;

// K(k) / K(k'), the conformal-mapping ratio of complete elliptic integrals.
double EllipticRatio(double k) { return boost::math::ellint_1(k) / boost::math::ellint_1(std::sqrt(1 - k * k)); }

double PercentOff(double value, double expected) { return 100 * (value / expected - 1); }

// A zero-thickness stripline (or pair, spacing > 0) centred between planes b apart; mils.
CrossSection CentredStrips(double width, double plane, double er, double spacing = 0) {
    CrossSection s;
    s.layers = {{0, plane * kMil, er}};
    s.groundBelow = 0;
    s.groundAbove = plane * kMil;
    const double y = plane / 2 * kMil;
    if (spacing == 0) {
        s.conductors = {{{-width / 2 * kMil, y, width / 2 * kMil, y}, 0}};
    } else {
        const double inner = spacing / 2 * kMil, outer = (spacing / 2 + width) * kMil;
        s.conductors = {{{-outer, y, -inner, y}, 0}, {{inner, y, outer, y}, 1}};
    }
    return s;
}

CrossSection Microstrip(double width, double height, double thickness, double er) {
    CrossSection s;
    s.layers = {{0, height * kMil, er}};
    s.groundBelow = 0;
    s.conductors = {{{-width / 2 * kMil, height * kMil, width / 2 * kMil, (height + thickness) * kMil}, 0}};
    return s;
}

struct AnchorCase {
    const char* name;
    double width, plane, er, spacing;
};

double StriplineExact(const AnchorCase& c) {
    return kEta0 / 4 / std::sqrt(c.er) * EllipticRatio(1 / std::cosh(kPi * c.width / (2 * c.plane)));
}

struct CoupledExact {
    double even, odd;
};

CoupledExact CoupledStriplineExact(const AnchorCase& c) {
    const double a = kPi * c.width / (2 * c.plane), b = kPi * (c.width + c.spacing) / (2 * c.plane);
    const double ke = std::tanh(a) * std::tanh(b), ko = std::tanh(a) / std::tanh(b);
    const double z = kEta0 / 4 / std::sqrt(c.er);
    return {z / EllipticRatio(ke), z / EllipticRatio(ko)};
}

class ZeroThicknessStripline : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(ZeroThicknessStripline, MeetsTheConformalMappingWithinAFiftiethOfAPercent) {
    const AnchorCase c = GetParam();
    const fieldsolver::Outcome outcome = Solve(CentredStrips(c.width, c.plane, c.er, c.spacing));
    ASSERT_TRUE(outcome.solution) << outcome.error;
    const fieldsolver::Solution& s = *outcome.solution;
    if (c.spacing == 0) {
        EXPECT_NEAR(PercentOff(s.line.zo, StriplineExact(c)), 0, 0.02);
    } else {
        const CoupledExact exact = CoupledStriplineExact(c);
        EXPECT_NEAR(PercentOff(s.pair.zeven, exact.even), 0, 0.02);
        EXPECT_NEAR(PercentOff(s.pair.zodd, exact.odd), 0, 0.02);
        EXPECT_NEAR(s.pair.zdiff, 2 * s.pair.zodd, 1e-9);
        EXPECT_NEAR(s.pair.zcommon, s.pair.zeven / 2, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Anchors, ZeroThicknessStripline,
                         ::testing::Values(AnchorCase{"single W 5 b 20 Er 4.6", 5, 20, 4.6, 0},
                                           AnchorCase{"single wide W 20 b 10 Er 1", 20, 10, 1, 0},
                                           AnchorCase{"single narrow W 1 b 20 Er 10", 1, 20, 10, 0},
                                           AnchorCase{"pair W 5 S 5 b 20 Er 4.6", 5, 20, 4.6, 5},
                                           AnchorCase{"tight pair W 10 S 2 b 15 Er 3", 10, 15, 3, 2}),
                         testing_support::NameField{});

// Coarse panels are further off the exact values than the default, which stays within a
// fiftieth of a percent of them however far it is refined (the extrapolation has removed the
// leading error); beyond the finest setting the solver refuses.
TEST(FieldSolver, ConvergesAsThePanelsAreRefined) {
    const AnchorCase single{"", 5, 20, 4.6, 0}, pair{"", 5, 20, 4.6, 5};
    const CoupledExact coupled = CoupledStriplineExact(pair);
    auto error = [&](int refinement) {
        const auto line = Solve(CentredStrips(5, 20, 4.6), {refinement});
        const auto modes = Solve(CentredStrips(5, 20, 4.6, 5), {refinement});
        EXPECT_TRUE(line.solution && modes.solution);
        if (!line.solution || !modes.solution) return double{INFINITY};
        return std::max({std::abs(PercentOff(line.solution->line.zo, StriplineExact(single))),
                         std::abs(PercentOff(modes.solution->pair.zeven, coupled.even)),
                         std::abs(PercentOff(modes.solution->pair.zodd, coupled.odd))});
    };
    const double coarsest = error(-2);
    EXPECT_GT(coarsest, 0.1);
    for (const int refinement : {-1, 0, 1, 2}) EXPECT_LT(error(refinement), 0.02) << "refinement " << refinement;
    EXPECT_FALSE(Solve(CentredStrips(5, 20, 4.6), {3}).solution);
}

// Converged references of an independent finite-difference solver (mils, Er 4.6), and of the
// graded-mesh finite-difference solver this one replaced, at its finest mesh (133 000 nodes for
// the line, 228 000 for the pair): a different method on the same geometry.
TEST(FieldSolver, MeetsConvergedReferencesWithinOnePercent) {
    const auto microstrip = Solve(Microstrip(5, 10, 2.1, 4.6));
    ASSERT_TRUE(microstrip.solution) << microstrip.error;
    EXPECT_NEAR(PercentOff(microstrip.solution->line.zo, 83.15), 0, 1);
    EXPECT_NEAR(PercentOff(microstrip.solution->line.zo, 83.459), 0, 0.1);
    CrossSection pair = Microstrip(10, 15, 2.1, 4.6);
    pair.conductors = {{{-12.5 * kMil, 15 * kMil, -2.5 * kMil, 17.1 * kMil}, 0},
                       {{2.5 * kMil, 15 * kMil, 12.5 * kMil, 17.1 * kMil}, 1}};
    const auto coupled = Solve(pair);
    ASSERT_TRUE(coupled.solution) << coupled.error;
    EXPECT_NEAR(PercentOff(coupled.solution->pair.zdiff, 93.844), 0, 0.1);

    CrossSection stripline;
    stripline.layers = {{0, 20.7 * kMil, 4.6}};
    stripline.groundBelow = 0;
    stripline.groundAbove = 20.7 * kMil;
    stripline.conductors = {{{-2.5 * kMil, 10 * kMil, 2.5 * kMil, 10.7 * kMil}, 0}};
    const auto centred = Solve(stripline);
    ASSERT_TRUE(centred.solution) << centred.error;
    EXPECT_NEAR(PercentOff(centred.solution->line.zo, 59.85), 0, 1);
}

// Doubling the distance to the open boundaries moves nothing that matters: a microstrip (field
// open above and at the sides) and a pair with no plane at all.
TEST(FieldSolver, OpenBoundariesDoNotBiasTheAnswer) {
    CrossSection stacked;
    stacked.layers = {{0, 15 * kMil, 4.6}};
    stacked.conductors = {{{-5 * kMil, 5 * kMil, 5 * kMil, 5.7 * kMil}, 0},
                          {{-5 * kMil, 10.7 * kMil, 5 * kMil, 11.4 * kMil}, 1}};
    fieldsolver::Options further;
    further.openBoundary = 80;  // twice the default
    const auto near = Solve(Microstrip(5, 10, 2.1, 4.6)), far = Solve(Microstrip(5, 10, 2.1, 4.6), further);
    ASSERT_TRUE(near.solution && far.solution);
    EXPECT_NEAR(PercentOff(far.solution->line.zo, near.solution->line.zo), 0, 0.1);
    const auto pairNear = Solve(stacked), pairFar = Solve(stacked, further);
    ASSERT_TRUE(pairNear.solution && pairFar.solution) << pairNear.error;
    EXPECT_NEAR(PercentOff(pairFar.solution->pair.zdiff, pairNear.solution->pair.zdiff), 0, 0.1);
}

// In one homogeneous dielectric every capacitance is Er times its vacuum value; a symmetric
// pair's matrix is symmetric with equal diagonals and a negative coupling (to the accuracy of
// the solution: collocation does not make the matrix symmetric by construction).
TEST(FieldSolver, HomogeneousDielectricScalesEveryCapacitance) {
    const auto pair = Solve(CentredStrips(5, 20, 4.6, 5));
    ASSERT_TRUE(pair.solution);
    const fieldsolver::Solution& s = *pair.solution;
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(s.capacitance[k] / s.vacuumCapacitance[k], 4.6, 1e-9);
    EXPECT_NEAR(s.capacitance[1], s.capacitance[2], 1e-4 * s.capacitance[0]);
    EXPECT_NEAR(s.capacitance[0], s.capacitance[3], 1e-9 * s.capacitance[0]);
    EXPECT_LT(s.capacitance[1], 0);
    EXPECT_NEAR(s.pair.erOdd, 4.6, 1e-9);
    EXPECT_NEAR(s.pair.erEven, 4.6, 1e-9);
    // The line constants agree among themselves: Zo = sqrt(L / C), delay = sqrt(L C).
    const auto line = Solve(Microstrip(5, 10, 2.1, 4.6));
    ASSERT_TRUE(line.solution);
    const fieldsolver::LineValues& l = line.solution->line;
    EXPECT_NEAR(std::sqrt(l.inductance / l.capacitance), l.zo, 1e-9 * l.zo);
    EXPECT_NEAR(std::sqrt(l.inductance * l.capacitance), l.delay, 1e-9 * l.delay);
    EXPECT_GT(l.erEffective, 1);
    EXPECT_LT(l.erEffective, 4.6);
}

// A solder mask raises Er effective and lowers Zo; a mask of Er 1 is air and changes nothing.
TEST(FieldSolver, SolderMaskCoatsTheSurfaceAndTheConductors) {
    const auto bare = Solve(Microstrip(5, 10, 2.1, 4.6));
    CrossSection masked = Microstrip(5, 10, 2.1, 4.6), air = masked;
    masked.mask = fieldsolver::Coating{1 * kMil, 3.5};
    air.mask = fieldsolver::Coating{1 * kMil, 1};
    const auto coated = Solve(masked), airy = Solve(air);
    ASSERT_TRUE(bare.solution && coated.solution && airy.solution) << coated.error;
    EXPECT_GT(coated.solution->line.erEffective, bare.solution->line.erEffective + 0.1);
    EXPECT_LT(coated.solution->line.zo, bare.solution->line.zo - 1);
    EXPECT_NEAR(PercentOff(airy.solution->line.zo, bare.solution->line.zo), 0, 0.05);
    // A thicker coat covers the conductor's sides and top as well as the surface: more again.
    masked.mask->thickness = 3 * kMil;
    const auto thick = Solve(masked);
    ASSERT_TRUE(thick.solution);
    EXPECT_GT(thick.solution->line.erEffective, coated.solution->line.erEffective);
}

// The picture: 1 V on the line, 0 V on the planes; a pair's odd mode from -1 V to +1 V.
TEST(FieldSolver, PicturesThePotentialOverTheCrossSection) {
    const auto line = Solve(CentredStrips(5, 20, 4.6));
    ASSERT_TRUE(line.solution);
    const fieldsolver::Field& f = line.solution->field;
    ASSERT_GT(f.columns, 10);
    ASSERT_GT(f.rows, 10);
    ASSERT_EQ(f.potential.size(), static_cast<std::size_t>(f.columns) * f.rows);
    EXPECT_DOUBLE_EQ(f.extent.bottom, 0);
    EXPECT_DOUBLE_EQ(f.extent.top, 20 * kMil);
    const auto [low, high] = std::minmax_element(f.potential.begin(), f.potential.end());
    EXPECT_GE(*low, 0);
    EXPECT_GT(*high, 0.9);
    EXPECT_LE(*high, 1.0f + 1e-6f);
    EXPECT_LT(f.potential.front(), 0.05);  // bottom left, beside the lower plane
    const std::size_t middle = static_cast<std::size_t>(f.rows / 2) * f.columns + f.columns / 2;
    EXPECT_GT(f.potential[middle], 0.8);  // at the strip

    const auto pair = Solve(CentredStrips(5, 20, 4.6, 5));
    ASSERT_TRUE(pair.solution);
    const auto [pairLow, pairHigh] =
        std::minmax_element(pair.solution->field.potential.begin(), pair.solution->field.potential.end());
    EXPECT_LT(*pairLow, -0.9);
    EXPECT_GT(*pairHigh, 0.9);
}

struct RefusedCase {
    const char* name;
    std::function<void(CrossSection&)> spoil;
    const char* message;  // a part of the error
};

class RefusedSection : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedSection, GivesAClearError) {
    CrossSection section = Microstrip(5, 10, 2.1, 4.6);
    GetParam().spoil(section);
    const fieldsolver::Outcome outcome = Solve(section);
    EXPECT_FALSE(outcome.solution);
    EXPECT_NE(outcome.error.find(GetParam().message), std::string::npos) << outcome.error;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedSection,
    ::testing::Values(
        RefusedCase{"zero width", [](CrossSection& s) { s.conductors[0].box.right = s.conductors[0].box.left; },
                    "wider than 0"},
        RefusedCase{"negative thickness", [](CrossSection& s) { s.conductors[0].box.top = 9 * kMil; },
                    "negative thickness"},
        RefusedCase{"not a number", [](CrossSection& s) { s.conductors[0].box.left = NAN; }, "finite"},
        RefusedCase{"infinite layer", [](CrossSection& s) { s.layers[0].top = INFINITY; }, "not finite"},
        RefusedCase{"Er below 1", [](CrossSection& s) { s.layers[0].er = 0.5; }, "Er"},
        RefusedCase{"overlapping layers",
                    [](CrossSection& s) {
                        s.layers.push_back({5 * kMil, 20 * kMil, 3});
                    },
                    "overlap"},
        RefusedCase{"overlapping lines",
                    [](CrossSection& s) {
                        s.conductors.push_back({{0, 11 * kMil, 5 * kMil, 13 * kMil}, 1});
                    },
                    "overlap or touch"},
        RefusedCase{"line on the plane", [](CrossSection& s) { s.conductors[0].box.bottom = 0; }, "plane below"},
        RefusedCase{"ground inside the plane",
                    [](CrossSection& s) {
                        s.conductors.push_back({{10 * kMil, -1 * kMil, 20 * kMil, 1 * kMil}, -1});
                    },
                    "reaches into the plane below"},
        RefusedCase{"planes crossed", [](CrossSection& s) { s.groundAbove = -1 * kMil; }, "plane above"},
        RefusedCase{"no line", [](CrossSection& s) { s.conductors[0].signal = -1; }, "no line 0"},
        RefusedCase{"unknown line", [](CrossSection& s) { s.conductors[0].signal = -2; }, "ground (-1) or a line"},
        RefusedCase{"line with no ground", [](CrossSection& s) { s.groundBelow.reset(); }, "ground conductor or plane"},
        RefusedCase{"mask with no layer",
                    [](CrossSection& s) {
                        s.layers.clear();
                        s.mask = fieldsolver::Coating{kMil, 3.5};
                    },
                    "layer to lie on"},
        RefusedCase{"negative mask",
                    [](CrossSection& s) {
                        s.mask = fieldsolver::Coating{-kMil, 3.5};
                    },
                    "mask thickness"},
        RefusedCase{"absurd proportions",
                    [](CrossSection& s) { s.conductors[0].box.right = s.conductors[0].box.left + 1e-11; },
                    "differ by more than"}),
    testing_support::NameField{});

// Hundreds of pours, each within the proportion check, need more panels than a dense solve can
// take in a moment: refused at once, before any equation is set up.
TEST(FieldSolver, RefusesMorePanelsThanItsCap) {
    CrossSection s = Microstrip(5, 10, 2.1, 4.6);
    for (int k = 0; k < 300; ++k)
        s.conductors.push_back({{(10 + 2 * k) * kMil, 10 * kMil, (11 + 2 * k) * kMil, 12.1 * kMil}, -1});
    const fieldsolver::Outcome outcome = Solve(s);
    EXPECT_FALSE(outcome.solution);
    EXPECT_NE(outcome.error.find("at most"), std::string::npos) << outcome.error;
}

TEST(FieldSolver, RefusesARefinementOutOfRange) {
    EXPECT_NE(Solve(Microstrip(5, 10, 2.1, 4.6), {-3}).error.find("refinement"), std::string::npos);
    fieldsolver::Options options;
    options.openBoundary = -1;
    EXPECT_NE(Solve(Microstrip(5, 10, 2.1, 4.6), options).error.find("open boundary"), std::string::npos);
}

}  // namespace
