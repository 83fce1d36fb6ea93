/*
 * Draws a layer stack and a field-solver cross-section with a QPainter, and formats lengths in
 * millimetres or mils. PaintStack turns the layers into a vertical bar with bands proportional to
 * thickness. SpreadLabels places one label per band so that labels do not overlap, and a bent
 * leader line joins each band to its label. PaintSection fits the section's slabs, conductors,
 * mask and ground planes into an area at one scale, with y pointing up in section units and
 * flipped for the painter. Both functions save and restore the painter, so callers keep their pen,
 * brush and clipping.
 */
#include "report/stack_drawing.hpp"

#include "report/texts.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

namespace report {

namespace {

// A mil is a thousandth of an inch, 25.4 micrometres.
constexpr double kMetresPerMil = 25.4e-6;

const QColor kCopper(196, 122, 48);
const QColor kGround(140, 84, 34);
const QColor kMask(40, 130, 80);
const QColor kCore(214, 200, 140);
const QColor kPrepreg(236, 224, 178);
const QColor kOutline(60, 60, 60);

// Plane copper is darker than signal copper and cores darker than prepregs; a kind outside the
// switch falls back to the core colour.
QColor BandColour(const stackup::Layer& layer) {
    switch (layer.kind) {
        case stackup::LayerKind::Mask: return kMask;
        case stackup::LayerKind::Copper: return layer.role == stackup::CopperRole::Plane ? kGround : kCopper;
        case stackup::LayerKind::Dielectric:
            return layer.dielectric == stackup::DielectricKind::Core ? kCore : kPrepreg;
    }
    return kCore;
}

QString ErText(double er) { return QString("Er %1").arg(er, 0, 'g', 3); }

// Mask: thickness and Er; copper: name, role and thickness; dielectric: kind, thickness, Er and
// material.
QString LayerLabel(const stackup::Layer& layer, LengthUnit unit) {
    const QString thickness = LengthText(layer.thickness, unit);
    switch (layer.kind) {
        case stackup::LayerKind::Mask:
            return QString("Mask  %1  %2").arg(thickness, ErText(layer.er));  // its material says little
        case stackup::LayerKind::Copper:
            return QString("%1  %2  %3").arg(QString::fromStdString(layer.name), RoleText(layer.role), thickness);
        case stackup::LayerKind::Dielectric: {
            // The material last: a narrow drawing cuts it before the numbers.
            return QString("%1  %2  %3  %4")
                .arg(LayerKindText(layer), thickness, ErText(layer.er), QString::fromStdString(layer.material));
        }
    }
    return {};
}

// Centres for labels of height `h` as near their wishes as they can be without overlapping,
// kept between `top` and `bottom` where there is room for all of them.
std::vector<double> SpreadLabels(const std::vector<double>& wished, double h, double top, double bottom) {
    std::vector<double> y(wished);
    for (std::size_t i = 0; i < y.size(); ++i) {
        // Top-down pass: each label sits at least one height below the one before it, and the
        // first sits at least half a height below `top`.
        const double lowest = i == 0 ? top + h / 2 : y[i - 1] + h;
        y[i] = std::max(y[i], lowest);
    }
    for (std::size_t i = y.size(); i-- > 0;) {
        // Bottom-up pass: each label sits at least one height above the next, and the last at
        // least half a height above `bottom`. Wished 10, 12, 14 with h 6 between 0 and 100 give
        // 10, 16, 22 after both passes.
        const double highest = i + 1 == y.size() ? bottom - h / 2 : y[i + 1] - h;
        y[i] = std::min(y[i], highest);
    }
    // More labels than room: they run from the top down (and past the bottom).
    if (!y.empty() && y.front() < top + h / 2)
        for (std::size_t i = 0; i < y.size(); ++i) y[i] = top + h / 2 + static_cast<double>(i) * h;
    // Crowded example: wished 5, 6, 7 with h 6 between 0 and 12 give -3, 3, 9 after the passes, so
    // they are reset to 3, 9, 15, the last past the bottom.
    return y;
}

}  // namespace

QString LengthText(double metres, LengthUnit unit) {
    // Lengths are held in metres and shown to 4 significant digits: 35e-6 m reads "1.378 mil", or
    // "0.035 mm" below.
    if (unit == LengthUnit::Mils) return QString("%1 mil").arg(metres / kMetresPerMil, 0, 'g', 4);
    return QString("%1 mm").arg(metres * 1e3, 0, 'g', 4);
}

void PaintStack(QPainter& painter, const QRectF& area, const stackup::Stackup& stackup, LengthUnit unit,
                std::optional<int> highlighted) {
    const double total = stackup::TotalThickness(stackup);
    // The negated comparison also rejects a NaN total.
    if (stackup.layers.empty() || !(total > 0) || area.height() <= 0) return;
    painter.save();
    const QFontMetricsF metrics(painter.font());
    const double labelHeight = metrics.height();
    // 28% of the width, kept between 24 and 110: a 400-wide area gets a 110 bar, a 60-wide one 24.
    // Labels take what is left past the leaders, none when the area is too narrow.
    const double barWidth = std::clamp(area.width() * 0.28, 24.0, 110.0);
    const QRectF bar(area.left(), area.top(), barWidth, area.height());
    const double leader = 18;
    const double labelLeft = bar.right() + leader + 4;
    const double labelWidth = std::max(0.0, area.right() - labelLeft);

    std::vector<QRectF> bands;
    std::vector<double> wished;
    double above = 0;
    for (const stackup::Layer& layer : stackup.layers) {
        const double thickness = std::max(0.0, layer.thickness);
        // A band's top is the thickness above it as a fraction of `total`, and its height is its
        // own share; a negative thickness gives an empty band. Each label wishes to sit at its
        // band's centre.
        const QRectF band(bar.left(), bar.top() + above / total * bar.height(), bar.width(),
                          thickness / total * bar.height());
        bands.push_back(band);
        wished.push_back(band.center().y());
        above += thickness;
    }
    const std::vector<double> labels = SpreadLabels(wished, labelHeight, area.top(), area.bottom());

    // Bands are filled without a pen, then the bar is outlined once with a cosmetic pen.
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        painter.setBrush(BandColour(stackup.layers[i]));
        painter.drawRect(bands[i]);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kOutline, 0));
    painter.drawRect(bar);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const QPointF from(bands[i].right(), bands[i].center().y());
        // Each leader runs 6 units right from the band's centre, then slants to the label's spread
        // height; the label is cut with an ellipsis to the room left.
        const QPointF bend(bar.right() + leader, labels[i]);
        painter.setPen(QPen(QColor(120, 120, 120), 0));
        painter.drawLine(from, QPointF(bar.right() + 6, from.y()));
        painter.drawLine(QPointF(bar.right() + 6, from.y()), bend);
        painter.setPen(kOutline);
        const QRectF text(labelLeft, labels[i] - labelHeight / 2, labelWidth, labelHeight);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(LayerLabel(stackup.layers[i], unit), Qt::ElideRight, labelWidth));
    }
    // A highlighted index in range gets a red frame 3 units outside its band; any other value
    // draws nothing extra.
    if (highlighted && *highlighted >= 0 && *highlighted < static_cast<int>(bands.size())) {
        const QRectF band = bands[static_cast<std::size_t>(*highlighted)];
        painter.setPen(QPen(QColor(200, 0, 0), 2));
        painter.drawRect(band.adjusted(-3, -3, 3, 3));
    }
    painter.restore();
}

void PaintSection(QPainter& painter, const QRectF& area, const fieldsolver::CrossSection& section) {
    // What to show: the slabs and planes in height, the driven lines and a margin in width.
    double bottom = section.groundBelow.value_or(INFINITY);
    // With no plane, height runs from the lowest slab bottom to the highest slab or conductor top;
    // a plane fixes that edge instead. `surface` is the highest slab top, where the mask lies.
    double top = section.groundAbove.value_or(-INFINITY);
    double surface = -INFINITY;
    for (const fieldsolver::Layer& layer : section.layers) {
        if (!section.groundBelow) bottom = std::min(bottom, layer.bottom);
        if (!section.groundAbove) top = std::max(top, layer.top);
        surface = std::max(surface, layer.top);
    }
    double left = INFINITY, right = -INFINITY;
    for (const fieldsolver::Conductor& conductor : section.conductors) {
        // Only driven conductors (signal 0 or more) set the width; with none, left stays infinite
        // and nothing is drawn.
        if (conductor.signal < 0) continue;
        left = std::min(left, conductor.box.left);
        right = std::max(right, conductor.box.right);
        if (!section.groundAbove) top = std::max(top, conductor.box.top);
    }
    // With no plane above, room is left for the mask over the copper: onCopper when given, else
    // the mask's thickness.
    if (section.mask && !section.groundAbove) top += section.mask->onCopper.value_or(section.mask->thickness);
    if (!std::isfinite(bottom) || !std::isfinite(top) || !std::isfinite(left) || !(top > bottom) || area.isEmpty())
        return;
    const double height = top - bottom;
    // The lines' span plus 1.5 section heights each side: lines from 0 to 2 in a section 1 high
    // show -1.5 to 3.5.
    const double half = (right - left) / 2 + 1.5 * height;
    const double middle = (left + right) / 2;
    left = middle - half;
    right = middle + half;

    const double planeBand = 5;  // px: a plane drawn as a thin band outside the section
    // The room loses planeBand top and bottom for the planes drawn outside; one scale fits both
    // directions, and the section is centred.
    const QRectF room = area.adjusted(0, planeBand, 0, -planeBand);
    const double scale = std::min(room.width() / (right - left), room.height() / height);
    const QPointF origin(room.center().x() - (right - left) * scale / 2, room.center().y() + height * scale / 2);
    auto at = [&](double x, double y) {
        return QPointF(origin.x() + (x - left) * scale, origin.y() - (y - bottom) * scale);
    };
    const QRectF shown(at(left, top), at(right, bottom));

    painter.save();
    // Clipping cuts slabs and conductors that reach past the sides while keeping the plane bands
    // above and below.
    painter.setClipRect(shown.adjusted(0, -planeBand, 0, planeBand));
    painter.setPen(Qt::NoPen);
    double maxEr = 1;
    for (const fieldsolver::Layer& layer : section.layers) maxEr = std::max(maxEr, layer.er);
    for (const fieldsolver::Layer& layer : section.layers) {
        // Shade runs from 0 at Er 1 to 1 at the highest Er: with 4.5 the highest, Er 3 gets 2/3.5,
        // about 0.57.
        const double shade = maxEr > 1 ? (layer.er - 1) / (maxEr - 1) : 0;
        painter.setBrush(QColor::fromRgbF(0.96f - 0.12f * static_cast<float>(shade),
                                          0.93f - 0.14f * static_cast<float>(shade),
                                          0.80f - 0.30f * static_cast<float>(shade)));
        painter.drawRect(QRectF(at(left, layer.top), at(right, layer.bottom)));
    }
    auto outline = [&](const fieldsolver::Conductor& c, double grow) {
        // A conductor reaching a side is stretched a section height past it, so its end lies
        // outside the clip. A top face narrows the top into a trapezoid, and `grow` widens the
        // outline and raises its top.
        double footLeft = c.reachesLeft ? left - height : c.box.left;
        double footRight = c.reachesRight ? right + height : c.box.right;
        const double topLeft = c.reachesLeft ? footLeft : (c.topFace ? c.topFace->left : c.box.left);
        const double topRight = c.reachesRight ? footRight : (c.topFace ? c.topFace->right : c.box.right);
        QPolygonF polygon;
        polygon << at(footLeft - grow, c.box.bottom) << at(footRight + grow, c.box.bottom)
                << at(topRight + grow, c.box.top + grow) << at(topLeft - grow, c.box.top + grow);
        return polygon;
    };
    if (section.mask) {
        painter.setBrush(kMask);
        painter.drawRect(QRectF(at(left, surface + section.mask->thickness), at(right, surface)));
        const double onCopper = section.mask->onCopper.value_or(section.mask->thickness);
        // Each conductor lying on the surface gets a coat, its outline grown by the mask on
        // copper; copper is drawn over it, so only the rim shows.
        for (const fieldsolver::Conductor& c : section.conductors)
            if (std::abs(c.box.bottom - surface) <= 1e-9) painter.drawPolygon(outline(c, onCopper));
    }
    for (const fieldsolver::Conductor& c : section.conductors) {
        // Conductors with a negative signal are drawn as ground.
        painter.setBrush(c.signal >= 0 ? kCopper : kGround);
        painter.drawPolygon(outline(c, 0));
    }
    painter.setBrush(kGround);
    // Planes are bands planeBand high just below `bottom` and just above `top`, as wide as the
    // shown section.
    if (section.groundBelow) painter.drawRect(QRectF(at(left, bottom), QSizeF(shown.width(), planeBand)));
    if (section.groundAbove)
        painter.drawRect(QRectF(at(left, top) - QPointF(0, planeBand), QSizeF(shown.width(), planeBand)));
    // Er labels are drawn unclipped, and only on slabs at least one text line tall, 4 units in
    // from the left.
    painter.setClipping(false);
    painter.setPen(kOutline);
    const QFontMetricsF metrics(painter.font());
    for (const fieldsolver::Layer& layer : section.layers) {
        const QRectF slab(at(left, layer.top), at(right, layer.bottom));
        if (slab.height() >= metrics.height())
            painter.drawText(slab.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, ErText(layer.er));
    }
    painter.restore();
}

}  // namespace report
