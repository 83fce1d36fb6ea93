#include "loss/closed_form_section.hpp"

#include <cmath>

#include "loss/closed_form_loss.hpp"

namespace loss {

std::optional<ClosedFormLine> RecogniseClosedFormLine(const fieldsolver::CrossSection& s) {
    if (s.conductors.size() != 1 || s.layers.size() != 1 || s.mask || s.conductors[0].topFace) return std::nullopt;
    const fieldsolver::Conductor& c = s.conductors[0];
    const fieldsolver::Layer& layer = s.layers[0];
    ClosedFormLine line;
    line.width = c.box.right - c.box.left;
    line.thickness = c.box.top - c.box.bottom;
    line.er = layer.er;
    const bool microstrip =
        s.groundBelow && !s.groundAbove && *s.groundBelow == layer.bottom && c.box.bottom == layer.top;
    const bool stripline =
        s.groundBelow && s.groundAbove && *s.groundBelow == layer.bottom && *s.groundAbove == layer.top &&
        std::abs((c.box.bottom - layer.bottom) - (layer.top - c.box.top)) <= 1e-9 * (layer.top - layer.bottom);
    if (microstrip) {
        line.kind = ClosedFormLine::Kind::Microstrip;
        line.height = c.box.bottom - layer.bottom;
    } else if (stripline) {
        line.kind = ClosedFormLine::Kind::Stripline;
        line.height = layer.top - layer.bottom;
    } else {
        return std::nullopt;
    }
    return line;
}

const char* ClosedFormName(ClosedFormLine::Kind kind) {
    return kind == ClosedFormLine::Kind::Microstrip ? "microstrip" : "stripline";
}

ClosedFormLoss ClosedFormAt(const ClosedFormLine& line, const ModeValues& field, double frequency, double conductivity,
                            double df) {
    const double rs = 1 / (conductivity * SkinDepth(conductivity, frequency));
    const double zo = std::sqrt(field.l / field.c);
    ClosedFormLoss out;
    if (line.kind == ClosedFormLine::Kind::Microstrip) {
        const MicrostripGeometry g{line.width, line.height, line.thickness, line.er, zo, field.erEffective};
        out.conductor = MicrostripConductorLoss(g, rs);
        out.dielectric = MicrostripDielectricLoss(g, frequency, df);
    } else {
        out.conductor = StriplineConductorLoss({line.width, line.height, line.thickness, line.er, zo}, rs);
        out.dielectric = StriplineDielectricLoss(line.er, frequency, df);
    }
    return out;
}

}  // namespace loss
