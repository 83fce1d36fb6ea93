#include "cli/command_words.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace cli {

std::optional<double> Number(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double NumberOf(std::string_view what, const std::string& text) {
    if (const std::optional<double> value = Number(text)) return *value;
    throw UsageError(std::string(what) + " '" + text + "' is not a number");
}

std::string ReadSectionFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw UsageError("cannot read the section file '" + path + "'");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace cli
