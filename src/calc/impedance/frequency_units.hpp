#pragma once

namespace calc {

// The frequency unit lists of the signal pages ("MHz", "KHz", "Hz"), in list order.
enum class FrequencyUnit { MHz = 0, KHz = 1, Hz = 2 };

inline constexpr const char* kFrequencyUnitTexts[] = {"MHz", "KHz", "Hz"};

// A frequency typed in `unit`, in MHz.
inline double FrequencyInMHz(double value, FrequencyUnit unit) {
    switch (unit) {
        case FrequencyUnit::KHz: return value * 0.001;
        case FrequencyUnit::Hz: return value * 0.000001;
        case FrequencyUnit::MHz: break;
    }
    return value;
}

}  // namespace calc
