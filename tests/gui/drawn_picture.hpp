#pragma once

// A picture as the image control draws it: what its texts look like on screen and where its
// dimension marks run. The picture is painted onto a recording device, so the text sizes and
// places are the ones the SVG renderer really uses (style sheet, classes and anchors resolved).

#include <QByteArray>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace gui_testing {

struct DrawnText {
    QString text;
    double pixelSize = 0;  // the font's em at the control's size
    QRectF ink;            // the glyphs' tight box, in picture units (the viewBox)
};

struct DrawnPicture {
    bool valid = false;
    double scale = 0;                      // control pixels per picture unit
    std::vector<DrawnText> texts;          // in drawing order; with their words when each <text> drew once
    int textElements = 0;                  // <text> elements of the picture
    std::vector<QPainterPath> dimensions;  // `dim` lines and `arrow` heads as painted areas
};

// `styledSvg` drawn as large as a control of `controlSize` allows, its proportions kept.
DrawnPicture DrawPicture(const QByteArray& styledSvg, QSizeF controlSize);

}  // namespace gui_testing
