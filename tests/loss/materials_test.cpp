#include "loss/materials.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using loss::Dielectric;
using loss::WidebandDebye;

TEST(WidebandDebye, ReproducesErAndDfAtItsAnchor) {
    const Dielectric materials[] = {{4.3, 0.02, 1e9}, {3.45, 0.004, 10e9}, {2.2, 0.0009, 10e9}, {3.0, 0.05, 1e6}};
    for (const Dielectric& d : materials) {
        const auto model = WidebandDebye::Fit(d);
        ASSERT_TRUE(model) << d.er;
        EXPECT_NEAR(model->Er(d.frequency), d.er, 1e-12 * d.er);
        EXPECT_NEAR(model->Df(d.frequency), d.df, 1e-12 * d.df);
        // Er falls and stays above its high-frequency value: a passive, causal material.
        EXPECT_GT(model->Er(d.frequency / 100), model->Er(d.frequency));
        EXPECT_GT(model->Er(d.frequency * 100), model->erInfinity());
    }
}

// Kramers-Kronig: eps'(w) - eps_inf = (2/pi) PV int_0^inf x eps''(x) / (x^2 - w^2) dx. The
// subtracted form (x eps''(x) - w eps''(w)) / (x^2 - w^2) has no pole, and is integrated in
// ln x on a grid that steps over x = w.
TEST(WidebandDebye, IsKramersKronigConsistent) {
    const auto model = WidebandDebye::Fit({4.0, 0.02, 1e9});
    ASSERT_TRUE(model);
    auto lossPart = [&](double f) { return -model->Permittivity(f).imag(); };
    for (double f : {1e6, 1e8, 1e9, 3e10}) {
        const double lo = std::log(1e-4), hi = std::log(1e17);
        const int steps = 400000;
        const double h = (hi - lo) / steps;
        double sum = 0;
        for (int k = 0; k < steps; ++k) {
            const double x = std::exp(lo + (k + 0.5) * h);
            sum += (x * lossPart(x) - f * lossPart(f)) / (x * x - f * f) * x * h;
        }
        const double fromLoss = model->erInfinity() + 2 / std::numbers::pi * sum;
        EXPECT_NEAR(fromLoss, model->Er(f), 1e-4) << f;
    }
}

TEST(WidebandDebye, RefusesWhatNoMaterialIs) {
    const Dielectric impossible[] = {{4, 1.0, 1e9},   {4, -0.01, 1e9},          {0.5, 0.01, 1e9},
                                     {4, 0.02, 0},    {4, 0.02, 1e9, 1e9, 1e3}, {3.0, 0.1, 1e6},
                                     {NAN, 0.02, 1e9}};
    for (const Dielectric& d : impossible) {
        std::string error;
        EXPECT_FALSE(WidebandDebye::Fit(d, &error)) << d.er << " " << d.df;
        EXPECT_FALSE(error.empty());
    }
}

TEST(Copper, ConductivityFallsWithTemperature) {
    loss::Copper copper;
    EXPECT_DOUBLE_EQ(copper.Conductivity(), 5.8e7);
    copper.temperature = 120;
    EXPECT_NEAR(copper.Conductivity(), 5.8e7 / 1.393, 1);
    copper.temperature = -300;  // below the line's zero of resistivity
    EXPECT_TRUE(std::isnan(copper.Conductivity()));
    // The skin depth of copper at 1 GHz: 2.09 um.
    EXPECT_NEAR(loss::SkinDepth(5.8e7, 1e9), 2.0898e-6, 1e-9);
}

}  // namespace
