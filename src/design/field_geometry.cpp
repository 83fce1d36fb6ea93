// Each structure's cross-section as its page draws it, in metres: the conductors as copper on
// the layer where the page puts them, the substrate as one slab of the board's Er, ground planes
// where the page has them. The copper thickness is the one the page's formula uses (base copper,
// plus plating on the surface structures); the coplanar waveguide's formula has none, but its
// section has the copper the designer gives it. Then what only the field sees: the etched
// profile of every copper edge, a coplanar ground pour and the solder mask.
#include "design/field_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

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
        : inputs_(inputs), metres_(inputs.units() == calc::UnitSystem::Metric ? kMetresPerMm : kMetresPerMil) {}
    double length(std::string_view id) const { return inputs_.get(id).value_or(0) * metres_; }
    double number(std::string_view id) const { return inputs_.get(id).value_or(0); }
    double metres() const { return metres_; }
    std::string text(double metres) const {
        const double value = metres / metres_;
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.6g", value);
        return std::string(buffer) + " " + std::string(UnitText(Quantity::Length, inputs_.units()));
    }

private:
    const Inputs& inputs_;
    double metres_;
};

// Ground pours continue to the sides of the section; their far ends are drawn this many heights
// out (under a pour the field dies as exp(-pi x / H), so the picture shows all of it).
constexpr double kPourShownHeights = 5;

// One piece of copper before its edges are etched: `box` is its outline as the page draws it.
struct Copper {
    fieldsolver::Box box;
    int signal;
    bool footUp = false;  // etched from its top face (the foot is on the laminate above it)
    bool reachesLeft = false, reachesRight = false;
};

// A structure's section while it is built: the dielectrics and planes, and the copper.
struct Draft {
    CrossSection section;
    std::vector<Copper> copper;
    double lineWidth = 0;  // the page's W: the foot of every line
};

Copper Strip(double centre, double bottom, double width, double thickness, int signal, bool footUp = false) {
    return {{centre - width / 2, bottom, centre + width / 2, bottom + thickness}, signal, footUp};
}

// Two strips side by side, `spacing` apart, centred on x = 0.
void SideBySide(Draft& d, double bottom, double width, double spacing, double thickness) {
    const double offset = (width + spacing) / 2;
    d.copper.push_back(Strip(-offset, bottom, width, thickness, 0));
    d.copper.push_back(Strip(offset, bottom, width, thickness, 1));
}

Draft Slab(double top, double er, double lineWidth) {
    Draft d;
    d.section.layers.push_back({0, top, er});
    d.lineWidth = lineWidth;
    return d;
}

// A dielectric filling the space between two planes `spacing` apart, the lower plane at 0.
Draft BetweenPlanes(double spacing, double er, double lineWidth) {
    Draft d = Slab(spacing, er, lineWidth);
    d.section.groundBelow = 0;
    d.section.groundAbove = spacing;
    return d;
}

// Base copper plus plating: the outer layers' copper.
double SurfaceCopper(const Reader& in) { return in.length("thickness") + in.length("plating"); }

Draft Microstrip(const Reader& in) {
    Draft d = Slab(in.length("height"), in.number("er"), in.length("width"));
    d.section.groundBelow = 0;
    d.copper.push_back(Strip(0, in.length("height"), in.length("width"), SurfaceCopper(in), 0));
    return d;
}

// H1 the substrate's thickness, H2 the conductor's height over the plane.
Draft EmbeddedMicrostrip(const Reader& in) {
    Draft d = Slab(in.length("height"), in.number("er"), in.length("width"));
    d.section.groundBelow = 0;
    d.copper.push_back(Strip(0, in.length("height2"), in.length("width"), in.length("thickness"), 0));
    return d;
}

// H from each face of the conductor to its plane.
Draft Stripline(const Reader& in) {
    const double h = in.length("height"), t = in.length("thickness");
    Draft d = BetweenPlanes(2 * h + t, in.number("er"), in.length("width"));
    d.copper.push_back(Strip(0, h, in.length("width"), t, 0));
    return d;
}

// H1 below the conductor, H2 above it (the page's formulas are symmetric in the two).
Draft OffsetStripline(const Reader& in) {
    const double h1 = in.length("height"), h2 = in.length("height2"), t = in.length("thickness");
    Draft d = BetweenPlanes(h1 + t + h2, in.number("er"), in.length("width"));
    d.copper.push_back(Strip(0, h1, in.length("width"), t, 0));
    return d;
}

// Two signal layers C apart (face to face), each H from its plane; the second layer's
// conductors cross at right angles, so the cross-section holds the one line alone.
Draft DualStripline(const Reader& in) {
    const double h = in.length("height"), c = in.length("spacing"), t = in.length("thickness");
    Draft d = BetweenPlanes(2 * h + c + 2 * t, in.number("er"), in.length("width"));
    d.copper.push_back(Strip(0, h, in.length("width"), t, 0));
    return d;
}

// Coplanar grounds G from each side of the strip, reaching out to the sides, over a plane H below.
Draft CoplanarWaveguide(const Reader& in) {
    const double w = in.length("width"), h = in.length("height"), g = in.length("gap"), t = SurfaceCopper(in);
    Draft d = Slab(h, in.number("er"), w);
    d.section.groundBelow = 0;
    d.copper.push_back(Strip(0, h, w, t, 0));
    const double reach = kPourShownHeights * h + w;
    d.copper.push_back({{-w / 2 - g - reach, h, -w / 2 - g, h + t}, kGround, false, true, false});
    d.copper.push_back({{w / 2 + g, h, w / 2 + g + reach, h + t}, kGround, false, false, true});
    return d;
}

Draft EdgeCoupledMicrostrip(const Reader& in) {
    const double h = in.length("height");
    Draft d = Slab(h, in.number("er"), in.length("width"));
    d.section.groundBelow = 0;
    SideBySide(d, h, in.length("width"), in.length("spacing"), SurfaceCopper(in));
    return d;
}

// H the plane-to-plane distance, the pair centred between the planes.
Draft EdgeCoupledStripline(const Reader& in) {
    const double h = in.length("height"), t = in.length("thickness");
    Draft d = BetweenPlanes(h, in.number("er"), in.length("width"));
    SideBySide(d, (h - t) / 2, in.length("width"), in.length("spacing"), t);
    return d;
}

// H1 from the lower plane to the pair, H2 from the pair to the upper plane.
Draft EdgeCoupledOffsetStripline(const Reader& in) {
    const double h1 = in.length("height"), h2 = in.length("height2"), t = in.length("thickness");
    Draft d = BetweenPlanes(h1 + t + h2, in.number("er"), in.length("width"));
    SideBySide(d, h1, in.length("width"), in.length("spacing"), t);
    return d;
}

// H1 the pair's height over the plane, H2 the substrate's thickness.
Draft EdgeCoupledEmbeddedMicrostrip(const Reader& in) {
    Draft d = Slab(in.length("height2"), in.number("er"), in.length("width"));
    d.section.groundBelow = 0;
    SideBySide(d, in.length("height"), in.length("width"), in.length("spacing"), in.length("thickness"));
    return d;
}

// One conductor above the other, S apart, centred in a substrate H thick. Both layers are etched
// on the laminate S between them: the lower conductor's foot is its top face.
void Stacked(Draft& d, double h, double w, double spacing, double t) {
    const double bottom = (h - 2 * t - spacing) / 2;
    d.copper.push_back(Strip(0, bottom, w, t, 0, true));
    d.copper.push_back(Strip(0, bottom + t + spacing, w, t, 1));
}

Draft BroadsideShielded(const Reader& in) {
    const double h = in.length("height");
    Draft d = BetweenPlanes(h, in.number("er"), in.length("width"));
    Stacked(d, h, in.length("width"), in.length("spacing"), in.length("thickness"));
    return d;
}

Draft BroadsideUnshielded(const Reader& in) {
    const double h = in.length("height");
    Draft d = Slab(h, in.number("er"), in.length("width"));
    Stacked(d, h, in.length("width"), in.length("spacing"), in.length("thickness"));
    return d;
}

// An edge-coupled surface pair between coplanar grounds G from its outer edges, reaching out to
// the sides, over a plane H below.
Draft GroundedCoplanarPair(const Reader& in) {
    const double w = in.length("width"), s = in.length("spacing"), g = in.length("gap"), h = in.length("height");
    const double t = SurfaceCopper(in);
    Draft d = Slab(h, in.number("er"), w);
    d.section.groundBelow = 0;
    SideBySide(d, h, w, s, t);
    const double edge = w + s / 2 + g, reach = kPourShownHeights * h + w;
    d.copper.push_back({{-edge - reach, h, -edge, h + t}, kGround, false, true, false});
    d.copper.push_back({{edge, h, edge + reach, h + t}, kGround, false, false, true});
    return d;
}

struct Builder {
    std::string_view id;
    Draft (*build)(const Reader&);
    bool surface;  // conductors on the outer surface: the solder mask applies
    bool pour;     // lines on one layer without coplanar grounds of their own
};

constexpr Builder kBuilders[] = {
    {"microstrip", Microstrip, true, true},
    {"embedded-microstrip", EmbeddedMicrostrip, false, true},
    {"stripline", Stripline, false, true},
    {"offset-stripline", OffsetStripline, false, true},
    {"dual-stripline", DualStripline, false, true},
    {"coplanar-waveguide", CoplanarWaveguide, true, false},
    {"edge-coupled-microstrip", EdgeCoupledMicrostrip, true, true},
    {"edge-coupled-stripline", EdgeCoupledStripline, false, true},
    {"edge-coupled-offset-stripline", EdgeCoupledOffsetStripline, false, true},
    {"edge-coupled-embedded-microstrip", EdgeCoupledEmbeddedMicrostrip, false, true},
    {"broadside-coupled-shielded", BroadsideShielded, false, false},
    {"broadside-coupled-unshielded", BroadsideUnshielded, false, false},
    {"grounded-coplanar-pair", GroundedCoplanarPair, true, false},
};

const Builder* FindBuilder(std::string_view id) {
    for (const Builder& b : kBuilders)
        if (b.id == id) return &b;
    return nullptr;
}

// Ground pours `gap` from the outer lines' feet on both sides, on the lines' layer, as thick and
// etched alike, reaching out to the sides.
std::string AddPour(Draft& d, double gap) {
    if (!(std::isfinite(gap) && gap >= 0)) return "the ground pour gap must be a number of at least 0";
    if (gap == 0) return {};
    double left = INFINITY, right = -INFINITY;
    for (const Copper& c : d.copper) {
        left = std::min(left, c.box.left);
        right = std::max(right, c.box.right);
    }
    const Copper& line = d.copper.front();
    double height = 0;
    for (const fieldsolver::Layer& layer : d.section.layers) height = std::max(height, layer.top);
    const double reach = kPourShownHeights * height + d.lineWidth;
    Copper pour = line;
    pour.signal = kGround;
    pour.box.left = left - gap - reach;
    pour.box.right = left - gap;
    pour.reachesLeft = true;
    d.copper.push_back(pour);
    pour.box.left = right + gap;
    pour.box.right = right + gap + reach;
    pour.reachesLeft = false;
    pour.reachesRight = true;
    d.copper.push_back(pour);
    return {};
}

// How far each etched edge is undercut at its narrow face; an error when the etch leaves no
// copper or would widen it.
std::string Undercut(const SectionOptions& options, const Draft& d, const Reader& in, double& undercut) {
    undercut = 0;
    double thickness = 0;
    for (const Copper& c : d.copper) thickness = std::max(thickness, c.box.top - c.box.bottom);
    const double w = d.lineWidth;
    switch (options.etch) {
        case Etch::None: return {};
        case Etch::OneToOne:
            undercut = thickness;
            if (!(w > 2 * thickness))
                return "a 1:1 etch leaves no top face: the width " + in.text(w) +
                       " must be more than twice the copper thickness " + in.text(thickness);
            return {};
        case Etch::TopWidth: {
            const double top = options.topWidth * in.metres();
            if (!(std::isfinite(top) && top > 0)) return "the top width must be a number greater than 0";
            if (top > w)
                return "the top width " + in.text(top) + " must not be wider than the width " + in.text(w) +
                       " (etched copper narrows away from its foot)";
            if (thickness == 0 && top != w) return "copper without thickness has no top width of its own";
            undercut = (w - top) / 2;
            return {};
        }
    }
    return "unknown etch";
}

Conductor Etched(const Copper& c, double undercut) {
    Conductor out{c.box, c.signal};
    out.reachesLeft = c.reachesLeft;
    out.reachesRight = c.reachesRight;
    if (undercut <= 0 || c.box.top <= c.box.bottom) return out;
    // A pour's far end is only where the picture cuts it off: its facing edge alone is etched.
    const double left = c.reachesLeft ? 0 : undercut, right = c.reachesRight ? 0 : undercut;
    if (c.footUp) {
        out.topFace = fieldsolver::TopFace{c.box.left, c.box.right};
        out.box.left += left;
        out.box.right -= right;
    } else {
        out.topFace = fieldsolver::TopFace{c.box.left + left, c.box.right - right};
    }
    return out;
}

}  // namespace

bool HasSurfaceConductors(const StructureInfo& structure) {
    const Builder* builder = FindBuilder(structure.id);
    return builder && builder->surface;
}

bool TakesGroundPour(const StructureInfo& structure) {
    const Builder* builder = FindBuilder(structure.id);
    return builder && builder->pour;
}

bool FieldOnly(const StructureInfo& structure) { return structure.id == "grounded-coplanar-pair"; }

FieldGeometry BuildCrossSection(const Inputs& inputs, const SectionOptions& options) {
    const Builder* builder = FindBuilder(inputs.structure().id);
    if (!builder)
        return {std::nullopt, "the field solver has no cross-section for " + std::string(inputs.structure().id)};
    const Analysis analysis = Analyze(inputs);
    if (!analysis.valid()) return {std::nullopt, analysis.invalid};

    const Reader reader(inputs);
    Draft draft = builder->build(reader);
    if (options.pourGap != 0 && !builder->pour)
        return {std::nullopt,
                std::string(inputs.structure().id) + " takes no ground pour" +
                    (builder->surface ? " (its coplanar grounds are its own)" : " (its lines are on two layers)")};
    if (std::string error = AddPour(draft, options.pourGap * reader.metres()); !error.empty())
        return {std::nullopt, error};
    double undercut = 0;
    if (std::string error = Undercut(options, draft, reader, undercut); !error.empty()) return {std::nullopt, error};

    CrossSection section = std::move(draft.section);
    for (const Copper& copper : draft.copper) section.conductors.push_back(Etched(copper, undercut));
    const MaskInputs& mask = options.mask;
    if (builder->surface) {
        if (!(std::isfinite(mask.thickness) && mask.thickness >= 0))
            return {std::nullopt, "solder mask thickness must not be negative"};
        if (mask.onCopper && !(std::isfinite(*mask.onCopper) && *mask.onCopper >= 0))
            return {std::nullopt, "solder mask thickness over copper must not be negative"};
        if (!(std::isfinite(mask.er) && mask.er >= 1)) return {std::nullopt, "solder mask er must be at least 1"};
        const double onCopper = mask.onCopper.value_or(mask.thickness);
        if (mask.thickness > 0 || onCopper > 0) {
            fieldsolver::Coating coating{mask.thickness * reader.metres(), mask.er};
            if (mask.onCopper) coating.onCopper = onCopper * reader.metres();
            section.mask = coating;
        }
    }
    return {std::move(section), {}};
}

}  // namespace design
