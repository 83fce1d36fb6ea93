#pragma once

// Where each family's structures live in the main window: the page, and the field a user types
// each input into (copper thicknesses are chosen from the options panel's lists instead, and a
// structure is picked from the page's structure list).

#include <string_view>

#include "design/structures.hpp"

namespace design {

inline constexpr int kImpedancePage = 7;
inline constexpr int kDifferentialPage = 3;
inline constexpr int kConductorPage = 1;

struct PageField {
    std::string_view input;
    const char* field;
};

inline constexpr PageField kImpedancePageFields[] = {
    {"width", "Edit67"}, {"height", "Edit68"}, {"height2", "Edit74"}, {"spacing", "Edit74"},
    {"gap", "Edit74"},   {"frequency", "Edit226"}, {"er", "Edit7"},
};
inline constexpr PageField kDifferentialPageFields[] = {
    {"width", "Edit21"}, {"spacing", "Edit26"}, {"height", "Edit27"}, {"height2", "Edit32"}, {"er", "Edit7"},
};
inline constexpr PageField kConductorPageFields[] = {
    {"width", "Edit15"},          {"length", "Edit18"},          {"board-thickness", "Edit126"},
    {"count", "Edit128"},         {"plane-distance", "Edit132"}, {"frequency", "Edit130"},
    {"rise", "Edit1"},            {"ambient", "Edit2"},
};

// The page of a family's structures.
inline int PageOf(Family family) {
    switch (family) {
        case Family::SingleEnded: return kImpedancePage;
        case Family::Differential: return kDifferentialPage;
        case Family::Current: break;
    }
    return kConductorPage;
}

// The field `input` is typed into on its family's page, or nullptr when it has none.
inline const char* PageFieldOf(Family family, std::string_view input) {
    const auto find = [input](const auto& fields) -> const char* {
        for (const PageField& entry : fields)
            if (entry.input == input) return entry.field;
        return nullptr;
    };
    switch (family) {
        case Family::SingleEnded: return find(kImpedancePageFields);
        case Family::Differential: return find(kDifferentialPageFields);
        case Family::Current: break;
    }
    return find(kConductorPageFields);
}

}  // namespace design
