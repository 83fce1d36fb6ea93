#include "loss/roughness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using loss::RoughnessModel;

TEST(Roughness, FactorsRunFromOneToTheirModelsLimit) {
    // Huray's cannonball stack: 14 spheres on a tile of (6r)^2, each absorbing 3/2 of its area's
    // share in the limit of a thin skin.
    const double hurayLimit = 1 + 1.5 * 14 * 4 * std::numbers::pi / 36;
    struct Case {
        loss::Roughness r;
        double limit;
    };
    const Case cases[] = {{loss::RoughnessFromRq(RoughnessModel::HammerstadJensen, 1e-6), 2},
                          {loss::RoughnessFromRq(RoughnessModel::Groisse, 1e-6), 2},
                          {loss::RoughnessFromRz(RoughnessModel::Huray, 5e-6), hurayLimit}};
    for (const Case& c : cases) {
        const char* name = loss::RoughnessModelName(c.r.model);
        EXPECT_NEAR(loss::RoughnessFactor(c.r, 1e-2), 1, 1e-3) << name;         // skin far deeper than the teeth
        EXPECT_NEAR(loss::RoughnessFactor(c.r, 1e-10), c.limit, 1e-3) << name;  // skin far thinner
        double previous = 1;
        for (double delta = 1e-4; delta > 1e-9; delta /= 2) {  // rises as the frequency does
            const double k = loss::RoughnessFactor(c.r, delta);
            EXPECT_GE(k, previous) << name << " " << delta;
            previous = k;
        }
    }
    EXPECT_EQ(loss::RoughnessFactor({}, 1e-7), 1);
    EXPECT_EQ(loss::RoughnessFactor(loss::RoughnessFromRq(RoughnessModel::HammerstadJensen, 0), 1e-7), 1);
    // Hammerstad-Jensen's own anchor: roughness equal to the skin depth gives 1 + (2/pi) atan 1.4.
    EXPECT_NEAR(loss::RoughnessFactor(loss::RoughnessFromRq(RoughnessModel::HammerstadJensen, 1e-6), 1e-6),
                1 + 2 / std::numbers::pi * std::atan(1.4), 1e-12);
}

TEST(Roughness, ModelNamesReadBackAndBadHeightsAreRefused) {
    for (RoughnessModel m :
         {RoughnessModel::None, RoughnessModel::HammerstadJensen, RoughnessModel::Huray, RoughnessModel::Groisse}) {
        RoughnessModel read{};
        ASSERT_TRUE(loss::ParseRoughnessModel(loss::RoughnessModelName(m), &read));
        EXPECT_EQ(read, m);
    }
    RoughnessModel unused{};
    EXPECT_FALSE(loss::ParseRoughnessModel("sandpaper", &unused));
    EXPECT_FALSE(loss::CheckRoughness(loss::RoughnessFromRq(RoughnessModel::Groisse, -1e-6)).empty());
    EXPECT_FALSE(loss::CheckRoughness(loss::RoughnessFromRz(RoughnessModel::Huray, NAN)).empty());
    EXPECT_TRUE(loss::CheckRoughness(loss::RoughnessFromRz(RoughnessModel::Huray, 3e-6)).empty());
}

}  // namespace
