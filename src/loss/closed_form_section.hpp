#pragma once

// The closed-form loss beside the field solution, for the cross-sections the formulas describe: a
// page's microstrip (one rectangular line on one dielectric over one plane) and centred stripline
// (one rectangular line in the middle of one dielectric between two planes).
//
//     if (const auto line = loss::RecogniseClosedFormLine(section))
//         const loss::ClosedFormLoss at = loss::ClosedFormAt(*line, point.lines[0], point.frequency,
//                                                             conductivity, df);

#include <optional>

#include "fieldsolver/cross_section.hpp"
#include "loss/loss_model.hpp"

namespace loss {

struct ClosedFormLine {
    enum class Kind { Microstrip, Stripline } kind = Kind::Microstrip;
    double width = 0, thickness = 0;
    double height = 0;  // microstrip: the line's foot over the plane; stripline: the planes' spacing
    double er = 1;      // the dielectric's, as the section gives it
};

// The line the formulas describe, or nothing (a mask, a trapezoid, more lines or layers, ...).
std::optional<ClosedFormLine> RecogniseClosedFormLine(const fieldsolver::CrossSection& section);

const char* ClosedFormName(ClosedFormLine::Kind kind);  // "microstrip", "stripline"

// Smooth-copper attenuation, Np/m.
struct ClosedFormLoss {
    double conductor = 0, dielectric = 0;
};

// At `frequency` (Hz), fed the field's Zo (sqrt(L/C)) and Er effective of the line so that the
// difference from the field is the loss formulas' alone; copper of `conductivity` (S/m), the
// dielectric's loss tangent `df`.
ClosedFormLoss ClosedFormAt(const ClosedFormLine& line, const ModeValues& field, double frequency, double conductivity,
                            double df);

}  // namespace loss
