#pragma once

// How the stackup window's tables show and read numbers: lengths in the main window's unit
// system, every number typed in the user's or the C decimal form.

#include <optional>

#include <QString>

#include "report/stack_drawing.hpp"

namespace gui {

double MetresPer(report::LengthUnit unit);
QString UnitName(report::LengthUnit unit);  // "mm" or "mil"
// A number as a cell shows it: the shortest form to six significant digits.
QString CellNumber(double value);
QString CellLength(double metres, report::LengthUnit unit);
// A finite number typed into a cell, else nothing.
std::optional<double> ReadNumber(const QString& text);

}  // namespace gui
