#pragma once

#include <array>

namespace settings {

// The settings key and the default values the registry script installs, in the script's order.
inline constexpr const char* kSettingsKey = "Software\\Torvyn PCB Design, Inc.\\Kalvex";

struct DefaultValue {
    const char* name;
    const char* text;
};

inline constexpr std::array<DefaultValue, 10> kDefaultValues = {{
    {"Conductor_Reduction", "100"},
    {"IPC_Version", "0"},
    {"Derating", "0"},
    {"Manual_Copper_Weight", "0"},
    {"Program", "0"},
    {"Units", "0"},
    {"Via_Height_Enable", "1"},
    {"Registry_Status", "0"},
    {"Base_Weight", "1"},
    {"Plate_Weight", "2"},
}};

}  // namespace settings
