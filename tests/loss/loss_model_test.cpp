// RLGC(f) and loss of field-solved cross-sections against answers that do not depend on how we
// compute them: exact limits, a textbook example, and the closed forms' independent method.
#include "loss/loss_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "loss/closed_form_loss.hpp"
#include "loss/loss_sections.hpp"

namespace {

using loss_test::kMil;
constexpr double kC = 299792458.0;
constexpr double kEta0 = 376.730313668;

loss::LossModel Model(const fieldsolver::CrossSection& s, loss::LossSetup setup = {}) {
    loss::Prepared p = loss::Prepare(s, setup);
    EXPECT_TRUE(p.model) << p.error;
    if (!p.model) throw std::runtime_error(p.error);
    return std::move(*p.model);
}

// Filling factor 1: G/wC = Df whatever the shape, and alpha_d = pi f sqrt(Er) Df / c, Er and Df
// the material's at that frequency. Perfect copper keeps the internal inductance out of it.
TEST(LossModel, HomogeneousStriplineDielectricLossIsExact) {
    fieldsolver::CrossSection twoResins = loss_test::Stripline(6 * kMil, 20 * kMil, 1.2 * kMil, 3.7, 0.008);
    twoResins.layers = {{0, 9 * kMil, 3.7, 0.008}, {9 * kMil, 20 * kMil, 3.7, 0.008}};  // core and prepreg alike
    twoResins.conductors[0].topFace = fieldsolver::TopFace{-2.4 * kMil, 2.4 * kMil};
    for (const fieldsolver::CrossSection& s :
         {loss_test::Stripline(6 * kMil, 20 * kMil, 1.2 * kMil, 3.7, 0.008), twoResins}) {
        loss::LossSetup setup;
        setup.copper.conductivity = 1e30;
        const loss::LossModel model = Model(s, setup);
        const auto material = loss::WidebandDebye::Fit({3.7, 0.008, setup.anchorFrequency});
        for (double f : {1e7, 1e9, 2.8e10}) {
            const loss::ModeValues m = model.At(f).lines[0];
            const double exact = std::numbers::pi * f * std::sqrt(material->Er(f)) * material->Df(f) / kC;
            EXPECT_NEAR(m.alphaDielectric, exact, 1e-6 * exact) << f;
            EXPECT_NEAR(m.erEffective, material->Er(f), 1e-4) << f;  // C / C0 of the static solve
        }
    }
}

// DC: rho / area of the copper as etched; the skin effect sets in smoothly and ends in R ~ sqrt f.
TEST(LossModel, ResistanceRunsFromCopperAreaToSkinEffect) {
    fieldsolver::CrossSection s = loss_test::Microstrip(8 * kMil, 5 * kMil, 1.4 * kMil, 4.2, 0.02);
    s.conductors[0].topFace = fieldsolver::TopFace{-3 * kMil, 3 * kMil};  // etched: 6 mil top, 8 mil foot
    const loss::LossModel model = Model(s);
    const double area = 0.5 * (8 + 6) * 1.4 * kMil * kMil;
    EXPECT_NEAR(model.dcResistance()[0], 1 / (5.8e7 * area), 1e-12);
    EXPECT_NEAR(model.At(1e3).rlgc.r[0], model.dcResistance()[0], 1e-4 * model.dcResistance()[0]);
    const double r10 = model.At(10e9).rlgc.r[0], r40 = model.At(40e9).rlgc.r[0];
    EXPECT_NEAR(r40 / r10, 2, 0.01);
    // The internal inductance goes with R: wLi = R in the skin regime (a good conductor's surface
    // impedance is (1 + j) Rs), a constant at DC.
    const loss::FrequencyPoint skin = model.At(40e9);
    EXPECT_NEAR(2 * std::numbers::pi * 40e9 * (skin.rlgc.l[0] - model.externalInductance()[0]), skin.rlgc.r[0],
                1e-3 * r40);
    const double li100 = model.At(100).rlgc.l[0] - model.externalInductance()[0];
    EXPECT_NEAR(model.At(10).rlgc.l[0] - model.externalInductance()[0], li100, 1e-3 * li100);
    double previous = 0;
    for (double f = 1e3; f < 1e11; f *= 1.5) {
        const loss::FrequencyPoint p = model.At(f);
        EXPECT_GT(p.rlgc.r[0], previous) << f;
        EXPECT_GE(p.rlgc.l[0], model.externalInductance()[0]) << f;
        previous = p.rlgc.r[0];
    }
}

// A stripline much wider than its planes' spacing is two parallel-plate lines: alpha_c -> Rs /
// (eta h), h the gap between strip and plane; the fringing excess falls as 1/W.
TEST(LossModel, WideStriplineConductorLossTendsToParallelPlates) {
    const double b = 20 * kMil, t = 0.5 * kMil, f = 10e9;
    const double rs = 1 / (5.8e7 * loss::SkinDepth(5.8e7, f)), h = (b - t) / 2;
    double previousExcess = 1;
    for (double ratio : {5.0, 10.0, 20.0, 40.0}) {
        const loss::LossModel model = Model(loss_test::Stripline(ratio * b, b, t, 1, 0));
        const double excess = model.At(f).lines[0].alphaConductor / (rs / (kEta0 * h)) - 1;
        EXPECT_GT(excess, 0) << ratio;
        EXPECT_NEAR(excess / previousExcess, ratio == 5 ? excess : 0.5, 0.03) << ratio;
        previousExcess = excess;
    }
    EXPECT_LT(previousExcess, 0.02);
}

// The skin-effect resistance converges as the panels are refined; the default is within 0.5 % of
// the finest.
TEST(LossModel, ResistanceConvergesWithRefinement) {
    const fieldsolver::CrossSection s = loss_test::Stripline(8 * kMil, 24 * kMil, 1.4 * kMil, 4, 0.02);
    std::vector<double> r;
    for (int refinement = -2; refinement <= 2; ++refinement) {
        loss::LossSetup setup;
        setup.refinement = refinement;
        r.push_back(Model(s, setup).At(5e9).rlgc.r[0]);
    }
    for (std::size_t k = 1; k + 1 < r.size(); ++k)
        EXPECT_LT(std::abs(r[k + 1] - r[k]), 0.7 * std::abs(r[k] - r[k - 1])) << k;
    EXPECT_NEAR(r[2], r[4], 0.005 * r[4]);
}

// Pozar, Microwave Engineering (4th ed.), Example 3.5: a 50-ohm copper stripline, b = 3.2 mm,
// Er 2.2, tan 0.001, t = 0.01 mm, W = 2.66 mm, at 10 GHz: alpha_d = 0.155 Np/m, alpha_c =
// 0.122 Np/m (Wheeler's incremental inductance in closed form).
TEST(LossModel, StriplineAgreesWithThePublishedExample) {
    const double b = 3.2e-3, t = 0.01e-3, w = 2.66e-3;
    loss::LossSetup setup;
    setup.copper.conductivity = 5.813e7;
    setup.anchorFrequency = 10e9;
    const loss::ModeValues m = Model(loss_test::Stripline(w, b, t, 2.2, 0.001), setup).At(10e9).lines[0];
    EXPECT_NEAR(std::sqrt(m.l / m.c), 50, 0.6);
    EXPECT_NEAR(m.alphaDielectric, 0.155, 0.0005);
    EXPECT_NEAR(m.alphaConductor, 0.122, 0.03 * 0.122);  // the field: 0.1187, 2.7 % below
}

// A 50-ohm microstrip published with another 2-D solver's RLGC (si-list, 1999:
// http://www.qsl.net/wb6tpu/si-list2/pre99/1437.html): W 6 mils, 1/2 oz (0.7 mil) copper, FR-4
// Er 4.7, tan 0.018, H 3.415 mils, at 3 GHz, per inch: R 2.1234 ohms (signal and plane), L
// 7.8405 nH, C 3.136 pF, G 911.52 uS, 0.3827 dB. Its static solution puts Zo 2.5 % above ours
// (ours agrees with exact solutions to 0.01 %), which moves L, C and G by as much; R, where the
// skin-effect method is compared, agrees to 1.2 %.
TEST(LossModel, MicrostripAgreesWithAPublishedSolution) {
    fieldsolver::CrossSection s = loss_test::Microstrip(6 * kMil, 3.415 * kMil, 0.7 * kMil, 4.7, 0.018);
    loss::LossSetup setup;
    setup.anchorFrequency = 3e9;
    const loss::ModeValues m = Model(s, setup).At(3e9).lines[0];
    const double inch = loss::kMetresPerInch;
    EXPECT_NEAR(m.r * inch, 2.1234, 0.02 * 2.1234);
    EXPECT_NEAR(m.l * inch, 7.8405e-9, 0.04 * 7.8405e-9);
    EXPECT_NEAR(m.c * inch, 3.136e-12, 0.04 * 3.136e-12);
    EXPECT_NEAR(m.g * inch, 911.52e-6, 0.06 * 911.52e-6);
    EXPECT_NEAR(m.dbPerInch, 0.3827, 0.04 * 0.3827);
}

// A 50-ohm microstrip and stripline on FR-4 against the closed forms (Hammerstad-Jensen with
// Wheeler's rule; the textbook stripline rule), fed the field's Zo and Er effective.
TEST(LossModel, FiftyOhmLinesAgreeWithTheClosedForms) {
    const double f = 5e9, rs = 1 / (5.8e7 * loss::SkinDepth(5.8e7, f));
    {
        const double w = 10 * kMil, h = 5.5 * kMil, t = 1.4 * kMil;
        const loss::ModeValues m = Model(loss_test::Microstrip(w, h, t, 4, 0.02)).At(f).lines[0];
        const double zo = std::sqrt(m.l / m.c);
        EXPECT_NEAR(zo, 51, 1);
        const loss::MicrostripGeometry g{w, h, t, 4, zo, m.erEffective};
        EXPECT_NEAR(m.alphaConductor, loss::MicrostripConductorLoss(g, rs), 0.015 * m.alphaConductor);
        // The filling-factor formula treats C as linear in Er; the field's exact share is 2-3 % less.
        EXPECT_NEAR(m.alphaDielectric, loss::MicrostripDielectricLoss(g, f, 0.02), 0.04 * m.alphaDielectric);
    }
    {
        const double w = 8 * kMil, b = 24 * kMil, t = 1.4 * kMil;
        const loss::ModeValues m = Model(loss_test::Stripline(w, b, t, 4, 0.02)).At(f).lines[0];
        const double zo = std::sqrt(m.l / m.c);
        EXPECT_NEAR(zo, 54, 1);
        EXPECT_NEAR(m.alphaConductor, loss::StriplineConductorLoss({w, b, t, 4, zo}, rs), 0.02 * m.alphaConductor);
    }
}

// Roughness adds to the smooth conductor loss, up to doubling it (Hammerstad-Jensen's limit) on
// every surface, nothing at low frequency. A plane's own roughness counts for its share of the
// current: under a strip 30 times wider than the planes' spacing, nearly a parallel plate's quarter.
TEST(LossModel, RoughnessPartGrowsToItsModelsLimit) {
    const fieldsolver::CrossSection s = loss_test::Stripline(6 * kMil, 20 * kMil, 1.4 * kMil, 4, 0.02);
    loss::LossSetup setup;
    const loss::Roughness rough = loss::RoughnessFromRq(loss::RoughnessModel::HammerstadJensen, 2e-6);
    setup.roughness = {rough, rough, rough, rough, rough};
    const loss::LossModel all = Model(s, setup);
    const loss::ModeValues high = all.At(100e9).lines[0], low = all.At(1e6).lines[0];
    EXPECT_NEAR(high.alphaRoughness / high.alphaConductor, 1, 0.02);
    EXPECT_LT(low.alphaRoughness, 1e-3 * low.alphaConductor);
    setup.roughness = {};
    setup.roughness.planeBelow = rough;
    const loss::ModeValues plane =
        Model(loss_test::Stripline(600 * kMil, 20 * kMil, 1.4 * kMil, 4, 0.02), setup).At(100e9).lines[0];
    EXPECT_GT(plane.alphaRoughness, 0.23 * plane.alphaConductor);
    EXPECT_LT(plane.alphaRoughness, 0.25 * plane.alphaConductor);
}

// A symmetric pair: R and L matrices symmetric, equal self terms; the differential mode's static
// impedance is twice the odd mode's and its dielectric loss exact in a homogeneous medium.
TEST(LossModel, SymmetricPairHasConsistentModes) {
    const loss::LossModel model = Model(loss_test::StriplinePair(5 * kMil, 5 * kMil, 20 * kMil, 1.2 * kMil, 3.8, 0.01));
    const loss::FrequencyPoint p = model.At(10e9);
    ASSERT_EQ(p.rlgc.lines, 2);
    for (const std::vector<double>* m : {&p.rlgc.r, &p.rlgc.l, &p.rlgc.g, &p.rlgc.c}) {
        EXPECT_NEAR((*m)[1], (*m)[2], 1e-3 * std::abs((*m)[1]));
        EXPECT_NEAR((*m)[0], (*m)[3], 1e-6 * (*m)[0]);
    }
    ASSERT_TRUE(p.differential && p.common);
    EXPECT_GT(p.differential->alphaConductor, p.lines[0].alphaConductor);  // the lines' proximity crowds the current
    EXPECT_NEAR(p.differential->zo.real(), 2 * std::sqrt((p.rlgc.l[0] - p.rlgc.l[1]) / (p.rlgc.c[0] - p.rlgc.c[1])),
                0.01 * p.differential->zo.real());
    const auto material = loss::WidebandDebye::Fit({3.8, 0.01, 1e9});
    const double exact = std::numbers::pi * 10e9 * std::sqrt(material->Er(10e9)) * material->Df(10e9) / kC;
    EXPECT_NEAR(p.differential->alphaDielectric / exact, 1, 0.01);  // the internal inductance's share
}

// With nothing grounded a pair's differential current returns on the other line: its loss is the
// same as with planes far away (which the differential field hardly reaches), while the single
// lines and the common mode have no return and no value.
TEST(LossModel, UngroundedPairHasOnlyItsDifferentialMode) {
    fieldsolver::CrossSection floating = loss_test::StriplinePair(5 * kMil, 5 * kMil, 400 * kMil, 1.4 * kMil, 4, 0.02);
    const loss::FrequencyPoint shielded = Model(floating).At(5e9);
    floating.groundBelow.reset();
    floating.groundAbove.reset();
    floating.layers = {{-1000 * kMil, 1000 * kMil, 4, 0.02}};
    const loss::LossModel model = Model(floating);
    EXPECT_FALSE(model.hasReturn());
    const loss::FrequencyPoint open = model.At(5e9);
    EXPECT_NEAR(open.differential->alphaConductor, shielded.differential->alphaConductor,
                0.01 * shielded.differential->alphaConductor);
    EXPECT_NEAR(open.differential->zo.real(), shielded.differential->zo.real(),
                0.01 * shielded.differential->zo.real());
    EXPECT_TRUE(std::isnan(open.lines[0].alphaTotal));
    EXPECT_TRUE(std::isnan(open.common->alphaTotal));
    EXPECT_TRUE(std::isnan(loss::LengthForBudget(model, {}, 10, 1e9)));
    EXPECT_GT(loss::LengthForBudget(model, {loss::ModeChoice::Kind::Differential}, 10, 1e9), 0);
}

TEST(LossModel, RefusesWhatItCannotModel) {
    fieldsolver::CrossSection sheet = loss_test::Stripline(6 * kMil, 20 * kMil, 0, 4, 0.02);
    fieldsolver::CrossSection noReturn = loss_test::Microstrip(6 * kMil, 5 * kMil, 1.4 * kMil, 4, 0.02);
    noReturn.groundBelow.reset();  // a single line: nothing to return through
    fieldsolver::CrossSection lossy = loss_test::Stripline(6 * kMil, 20 * kMil, 1.4 * kMil, 4, 1.0);
    const fieldsolver::CrossSection good = loss_test::Stripline(6 * kMil, 20 * kMil, 1.4 * kMil, 4, 0.02);
    loss::LossSetup tall, negative, cold, misfit;
    tall.roughness.foot = loss::RoughnessFromRz(loss::RoughnessModel::Huray, 2 * kMil);
    negative.length = -0.1;
    cold.copper.temperature = NAN;
    misfit.layers = {loss::Dielectric{}, loss::Dielectric{}};
    const std::pair<fieldsolver::CrossSection, loss::LossSetup> cases[] = {
        {sheet, {}}, {noReturn, {}}, {lossy, {}}, {good, tall}, {good, negative}, {good, cold}, {good, misfit}};
    for (const auto& [section, setup] : cases) {
        const loss::Prepared p = loss::Prepare(section, setup);
        EXPECT_FALSE(p.model);
        EXPECT_FALSE(p.error.empty());
    }
    const loss::LossModel model = Model(good);
    const loss::FrequencyPoint none = model.At(0);
    EXPECT_TRUE(std::isnan(none.lines[0].dbPerMetre));
}

TEST(LossModel, BudgetsInvertTheLoss) {
    const loss::LossModel model = Model(loss_test::Stripline(6 * kMil, 20 * kMil, 1.4 * kMil, 4, 0.02));
    const loss::ModeChoice line;
    const double length = loss::LengthForBudget(model, line, 10, 14e9);
    EXPECT_NEAR(model.At(14e9).lines[0].dbPerMetre * length, 10, 1e-9);
    const double f = loss::FrequencyForBudget(model, line, 10, length);
    EXPECT_NEAR(f, 14e9, 1e-6 * 14e9);
    std::string error;
    EXPECT_TRUE(std::isnan(loss::FrequencyForBudget(model, line, 1000, 0.01, 1e6, 1e10, &error)));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::isnan(loss::LengthForBudget(model, {loss::ModeChoice::Kind::Differential}, 10, 1e9, &error)));
    EXPECT_TRUE(std::isnan(loss::LengthForBudget(model, line, -1, 1e9)));
}

}  // namespace
