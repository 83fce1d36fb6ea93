#include "form/decimal.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "form/errors.hpp"

namespace form {

DecimalStyle DecimalStyle::FromSeparator(std::string_view separator) {
    if (separator == ".") return Point();
    if (separator == ",") return Comma();
    return Other(std::string(separator));
}

std::string DecimalStyle::Spell(std::string_view pointText) const {
    std::string out;
    for (char c : pointText) {
        if (c == '.') out += separator_;
        else out += c;
    }
    return out;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool TryReadNumber(std::string_view text, const DecimalStyle& style, double& value) {
    // Rewrite into the plain C form "-12.5e3" while checking the grammar.
    std::string plain;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && IsBlank(text[i])) ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') plain += '-';
        ++i;
    }
    int digits = 0;
    while (i < n && IsDigit(text[i])) {
        plain += text[i++];
        ++digits;
    }
    const std::string& sep = style.separator();
    if (!sep.empty() && text.substr(i, sep.size()) == sep) {
        plain += '.';
        i += sep.size();
        while (i < n && IsDigit(text[i])) {
            plain += text[i++];
            ++digits;
        }
    }
    if (digits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        int exponentDigits = 0;
        while (i < n && IsDigit(text[i])) {
            plain += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0) return false;
    }
    while (i < n && IsBlank(text[i])) ++i;
    if (i != n) return false;

    double parsed = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero, overflow is an error, as in the run time.
        bool overflow = plain.find("e-") == std::string::npos;
        if (overflow) return false;
        parsed = 0;
    } else if (ec != std::errc() || end != plain.data() + plain.size()) {
        return false;
    }
    if (!std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

double ReadNumber(std::string_view text, const DecimalStyle& style) {
    double value = 0;
    if (!TryReadNumber(text, style, value))
        throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
    return value;
}

int ReadInteger(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string_view rest = text.substr(i);
    if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
    long long value = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (rest.empty() || ec != std::errc() || end != rest.data() + rest.size() || value < INT_MIN || value > INT_MAX)
        throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
    return static_cast<int>(value);
}

bool TryReadCommaOrPoint(std::string_view text, double& value) {
    std::string pointed(text);
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    return TryReadNumber(pointed, DecimalStyle::Point(), value);
}

}  // namespace form
