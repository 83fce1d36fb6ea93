#include "loss/loss_table.hpp"

#include <charconv>
#include <cmath>

namespace loss {

namespace {

// Shortest form that reads back exactly; empty for a value that is not a number.
std::string Number(double value) {
    if (!std::isfinite(value)) return "";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

constexpr const char* kColumns[] = {"R (ohm/m)",         "L (H/m)",
                                    "G (S/m)",           "C (F/m)",
                                    "Zo real (ohm)",     "Zo imaginary (ohm)",
                                    "Er effective",      "delay (s/m)",
                                    "conductor (dB/m)",  "roughness (dB/m)",
                                    "dielectric (dB/m)", "loss (dB/m)",
                                    "loss (dB/in)",      "loss over length (dB)"};

void Row(std::string& out, const ModeValues& m) {
    const double values[] = {m.r,
                             m.l,
                             m.g,
                             m.c,
                             m.zo.real(),
                             m.zo.imag(),
                             m.erEffective,
                             m.delay,
                             kDbPerNeper * m.alphaConductor,
                             kDbPerNeper * m.alphaRoughness,
                             kDbPerNeper * m.alphaDielectric,
                             m.dbPerMetre,
                             m.dbPerInch,
                             m.dbForLength};
    for (double v : values) out += "," + Number(v);
}

}  // namespace

std::string WriteLossCsv(const std::vector<FrequencyPoint>& points) {
    std::string out = "frequency (Hz)";
    if (points.empty()) return out + "\n";
    const FrequencyPoint& first = points.front();
    std::vector<std::string> modes;
    for (std::size_t k = 0; k < first.lines.size(); ++k) modes.push_back("line " + std::to_string(k));
    if (first.differential) modes.push_back("differential");
    if (first.common) modes.push_back("common");
    for (const std::string& mode : modes)
        for (const char* column : kColumns) out += "," + mode + " " + column;
    out += "\n";
    for (const FrequencyPoint& p : points) {
        out += Number(p.frequency);
        for (const ModeValues& m : p.lines) Row(out, m);
        if (p.differential) Row(out, *p.differential);
        if (p.common) Row(out, *p.common);
        out += "\n";
    }
    return out;
}

}  // namespace loss
