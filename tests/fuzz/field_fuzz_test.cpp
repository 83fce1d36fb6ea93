#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "design/field_check.hpp"
#include "design/structures.hpp"

namespace {

// Degenerate cross-sections through the field check, as the designer and the CLI reach it: zero,
// negative, tiny, huge and non-finite sizes, conductors that touch or overlap (no spacing or gap,
// a second height below the first, copper thicker than its dielectric), huge aspect ratios and a
// mask of any thickness. Each gives either rows of finite, positive field values or a clear
// error of one line, in bounded time; never a crash or a hang.

// The CI slice, or a long run: KALVEX_FIELD_FUZZ_SCALE=50 runs fifty times as many.
int Runs(int slice) {
    const char* scale = std::getenv("KALVEX_FIELD_FUZZ_SCALE");
    return slice * (scale ? std::max(1, std::atoi(scale)) : 1);
}

double DegenerateSize(std::mt19937& random, double typical) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    switch (random() % 12) {
        case 0: return 0;
        case 1: return -typical;
        case 2: return typical * 1e-9;
        case 3: return typical * 1e6;
        case 4: return typical * 1e12;
        case 5: return std::numeric_limits<double>::quiet_NaN();
        case 6: return random() % 2 ? kInf : -kInf;
        case 7: return std::numeric_limits<double>::denorm_min();
        case 8: return std::numeric_limits<double>::max();
        default: return typical * std::pow(10.0, static_cast<double>(random() % 7) - 3);  // 1/1000 to 1000 times
    }
}

TEST(FieldFuzz, DegenerateGeometriesGiveResultsOrAClearError) {
    std::mt19937 random(2141);
    std::mt19937 sectionRandom(2152);
    std::vector<const design::StructureInfo*> structures;
    for (const design::StructureInfo& structure : design::Structures())
        if (structure.family != design::Family::Current) structures.push_back(&structure);
    int refused = 0;
    const int runs = Runs(40);
    for (int run = 0; run < runs; ++run) {
        const design::StructureInfo& structure = *structures[random() % structures.size()];
        const calc::UnitSystem units = random() % 2 ? calc::UnitSystem::Metric : calc::UnitSystem::Imperial;
        design::Inputs inputs(structure, units);
        std::string described = std::string(structure.id);
        for (const design::InputInfo& input : structure.inputs) {
            if (input.quantity == design::Quantity::Choice || random() % 3 == 0) continue;
            const double value = DegenerateSize(random, input.defaultValue(units));
            inputs.set(input.id, value);
            described += " " + std::string(input.id) + "=" + std::to_string(value);
        }
        design::SectionOptions mask;
        const double mil = units == calc::UnitSystem::Metric ? 0.0254 : 1;
        if (random() % 3 == 0) {
            mask.mask.thickness = DegenerateSize(random, 0.8 * mil);
            mask.mask.er = DegenerateSize(random, 3.5);
            described += " mask=" + std::to_string(mask.mask.thickness) + "/" + std::to_string(mask.mask.er);
        }
        // The etch and pour draw from their own sequence: the shapes above stay the ones this
        // slice has always tried.
        if (sectionRandom() % 3 == 0) {
            mask.etch = static_cast<design::Etch>(sectionRandom() % 3);
            mask.topWidth = DegenerateSize(sectionRandom, 4 * mil);
            if (sectionRandom() % 2) mask.mask.onCopper = DegenerateSize(sectionRandom, 0.5 * mil);
            described += " etch=" + std::string(design::kEtchNames[static_cast<int>(mask.etch)]) + "/" +
                         std::to_string(mask.topWidth);
        }
        if (design::TakesGroundPour(structure) && sectionRandom() % 3 == 0) {
            mask.pourGap = DegenerateSize(sectionRandom, 5 * mil);
            described += " pour=" + std::to_string(mask.pourGap);
        }
        fieldsolver::Options options;
        options.refinement = -2 + static_cast<int>(random() % 3);  // coarse meshes keep the slice quick
        SCOPED_TRACE(described);

        const auto start = std::chrono::steady_clock::now();
        const design::FieldCheck check = design::CheckWithField(inputs, mask, options);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 20.0);
        if (!check.error.empty()) {
            ++refused;
            EXPECT_EQ(check.error.find('\n'), std::string::npos) << check.error;
            continue;
        }
        ASSERT_TRUE(check.field.solution);
        EXPECT_FALSE(check.rows.empty());
        for (const design::FieldRow& row : check.rows)
            EXPECT_TRUE(std::isfinite(row.field) && row.field > 0) << row.id << " = " << row.field;
    }
    // Most of these shapes are nonsense; some must still come through to be checked.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, runs);
}

}  // namespace
