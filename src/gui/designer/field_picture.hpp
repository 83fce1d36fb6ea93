#pragma once

// A picture of the electrostatic potential over a cross-section: a colour map with equipotential
// lines, the conductors (etched trapezoids, ground pours) and planes on top, every dielectric
// layer's edges and Er, the solder mask, and a small legend. Scaled to
// fit the widget with the section's aspect kept.

#include <optional>
#include <vector>

#include <QImage>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QWidget>

namespace gui {

// A conductor's outline (a trapezoid, or a rectangle) in section coordinates.
struct PictureConductor {
    QPolygonF outline;
    bool ground = false;  // a coplanar ground pour, drawn darker than the driven lines
};

// One dielectric layer: a slab across the whole section.
struct PictureLayer {
    double bottom = 0, top = 0, er = 1;
};

// What the picture shows, in section coordinates (metres, y upwards).
struct FieldPictureData {
    QRectF extent;  // the sampled window: left, bottom, width, height (y up)
    int columns = 0;
    int rows = 0;
    std::vector<float> potential;              // row-major, bottom row first; NaN inside conductors is fine
    std::vector<PictureConductor> conductors;  // driven lines and ground pours
    std::vector<PictureLayer> layers;          // every dielectric layer, its edges and its Er
    std::optional<double> planeBelow;          // the face of a ground plane under everything
    std::optional<double> planeAbove;          // the face of a ground plane over everything
    std::vector<QPolygonF> coating;            // solder mask: the union of these outlines
    QRectF focus;                              // the driven lines: a wide section is cropped around them
    float low = 0;                             // the colour scale's ends: ground and the driven potentials
    float high = 1;
};

class FieldPicture : public QWidget {
public:
    explicit FieldPicture(QWidget* parent = nullptr);

    // An empty data set clears the picture.
    void setData(FieldPictureData data);
    bool empty() const { return image_.isNull(); }

    QSize sizeHint() const override { return {320, 200}; }
    QSize minimumSizeHint() const override { return {160, 100}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FieldPictureData data_;
    QImage image_;                  // one pixel per sample, top row first
    std::vector<QLineF> contours_;  // equipotential segments, grid coordinates
    QRectF view_;                   // the part of the extent shown
};

// The colour for a potential between 0 (low) and 1 (high): dark blue through teal to yellow.
QColor PotentialColour(double fraction);

// Equipotential segments of a row-major grid (bottom row first) at the given levels, by marching
// squares, in grid coordinates (x = column, y = row). Cells with a value that is not finite are skipped.
std::vector<QLineF> Contours(const std::vector<float>& values, int columns, int rows, const std::vector<float>& levels);

}  // namespace gui
