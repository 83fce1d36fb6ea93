#pragma once

// A picture of the electrostatic potential over a cross-section: a colour map with equipotential
// lines, the conductors and planes on top, the dielectric layer edges and a small legend. Scaled to
// fit the widget with the section's aspect kept.

#include <optional>
#include <vector>

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QWidget>

namespace gui {

// What the picture shows, in section coordinates (metres, y upwards).
struct FieldPictureData {
    QRectF extent;  // the sampled window: left, bottom, width, height (y up)
    int columns = 0;
    int rows = 0;
    std::vector<float> potential;   // row-major, bottom row first; NaN inside conductors is fine
    std::vector<QRectF> conductors;  // signal strips and coplanar grounds (y up)
    std::vector<double> layerEdges;  // heights of the dielectric interfaces
    std::optional<double> planeBelow;  // the face of a ground plane under everything
    std::optional<double> planeAbove;  // the face of a ground plane over everything
    std::vector<QRectF> coating;     // solder mask: the union of these boxes
    QRectF focus;                    // the driven lines: a wide section is cropped around them
    float low = 0;                   // the colour scale's ends: ground and the driven potentials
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
    QImage image_;                 // one pixel per sample, top row first
    std::vector<QLineF> contours_;  // equipotential segments, grid coordinates
    QRectF view_;                   // the part of the extent shown
};

// The colour for a potential between 0 (low) and 1 (high): dark blue through teal to yellow.
QColor PotentialColour(double fraction);

// Equipotential segments of a row-major grid (bottom row first) at the given levels, by marching
// squares, in grid coordinates (x = column, y = row). Cells with a value that is not finite are skipped.
std::vector<QLineF> Contours(const std::vector<float>& values, int columns, int rows, const std::vector<float>& levels);

}  // namespace gui
