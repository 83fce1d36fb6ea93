#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/calculator_page.hpp"

namespace app {

// Base copper and plating thickness: mils in Imperial, mm in Metric.
struct CopperLayers {
    double base = 0;
    double plating = 0;
    double total() const { return base + plating; }
};

struct CopperWeight {
    const char* imperialCaption;
    const char* metricCaption;
    double mils;
    double mm;  // a table of its own: 1 oz is 1.4 mils but 0.035 mm
};

inline constexpr std::array<CopperWeight, 9> kBaseCopperWeights = {{
    // clang-format off
    // imperial  metric    mils   mm
    {"0.25oz",   "9um",    0.35,  0.009},
    {"0.5oz",    "18um",   0.7,   0.018},
    {"1oz",      "35um",   1.4,   0.035},
    {"1.5oz",    "53um",   2.1,   0.053},
    {"2oz",      "70um",   2.8,   0.07},
    {"2.5oz",    "88um",   3.5,   0.088},
    {"3oz",      "106um",  4.2,   0.106},
    {"4oz",      "142um",  5.6,   0.142},
    {"5oz",      "178um",  7.0,   0.178},
    // clang-format on
}};

inline constexpr std::array<CopperWeight, 7> kPlatingWeights = {{
    // clang-format off
    {"Bare PCB", "Bare PCB", 0,   0},
    {"0.5oz",    "18um",     0.7, 0.018},
    {"1oz",      "35um",     1.4, 0.035},
    {"1.5oz",    "53um",     2.1, 0.053},
    {"2oz",      "70um",     2.8, 0.07},
    {"2.5oz",    "88um",     3.5, 0.088},
    {"3oz",      "106um",    4.2, 0.106},
    // clang-format on
}};

// The item captions of a copper list in one unit system.
template <size_t N>
std::vector<std::string> CopperCaptions(const std::array<CopperWeight, N>& table, bool metric) {
    std::vector<std::string> captions;
    for (const CopperWeight& row : table) captions.emplace_back(metric ? row.metricCaption : row.imperialCaption);
    return captions;
}

// The table entry of a list item in the given unit system; an item outside the table (no
// selection) counts as no copper.
double TableThickness(const CopperWeight* table, int size, int item, calc::UnitSystem units);

}  // namespace app
