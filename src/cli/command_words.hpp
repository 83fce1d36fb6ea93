#pragma once

// What every command of kalvex-cli reads its words with: numbers, files, and the one error that
// means "this request cannot be read" (exit status 2 and one line).

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cli {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A whole word that is a finite number (a leading '+' allowed), or nothing.
std::optional<double> Number(std::string_view text);

// The number `text` is; a UsageError naming `what` when it is none.
double NumberOf(std::string_view what, const std::string& text);

// The whole of a section file; a UsageError when it cannot be read.
std::string ReadSectionFile(const std::string& path);

}  // namespace cli
