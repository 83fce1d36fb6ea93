#pragma once

// The board's layer stack drawn to proportion (each layer's band as tall as its share of the
// total thickness), labelled at the side, and the cross-section a rule makes on one layer. The
// window paints these on screen and the fabricator report on paper: one painting for both.

#include <optional>

#include <QRectF>
#include <QString>

#include "fieldsolver/cross_section.hpp"
#include "stackup/stackup.hpp"

class QPainter;

namespace report {

enum class LengthUnit { Millimetres, Mils };

// "0.035 mm" / "1.38 mil": a length in metres shown to four significant digits.
QString LengthText(double metres, LengthUnit unit);

// Paints the stack into `area`: the bands on the left, one label per layer on the right (moved
// apart where thin layers would make them overlap, with a leader to their band). The layer
// `highlighted` (an index into the layers), if any, is outlined.
void PaintStack(QPainter& painter, const QRectF& area, const stackup::Stackup& stackup, LengthUnit unit,
                std::optional<int> highlighted = std::nullopt);

// Paints a cross-section into `area` with its aspect kept: the dielectric slabs shaded by Er,
// reference planes, traces (trapezoids, driven lines in copper, ground pours darker) and the
// solder mask; cropped around the traces when the section is wide.
void PaintSection(QPainter& painter, const QRectF& area, const fieldsolver::CrossSection& section);

}  // namespace report
