#pragma once

namespace calc {

// The unit lists of the reactance page, in list order.
enum class FrequencyScale { MHz = 0, KHz = 1, Hz = 2 };
enum class CapacitanceScale { uF = 0, nF = 1, pF = 2 };
enum class InductanceScale { mH = 0, uH = 1, nH = 2 };

inline constexpr const char* kFrequencyScaleTexts[] = {"MHz", "KHz", "Hz"};
inline constexpr const char* kCapacitanceScaleTexts[] = {"uF", "nF", "pF"};
inline constexpr const char* kInductanceScaleTexts[] = {"mH", "uH", "nH"};

double Hertz(double value, FrequencyScale scale);
double Farads(double value, CapacitanceScale scale);
double Henries(double value, InductanceScale scale);

// Xc = 1 / (2 pi f C), ohms. Non-finite for a zero frequency or capacitance.
double CapacitiveReactance(double hertz, double farads);
// XL = 2 pi f L, ohms.
double InductiveReactance(double hertz, double henries);
// f0 = 1 / (2 pi sqrt(L C)), hertz. Non-finite for a zero or negative product L C.
double ResonantFrequency(double farads, double henries);

}  // namespace calc
