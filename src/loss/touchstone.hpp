#pragma once

// Touchstone version 1.1 files (.s2p, .s4p, ...): comment lines saying what made the file and the
// port order, the option line ("# Hz S MA R 50"), then one block per frequency. A 2-port's block
// is S11 S21 S12 S22 on one line; more ports give each row of the matrix on its own lines, four
// entries a line.

#include <string>
#include <vector>

#include "loss/s_parameters.hpp"

namespace loss {

enum class TouchstoneFormat { MagnitudeAngle, DecibelAngle, RealImaginary };  // MA, DB, RI

struct TouchstoneOptions {
    TouchstoneFormat format = TouchstoneFormat::MagnitudeAngle;
    std::vector<std::string> comments;  // extra header lines (without the leading '!')
};

// The whole file as text. Numbers are written in the shortest form that reads back exactly.
std::string WriteTouchstone(const SParameters& s, const TouchstoneOptions& options = {});

// The file's usual extension: ".s2p", ".s4p", ...
std::string TouchstoneExtension(int ports);

}  // namespace loss
