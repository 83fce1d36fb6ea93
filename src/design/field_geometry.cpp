// Each structure's cross-section as its page draws it, in metres: the conductors as copper
// boxes on the layer where the page puts them, the substrate as one slab of the board's Er,
// ground planes where the page has them. The copper thickness is the one the page's formula
// uses (base copper, plus plating on the surface microstrips); the coplanar waveguide's formula
// has none, so its copper is a sheet.
#include "design/field_geometry.hpp"

#include <cmath>
#include <string_view>

namespace design {

namespace {

using fieldsolver::Conductor;
using fieldsolver::CrossSection;

constexpr double kMetresPerMil = 25.4e-6;
constexpr double kMetresPerMm = 1e-3;
constexpr int kGround = -1;

// The page's inputs by id, in metres (lengths) or as typed (Er).
class Reader {
public:
    explicit Reader(const Inputs& inputs)
        : inputs_(inputs), metres_(inputs.units() == Units::Metric ? kMetresPerMm : kMetresPerMil) {}
    double length(std::string_view id) const { return inputs_.get(id).value_or(0) * metres_; }
    double number(std::string_view id) const { return inputs_.get(id).value_or(0); }
    double metres() const { return metres_; }

private:
    const Inputs& inputs_;
    double metres_;
};

Conductor Strip(double centre, double bottom, double width, double thickness, int signal) {
    return {{centre - width / 2, bottom, centre + width / 2, bottom + thickness}, signal};
}

// Two strips side by side, `spacing` apart, centred on x = 0.
void SideBySide(CrossSection& s, double bottom, double width, double spacing, double thickness) {
    const double offset = (width + spacing) / 2;
    s.conductors.push_back(Strip(-offset, bottom, width, thickness, 0));
    s.conductors.push_back(Strip(offset, bottom, width, thickness, 1));
}

CrossSection Slab(double top, double er) {
    CrossSection s;
    s.layers.push_back({0, top, er});
    return s;
}

// A dielectric filling the space between two planes `spacing` apart, the lower plane at 0.
CrossSection BetweenPlanes(double spacing, double er) {
    CrossSection s = Slab(spacing, er);
    s.groundBelow = 0;
    s.groundAbove = spacing;
    return s;
}

CrossSection Microstrip(const Reader& in) {
    CrossSection s = Slab(in.length("height"), in.number("er"));
    s.groundBelow = 0;
    s.conductors.push_back(
        Strip(0, in.length("height"), in.length("width"), in.length("thickness") + in.length("plating"), 0));
    return s;
}

// H1 the substrate's thickness, H2 the conductor's height over the plane.
CrossSection EmbeddedMicrostrip(const Reader& in) {
    CrossSection s = Slab(in.length("height"), in.number("er"));
    s.groundBelow = 0;
    s.conductors.push_back(Strip(0, in.length("height2"), in.length("width"), in.length("thickness"), 0));
    return s;
}

// H from each face of the conductor to its plane.
CrossSection Stripline(const Reader& in) {
    const double h = in.length("height"), t = in.length("thickness");
    CrossSection s = BetweenPlanes(2 * h + t, in.number("er"));
    s.conductors.push_back(Strip(0, h, in.length("width"), t, 0));
    return s;
}

// H1 below the conductor, H2 above it (the page's formulas are symmetric in the two).
CrossSection OffsetStripline(const Reader& in) {
    const double h1 = in.length("height"), h2 = in.length("height2"), t = in.length("thickness");
    CrossSection s = BetweenPlanes(h1 + t + h2, in.number("er"));
    s.conductors.push_back(Strip(0, h1, in.length("width"), t, 0));
    return s;
}

// Two signal layers C apart (face to face), each H from its plane; the second layer's
// conductors cross at right angles, so the cross-section holds the one line alone.
CrossSection DualStripline(const Reader& in) {
    const double h = in.length("height"), c = in.length("spacing"), t = in.length("thickness");
    const double planes = 2 * h + c + 2 * t;
    CrossSection s = BetweenPlanes(planes, in.number("er"));
    s.conductors.push_back(Strip(0, h, in.length("width"), t, 0));
    return s;
}

// Coplanar grounds G from each side of the strip, wide enough that the field dies out under
// them, over a plane H below.
CrossSection CoplanarWaveguide(const Reader& in) {
    const double w = in.length("width"), h = in.length("height"), g = in.length("gap");
    CrossSection s = Slab(h, in.number("er"));
    s.groundBelow = 0;
    s.conductors.push_back(Strip(0, h, w, 0, 0));
    const double groundWidth = 5 * h + w + 2 * g;
    const double offset = w / 2 + g + groundWidth / 2;
    s.conductors.push_back(Strip(-offset, h, groundWidth, 0, kGround));
    s.conductors.push_back(Strip(offset, h, groundWidth, 0, kGround));
    return s;
}

CrossSection EdgeCoupledMicrostrip(const Reader& in) {
    const double h = in.length("height");
    CrossSection s = Slab(h, in.number("er"));
    s.groundBelow = 0;
    SideBySide(s, h, in.length("width"), in.length("spacing"), in.length("thickness") + in.length("plating"));
    return s;
}

// H the plane-to-plane distance, the pair centred between the planes.
CrossSection EdgeCoupledStripline(const Reader& in) {
    const double h = in.length("height"), t = in.length("thickness");
    CrossSection s = BetweenPlanes(h, in.number("er"));
    SideBySide(s, (h - t) / 2, in.length("width"), in.length("spacing"), t);
    return s;
}

// H1 from the lower plane to the pair, H2 from the pair to the upper plane.
CrossSection EdgeCoupledOffsetStripline(const Reader& in) {
    const double h1 = in.length("height"), h2 = in.length("height2"), t = in.length("thickness");
    CrossSection s = BetweenPlanes(h1 + t + h2, in.number("er"));
    SideBySide(s, h1, in.length("width"), in.length("spacing"), t);
    return s;
}

// H1 the pair's height over the plane, H2 the substrate's thickness.
CrossSection EdgeCoupledEmbeddedMicrostrip(const Reader& in) {
    CrossSection s = Slab(in.length("height2"), in.number("er"));
    s.groundBelow = 0;
    SideBySide(s, in.length("height"), in.length("width"), in.length("spacing"), in.length("thickness"));
    return s;
}

// One conductor above the other, S apart, centred in a substrate H thick.
void Stacked(CrossSection& s, double h, double w, double spacing, double t) {
    const double bottom = (h - 2 * t - spacing) / 2;
    s.conductors.push_back(Strip(0, bottom, w, t, 0));
    s.conductors.push_back(Strip(0, bottom + t + spacing, w, t, 1));
}

CrossSection BroadsideShielded(const Reader& in) {
    const double h = in.length("height");
    CrossSection s = BetweenPlanes(h, in.number("er"));
    Stacked(s, h, in.length("width"), in.length("spacing"), in.length("thickness"));
    return s;
}

CrossSection BroadsideUnshielded(const Reader& in) {
    const double h = in.length("height");
    CrossSection s = Slab(h, in.number("er"));
    Stacked(s, h, in.length("width"), in.length("spacing"), in.length("thickness"));
    return s;
}

struct Builder {
    std::string_view id;
    CrossSection (*build)(const Reader&);
    bool surface;  // conductors on the outer surface: the solder mask applies
};

constexpr Builder kBuilders[] = {
    {"microstrip", Microstrip, true},
    {"embedded-microstrip", EmbeddedMicrostrip, false},
    {"stripline", Stripline, false},
    {"offset-stripline", OffsetStripline, false},
    {"dual-stripline", DualStripline, false},
    {"coplanar-waveguide", CoplanarWaveguide, true},
    {"edge-coupled-microstrip", EdgeCoupledMicrostrip, true},
    {"edge-coupled-stripline", EdgeCoupledStripline, false},
    {"edge-coupled-offset-stripline", EdgeCoupledOffsetStripline, false},
    {"edge-coupled-embedded-microstrip", EdgeCoupledEmbeddedMicrostrip, false},
    {"broadside-coupled-shielded", BroadsideShielded, false},
    {"broadside-coupled-unshielded", BroadsideUnshielded, false},
};

const Builder* FindBuilder(std::string_view id) {
    for (const Builder& b : kBuilders)
        if (b.id == id) return &b;
    return nullptr;
}

}  // namespace

bool HasSurfaceConductors(const StructureInfo& structure) {
    const Builder* builder = FindBuilder(structure.id);
    return builder && builder->surface;
}

FieldGeometry BuildCrossSection(const Inputs& inputs, const MaskInputs& mask) {
    const Builder* builder = FindBuilder(inputs.structure().id);
    if (!builder)
        return {std::nullopt, "the field solver has no cross-section for " + std::string(inputs.structure().id)};
    const Analysis analysis = Analyze(inputs);
    if (!analysis.valid()) return {std::nullopt, analysis.invalid};

    const Reader reader(inputs);
    CrossSection section = builder->build(reader);
    if (builder->surface) {
        if (!(std::isfinite(mask.thickness) && mask.thickness >= 0))
            return {std::nullopt, "solder mask thickness must not be negative"};
        if (!(std::isfinite(mask.er) && mask.er >= 1)) return {std::nullopt, "solder mask er must be at least 1"};
        if (mask.thickness > 0) section.mask = fieldsolver::Coating{mask.thickness * reader.metres(), mask.er};
    }
    return {std::move(section), {}};
}

}  // namespace design
