/*
 * Turns a sampled potential grid into a picture. setData checks the data and colours each sample
 * into an image with one pixel per sample, flipping the rows. It also traces nine equipotential
 * levels with Contours and picks the horizontal window view_ around the driven lines. paintEvent
 * reads only these cached results and data_. It maps section coordinates (metres, y up) onto a
 * rectangle that keeps the view's aspect. On that rectangle it draws the cropped image, the
 * contours, the layer interfaces with their Er, the mask outline, the planes and conductors, and
 * then the frame and legend. PotentialColour interpolates linearly between neighbouring entries of
 * the nine-entry scale.
 */
#include "gui/designer/field_picture.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace gui {

namespace {

// A perceptually even scale from low (dark blue) to high (yellow); reads in grey print too.
constexpr std::array<std::array<int, 3>, 9> kScale = {{
    {68, 1, 84},
    {71, 44, 122},
    {59, 81, 139},
    {44, 113, 142},
    {33, 144, 141},
    {39, 173, 129},
    {92, 200, 99},
    {170, 220, 50},
    {253, 231, 37},
}};

// Pixels kept free at the right for the colour bar and its two voltage labels; kMargin is the
// border around everything.
constexpr int kLegendWidth = 58;
constexpr int kMargin = 6;
const QColor kCopper(184, 115, 51);
const QColor kCopperEdge(92, 52, 18);
const QColor kGroundCopper(140, 88, 40);  // pours: the same metal, a shade darker than the lines

// Where one crossing of `level` lies between two samples, as a fraction from the first.
double Crossing(float from, float to, float level) { return (level - from) / (to - from); }

}  // namespace

// A fraction that is not finite falls to the low end, and the rest is clamped to 0..1 and spread
// over the eight gaps between the nine entries. below is capped at the second-to-last entry so
// that 1 still mixes the last two with t = 1. Example: 0.5 gives position 4, below 4, t 0, so
// exactly entry 4; 1 gives position 8, below 7, t 1, so entry 8.
QColor PotentialColour(double fraction) {
    if (!std::isfinite(fraction)) fraction = 0;
    const double position = std::clamp(fraction, 0.0, 1.0) * (kScale.size() - 1);
    const std::size_t below = std::min(static_cast<std::size_t>(position), kScale.size() - 2);
    const double t = position - static_cast<double>(below);
    auto mix = [&](std::size_t channel) {
        return static_cast<int>(std::lround(kScale[below][channel] * (1 - t) + kScale[below + 1][channel] * t));
    };
    return QColor(mix(0), mix(1), mix(2));
}

std::vector<QLineF> Contours(const std::vector<float>& values, int columns, int rows,
                             const std::vector<float>& levels) {
    std::vector<QLineF> segments;
    // No segments unless the grid is at least 2 by 2 and values holds every one of its samples.
    if (columns < 2 || rows < 2 || values.size() < static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
        return segments;
    auto at = [&](int column, int row) { return values[static_cast<std::size_t>(row) * columns + column]; };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            // Corners counter-clockwise from the lower left; edge i runs from corner i to corner i+1.
            const std::array<float, 4> v = {at(column, row), at(column + 1, row), at(column + 1, row + 1),
                                            at(column, row + 1)};
            // A cell with any corner that is not finite (inside a conductor) gives no segment, so
            // the lines stop at the conductor's edge.
            if (!std::all_of(v.begin(), v.end(), [](float x) { return std::isfinite(x); })) continue;
            const std::array<QPointF, 4> corner = {QPointF(column, row), QPointF(column + 1, row),
                                                   QPointF(column + 1, row + 1), QPointF(column, row + 1)};
            for (const float level : levels) {
                std::array<QPointF, 4> hits;
                int count = 0;
                for (int edge = 0; edge < 4; ++edge) {
                    const float a = v[edge];
                    const float b = v[(edge + 1) % 4];
                    // An edge counts only when its ends lie on opposite sides of the level, so a
                    // and b differ and Crossing never divides by zero; a corner exactly at the
                    // level counts as above it.
                    if ((a < level) == (b < level)) continue;
                    const double t = Crossing(a, b, level);
                    // Example: a 0.2, b 0.6, level 0.5 gives t 0.75, so the hit lies three
                    // quarters of the way along the edge.
                    hits[count++] = corner[edge] + (corner[(edge + 1) % 4] - corner[edge]) * t;
                }
                // Going round the closed cell, the side changes an even number of times, so count
                // is 0, 2 or 4; with 2, one segment joins the two crossings.
                if (count == 2) {
                    segments.emplace_back(hits[0], hits[1]);
                } else if (count == 4) {
                    // A saddle: the cell's mean decides which corners the level separates.
                    const bool centreBelow = (v[0] + v[1] + v[2] + v[3]) / 4 < level;
                    const bool firstBelow = v[0] < level;
                    // With four hits the corners alternate above and below. hits[0] and hits[1]
                    // cut off corner 1, and hits[2] and hits[3] cut off corner 3. That pairing
                    // holds when the centre sides with corners 0 and 2; otherwise the other
                    // pairing cuts off corners 2 and 0.
                    if (centreBelow == firstBelow) {
                        segments.emplace_back(hits[0], hits[1]);
                        segments.emplace_back(hits[2], hits[3]);
                    } else {
                        segments.emplace_back(hits[1], hits[2]);
                        segments.emplace_back(hits[3], hits[0]);
                    }
                }
            }
        }
    }
    return segments;
}

// Expanding in both directions lets the picture take whatever room its layout has spare.
FieldPicture::FieldPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("fieldPicture");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// The cached image and contours are cleared first, so data that fails the check below leaves an
// empty picture that paintEvent skips.
void FieldPicture::setData(FieldPictureData data) {
    data_ = std::move(data);
    image_ = QImage();
    contours_.clear();
    // Negative column or row counts count as zero samples.
    const std::size_t samples = static_cast<std::size_t>(std::max(data_.columns, 0)) * std::max(data_.rows, 0);
    if (samples == 0 || data_.potential.size() < samples || data_.extent.isEmpty()) {
        update();
        return;
    }
    const float low = data_.low;
    // A flat or inverted range is widened to one unit above low, so the colour fraction below
    // never divides by zero.
    const float high = data_.high > data_.low ? data_.high : data_.low + 1;
    image_ = QImage(data_.columns, data_.rows, QImage::Format_RGB32);
    for (int row = 0; row < data_.rows; ++row) {
        // Samples are stored bottom row first but QImage scanlines run top first, so sample row r
        // goes to scanline rows - 1 - r.
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(data_.rows - 1 - row));  // bottom row last
        for (int column = 0; column < data_.columns; ++column) {
            const float value = data_.potential[static_cast<std::size_t>(row) * data_.columns + column];
            line[column] = PotentialColour((value - low) / (high - low)).rgb();
        }
    }
    std::vector<float> levels;
    // Nine levels at the tenths of the range, for example 0.1 to 0.9 for low 0 and high 1; they
    // are traced once here, not on every paint.
    for (int step = 1; step < 10; ++step) levels.push_back(low + (high - low) * step / 10.0f);
    contours_ = Contours(data_.potential, data_.columns, data_.rows, levels);

    // Wide sections (coplanar grounds reach far) are cropped to a few heights either side of the
    // driven lines, where the field is.
    view_ = data_.extent;
    // Example: an extent 1 mm high and a focus 0.2 mm wide give reach 2 mm. The view keeps the
    // full height and runs from 2 mm left of the focus to 2 mm right of it, cut to the extent. If
    // that leaves no width, the whole extent stays.
    if (!data_.focus.isNull()) {
        const double reach = std::max(2 * data_.extent.height(), data_.focus.width());
        const double left = std::max(data_.extent.left(), data_.focus.left() - reach);
        const double right = std::min(data_.extent.right(), data_.focus.right() + reach);
        if (right > left) view_ = QRectF(left, data_.extent.y(), right - left, data_.extent.height());
    }
    update();
}

void FieldPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Nothing is drawn until setData has accepted data.
    if (image_.isNull()) return;

    // The section scaled to fit beside the legend, its aspect kept, centred.
    const QRectF room = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin - kLegendWidth, -kMargin);
    const QRectF& extent = data_.extent;
    // Pixels per metre: the smaller of the two fits, so the view keeps its aspect and fills the
    // room in one direction.
    const double scale = std::min(room.width() / view_.width(), room.height() / view_.height());
    const QSizeF size(view_.width() * scale, view_.height() * scale);
    const QRectF target(room.center() - QPointF(size.width() / 2, size.height() / 2), size);
    const double top = view_.y() + view_.height();
    // Section coordinates to widget pixels: x from the view's left edge, y measured down from the
    // view's top since the section's y points up.
    auto map = [&](QPointF section) {
        return QPointF(target.left() + (section.x() - view_.x()) * scale, target.top() + (top - section.y()) * scale);
    };

    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double samplesPerMetre = data_.columns / extent.width();
    // The source rectangle crops the image to the view's columns, converting the view's left
    // offset from the extent into sample columns; every row is drawn.
    painter.drawImage(
        target, image_,
        QRectF((view_.left() - extent.left()) * samplesPerMetre, 0, view_.width() * samplesPerMetre, data_.rows));
    painter.save();
    // The clip keeps contours, planes and conductors that reach past the view inside the picture.
    painter.setClipRect(target);
    painter.setRenderHint(QPainter::Antialiasing);

    // Equipotentials: grid coordinates are sample centres.
    const double columnWidth = extent.width() / data_.columns;
    const double rowHeight = extent.height() / data_.rows;
    // Grid point (c, r) is the centre of sample (c, r), half a cell in from the extent's corner,
    // so contour vertices land on the sample positions.
    auto fromGrid = [&](QPointF grid) {
        return map({extent.x() + (grid.x() + 0.5) * columnWidth, extent.y() + (grid.y() + 0.5) * rowHeight});
    };
    painter.setPen(QPen(QColor(255, 255, 255, 120), 1));
    for (const QLineF& segment : contours_) painter.drawLine(fromGrid(segment.p1()), fromGrid(segment.p2()));

    // Layers: every interface dashed, each layer's Er at its left end where it has the height.
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1, Qt::DashLine));
    std::vector<double> edges;
    // Interfaces are collected without duplicates by exact equality, so the top of one layer and
    // the bottom of the next are drawn once.
    for (const PictureLayer& layer : data_.layers)
        for (const double edge : {layer.bottom, layer.top})
            if (std::find(edges.begin(), edges.end(), edge) == edges.end()) edges.push_back(edge);
    for (const double edge : edges)
        if (edge > view_.y() && edge < top) painter.drawLine(map({view_.left(), edge}), map({view_.right(), edge}));
    const QFontMetrics metrics = fontMetrics();
    painter.setPen(QColor(255, 255, 255, 220));
    for (const PictureLayer& layer : data_.layers) {
        const double low = std::max(layer.bottom, view_.y()), high = std::min(layer.top, top);
        const double pixels = (high - low) * scale;
        // A label is written only where the layer's visible slice is at least one text line tall,
        // centred on that slice at its left end.
        if (pixels < metrics.height()) continue;
        const QPointF at = map({view_.left(), (low + high) / 2});
        painter.drawText(QPointF(at.x() + 4, at.y() + metrics.ascent() / 2.0),
                         "Er " + QString::number(layer.er, 'g', 3));
    }

    const auto outline = [&](const QPolygonF& section) {
        QPolygonF shown;
        for (const QPointF& point : section) shown << map(point);
        return shown;
    };
    if (!data_.coating.empty()) {
        QPainterPath mask;
        for (const QPolygonF& part : data_.coating) {
            QPainterPath path;
            path.addPolygon(outline(part));
            path.closeSubpath();
            // The coating outlines are merged, so overlapping parts draw as one outline with no
            // inner edges.
            mask = mask.united(path);
        }
        // Light over dark and dark under light: the outline reads on either end of the scale.
        mask = mask.simplified();
        // The same path is drawn twice, a wide dark pen under a thin light one.
        painter.setPen(QPen(QColor(0, 0, 0, 110), 2.5));
        painter.setBrush(QColor(255, 255, 255, 45));
        painter.drawPath(mask);
        painter.setPen(QPen(QColor(230, 255, 230), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(mask);
    }

    // Planes: a copper band beyond the face, at least a few pixels wide where the picture ends there.
    painter.setPen(QPen(kCopperEdge, 1));
    painter.setBrush(kCopper);
    constexpr double kPlanePixels = 4;
    if (data_.planeBelow) {
        // Only the face's y matters here. The band's top is the face, or 4 pixels above the
        // picture's bottom when the face lies lower, so a plane below the cropped view still shows
        // as a strip.
        const double face = map({0, *data_.planeBelow}).y();
        painter.drawRect(QRectF(QPointF(target.left() - 1, std::min(face, target.bottom() - kPlanePixels)),
                                QPointF(target.right() + 1, target.bottom() + 1)));
    }
    if (data_.planeAbove) {
        const double face = map({0, *data_.planeAbove}).y();
        // The same for a plane above: the band reaches down to the face, or at least 4 pixels into
        // the picture.
        painter.drawRect(QRectF(QPointF(target.left() - 1, target.top() - 1),
                                QPointF(target.right() + 1, std::max(face, target.top() + kPlanePixels))));
    }
    for (const PictureConductor& conductor : data_.conductors) {
        QPolygonF shown = outline(conductor.outline);
        // A conductor thinner than a pixel (a sheet) still shows.
        const QRectF bounds = shown.boundingRect();
        // An outline under 1.5 pixels tall is replaced by its bounding box grown to 1.5 pixels
        // about its middle.
        if (bounds.height() < 1.5) shown = QPolygonF(bounds.adjusted(0, -0.75, 0, 0.75));
        painter.setBrush(conductor.ground ? kGroundCopper : kCopper);
        painter.drawPolygon(shown);
    }
    // Lifts the clip, so the frame and the legend draw outside the picture.
    painter.restore();
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(target);

    // Legend: the scale from low to high potential.
    const QRectF bar(rect().right() - kLegendWidth + 8, target.top(), 12, std::max(40.0, target.height()));
    // The gradient runs from the bar's bottom (fraction 0, low) to its top (1, high), with the
    // nine stops PotentialColour itself yields, so the legend matches the map.
    QLinearGradient gradient(bar.bottomLeft(), bar.topLeft());
    for (std::size_t i = 0; i < kScale.size(); ++i)
        gradient.setColorAt(static_cast<double>(i) / (kScale.size() - 1),
                            PotentialColour(static_cast<double>(i) / (kScale.size() - 1)));
    painter.fillRect(bar, gradient);
    painter.drawRect(bar);
    painter.setPen(palette().color(QPalette::Text));
    const double textX = bar.right() + 4;
    // The labels show the data's own low and high, not the widened range setData may have used for
    // colouring.
    painter.drawText(QPointF(textX, bar.top() + metrics.ascent()), QString::number(data_.high, 'g', 3) + " V");
    painter.drawText(QPointF(textX, bar.bottom()), QString::number(data_.low, 'g', 3) + " V");
}

}  // namespace gui
