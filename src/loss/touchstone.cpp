#include "loss/touchstone.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace loss {

namespace {

void Number(std::string& out, double v) {
    if (v == 0) v = 0;  // no "-0"
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, result.ptr);
}

// Frequencies in plain decimals ("1000000000"), as simulators print them.
void Frequency(std::string& out, double hz) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, hz, std::chars_format::fixed);
    out.append(buffer, result.ptr);
}

void Pair(std::string& out, std::complex<double> s, TouchstoneFormat format) {
    double first = s.real(), second = s.imag();
    if (format != TouchstoneFormat::RealImaginary) {
        const double magnitude = std::abs(s);
        // A vanishing entry (a line losing thousands of dB) as -6000 dB rather than -inf.
        first = format == TouchstoneFormat::DecibelAngle ? 20 * std::log10(std::max(magnitude, 1e-300)) : magnitude;
        second = std::arg(s) * 180 / std::numbers::pi;
    }
    out += ' ';
    Number(out, first);
    out += ' ';
    Number(out, second);
}

const char* FormatWord(TouchstoneFormat format) {
    switch (format) {
        case TouchstoneFormat::MagnitudeAngle: return "MA";
        case TouchstoneFormat::DecibelAngle: return "DB";
        case TouchstoneFormat::RealImaginary: return "RI";
    }
    return "MA";
}

}  // namespace

std::string TouchstoneExtension(int ports) { return ".s" + std::to_string(ports) + "p"; }

std::string WriteTouchstone(const SParameters& s, const TouchstoneOptions& options) {
    std::string out;
    out += "! Written by Kalvex: " + std::to_string(s.ports) +
           "-port S-parameters of a transmission line, Touchstone 1.1\n";
    for (const std::string& line : options.comments) out += "! " + line + "\n";
    out += "! Port order:";
    for (std::size_t k = 0; k < s.portNames.size(); ++k)
        out += (k ? ", " : " ") + std::to_string(k + 1) + " = " + s.portNames[k];
    out += "\n";
    if (s.mixedMode) {
        out += "! Mixed-mode: differential ports referred to ";
        Number(out, 2 * s.referenceImpedance);
        out += " ohms and common ports to ";
        Number(out, s.referenceImpedance / 2);
        out += " ohms (twice and half the single-ended reference below)\n";
    }
    out += std::string("# Hz S ") + FormatWord(options.format) + " R ";
    Number(out, s.referenceImpedance);
    out += "\n";
    const int n = s.ports;
    for (std::size_t f = 0; f < s.frequencies.size(); ++f) {
        Frequency(out, s.frequencies[f]);
        const std::vector<std::complex<double>>& m = s.s[f];
        auto at = [&](int i, int j) { return m[static_cast<std::size_t>(i * n + j)]; };
        if (n == 1) {
            Pair(out, at(0, 0), options.format);
        } else if (n == 2) {  // the 2-port's own order: S11 S21 S12 S22
            Pair(out, at(0, 0), options.format);
            Pair(out, at(1, 0), options.format);
            Pair(out, at(0, 1), options.format);
            Pair(out, at(1, 1), options.format);
        } else {  // row by row, at most four entries a line, each row on new lines
            for (int i = 0; i < n; ++i) {
                if (i > 0) out += "\n";
                for (int j = 0; j < n; ++j) {
                    if (j > 0 && j % 4 == 0) out += "\n";
                    Pair(out, at(i, j), options.format);
                }
            }
        }
        out += "\n";
    }
    return out;
}

}  // namespace loss
