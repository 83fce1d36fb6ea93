// A prepared model given new materials without a new static solve: it must say exactly what a
// fresh Prepare of the same section says, and decline where the static part would change.
#include "loss/loss_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "loss/loss_sections.hpp"

namespace {

using loss_test::kMil;

// Prepares a section and unwraps the model. A refusal is thrown with Prepare's reason, and gtest
// reports the throw as a failed test.
loss::LossModel Model(const fieldsolver::CrossSection& s, const loss::LossSetup& setup = {}) {
    loss::Prepared p = loss::Prepare(s, setup);
    if (!p.model) throw std::runtime_error(p.error);
    return std::move(*p.model);
}

// Two values of one quantity, relatively close (both NaN counts as equal).
void ExpectClose(double fresh, double refitted, const std::string& what) {
    // Equal NaNs count as a match here, because EXPECT_NEAR would fail on them.
    if (std::isnan(fresh)) {
        EXPECT_TRUE(std::isnan(refitted)) << what;
        return;
    }
    // The 1e-300 floor means a fresh zero, such as the dielectric loss in the lossless case,
    // demands a refitted value that is zero too.
    EXPECT_NEAR(refitted, fresh, 1e-9 * std::abs(fresh) + 1e-300) << what;
}

void ExpectSameMode(const loss::ModeValues& fresh, const loss::ModeValues& refitted, const std::string& what) {
    // Messages name entries by index: 0 to 3 are r, l, g and c, 4 and 5 are the impedance's parts,
    // 10 is alphaTotal and 11 is dbForLength.
    const std::pair<double, double> values[] = {{fresh.r, refitted.r},
                                                {fresh.l, refitted.l},
                                                {fresh.g, refitted.g},
                                                {fresh.c, refitted.c},
                                                {fresh.zo.real(), refitted.zo.real()},
                                                {fresh.zo.imag(), refitted.zo.imag()},
                                                {fresh.erEffective, refitted.erEffective},
                                                {fresh.alphaConductor, refitted.alphaConductor},
                                                {fresh.alphaRoughness, refitted.alphaRoughness},
                                                {fresh.alphaDielectric, refitted.alphaDielectric},
                                                {fresh.alphaTotal, refitted.alphaTotal},
                                                {fresh.dbForLength, refitted.dbForLength}};
    for (std::size_t k = 0; k < std::size(values); ++k)
        ExpectClose(values[k].first, values[k].second, what + " value " + std::to_string(k));
}

void ExpectSameModel(const loss::LossModel& fresh, const loss::LossModel& refitted, const std::string& what) {
    // An ASSERT here ends only this helper, not the calling test.
    ASSERT_EQ(fresh.dcResistance().size(), refitted.dcResistance().size());
    for (std::size_t k = 0; k < fresh.dcResistance().size(); ++k)
        ExpectClose(fresh.dcResistance()[k], refitted.dcResistance()[k], what + " Rdc");
    // Five frequencies from 1 MHz to 50 GHz. At each one the full RLGC matrices are compared entry
    // by entry, then each line's mode values.
    for (double f : {1e6, 1e8, 3e9, 14e9, 50e9}) {
        const loss::FrequencyPoint a = fresh.At(f), b = refitted.At(f);
        const std::string at = what + " at " + std::to_string(f);
        for (std::size_t e = 0; e < a.rlgc.r.size(); ++e) {
            ExpectClose(a.rlgc.r[e], b.rlgc.r[e], at + " R");
            ExpectClose(a.rlgc.l[e], b.rlgc.l[e], at + " L");
            ExpectClose(a.rlgc.g[e], b.rlgc.g[e], at + " G");
            ExpectClose(a.rlgc.c[e], b.rlgc.c[e], at + " C");
        }
        ASSERT_EQ(a.lines.size(), b.lines.size());
        for (std::size_t k = 0; k < a.lines.size(); ++k) ExpectSameMode(a.lines[k], b.lines[k], at + " line");
        // Both models must agree on having a differential mode. The common mode is checked only
        // when the fresh model has one.
        ASSERT_EQ(a.differential.has_value(), b.differential.has_value());
        if (a.differential) ExpectSameMode(*a.differential, *b.differential, at + " differential");
        if (a.common) ExpectSameMode(*a.common, *b.common, at + " common");
    }
}

// One material setting: a Df for every layer and the mask, one roughness model for every surface,
// and a copper temperature. The anchor and length default to 1 GHz and one inch in metres.
struct MaterialsCase {
    const char* name;
    double df;
    loss::RoughnessModel roughness;
    double temperature;
    double anchor = 1e9;
    double length = loss::kMetresPerInch;
};

// Df, roughness model and copper temperature over a microstrip with a two-material stack (a
// core and a mask of their own Er) and an ungrounded pair: the refitted model is a fresh one.
TEST(WithMaterials, EqualsAFreshPrepare) {
    fieldsolver::CrossSection microstrip = loss_test::Microstrip(5 * kMil, 4 * kMil, 1.4 * kMil, 4.2, 0.02);
    // A mask with its own Er and Df over the microstrip.
    microstrip.mask = fieldsolver::Coating{0.8 * kMil, 3.5, 0.03};
    fieldsolver::CrossSection stacked = loss_test::StriplinePair(5 * kMil, 6 * kMil, 20 * kMil, 1.2 * kMil, 3.8, 0.01);
    // Two layers of different Er, split at 9 mil.
    stacked.layers = {{0, 9 * kMil, 3.8, 0.01}, {9 * kMil, 20 * kMil, 3.4, 0.004}};
    fieldsolver::CrossSection floating = loss_test::StriplinePair(5 * kMil, 5 * kMil, 20 * kMil, 1.4 * kMil, 4, 0.02);
    // No ground planes. A single layer spanning -200 to 200 mil holds the pair.
    floating.groundBelow.reset();
    floating.groundAbove.reset();
    floating.layers = {{-200 * kMil, 200 * kMil, 4, 0.02}};

    // The last case also moves the anchor to 10 GHz and the length to 0.3 m.
    const MaterialsCase cases[] = {
        {"lossless", 0, loss::RoughnessModel::None, 20},
        {"low-loss, rough", 0.002, loss::RoughnessModel::HammerstadJensen, 20},
        {"hot, Huray", 0.02, loss::RoughnessModel::Huray, 85},
        {"cold, Groisse", 0.035, loss::RoughnessModel::Groisse, -40},
        {"anchored elsewhere, longer", 0.01, loss::RoughnessModel::HammerstadJensen, 20, 10e9, 0.3},
    };
    for (const fieldsolver::CrossSection& section : {microstrip, stacked, floating}) {
        // One base model per section serves all five cases, and each case is refitted from it.
        const loss::LossModel base = Model(section);
        for (const MaterialsCase& c : cases) {
            loss::LossSetup setup;
            setup.copper.temperature = c.temperature;
            setup.anchorFrequency = c.anchor;
            setup.length = c.length;
            // Each layer and the mask keep the section's Er and take the case's Df at the case's
            // anchor. The Er at the anchor is therefore unchanged, so no new static solve is
            // called for.
            for (const fieldsolver::Layer& layer : section.layers)
                setup.layers.push_back(loss::Dielectric{layer.er, c.df, c.anchor});
            if (section.mask) setup.mask = loss::Dielectric{section.mask->er, c.df, c.anchor};
            // Huray takes an Rz of 6 um at the foot and the other models 1 um. The top and sides
            // get an Rq of 0.4 um, and both planes get 1 um.
            const double height = c.roughness == loss::RoughnessModel::Huray ? 6e-6 : 1e-6;
            setup.roughness.foot = loss::RoughnessFromRz(c.roughness, height);
            setup.roughness.top = setup.roughness.sides = loss::RoughnessFromRq(c.roughness, 0.4e-6);
            setup.roughness.planeBelow = setup.roughness.planeAbove = loss::RoughnessFromRq(c.roughness, 1e-6);

            // An empty optional means declined, and a Prepared without a model means refused. Both
            // are failures here.
            const std::optional<loss::Prepared> refitted = base.WithMaterials(setup);
            ASSERT_TRUE(refitted) << c.name;
            ASSERT_TRUE(refitted->model) << c.name << ": " << refitted->error;
            // The reference is a fresh Prepare of the same section with the same setup.
            ExpectSameModel(Model(section, setup), *refitted->model, c.name);
        }
    }
}

// Where the static part would change it declines (the caller prepares again); a setup Prepare
// refuses it refuses with Prepare's reason, without a solve.
TEST(WithMaterials, DeclinesWhatNeedsASolveAndRefusesLikePrepare) {
    const fieldsolver::CrossSection core = [] {
        fieldsolver::CrossSection s = loss_test::Stripline(6 * kMil, 20 * kMil, 1.4 * kMil, 4, 0.02);
        // Both layers hold one material, Er 4 and Df 0.02, and the setups below are measured
        // against it.
        s.layers = {{0, 9 * kMil, 4, 0.02}, {9 * kMil, 20 * kMil, 4, 0.02}};  // one material in two layers
        return s;
    }();
    const loss::LossModel base = Model(core);

    loss::LossSetup otherEr, split, elsewhere, finer;
    // Er 4.1 differs from the 4 that was solved.
    otherEr.layers = {loss::Dielectric{4.1, 0.02}, loss::Dielectric{4.1, 0.02}};
    split.layers = {loss::Dielectric{4, 0.02}, loss::Dielectric{4, 0.01}};  // the layers part ways
    // Given at 10 GHz, its Er at the 1 GHz anchor depends on its Df: another static Er.
    elsewhere.layers = {loss::Dielectric{4, 0.02, 10e9}, loss::Dielectric{4, 0.02, 10e9}};
    // Refinement is a setting of the static solve, so changing it calls for a new one.
    finer.refinement = 1;
    for (const loss::LossSetup* declined : {&otherEr, &split, &elsewhere, &finer})
        EXPECT_FALSE(base.WithMaterials(*declined));

    // Each setup is one that Prepare refuses: a Df of 1, a roughness Rq of 2 mil, zero length, and
    // copper below the temperature where its conductivity turns NaN.
    loss::LossSetup lossy, tall, shortLine, cold;
    lossy.layers = {loss::Dielectric{4, 1.0}, loss::Dielectric{4, 1.0}};
    tall.roughness.top = loss::RoughnessFromRq(loss::RoughnessModel::HammerstadJensen, 2 * kMil);
    shortLine.length = 0;
    cold.copper.temperature = -300;
    for (const loss::LossSetup* refused : {&lossy, &tall, &shortLine, &cold}) {
        const std::optional<loss::Prepared> p = base.WithMaterials(*refused);
        ASSERT_TRUE(p);
        EXPECT_FALSE(p->model);
        // The refusal must carry Prepare's reason word for word.
        EXPECT_EQ(p->error, loss::Prepare(core, *refused).error);
    }
}

}  // namespace
