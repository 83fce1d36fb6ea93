#pragma once

// The pictures built into the program (resources/pictures/<name>.svg as ":/pictures/<name>.svg"),
// each dressed in the one picture style (resources/pictures/style.css) as it is loaded: a picture
// names classes ("copper", "dielectric", "dim", "label", ...), the style gives them colours,
// line weights and fonts.

#include <QByteArray>
#include <QString>

namespace gui {

// The picture's SVG text with the style sheet inside, or an empty array when there is no such picture.
QByteArray StyledPicture(const QString& name);

// `svg` with `css` as its first element (after the opening <svg> tag); `svg` unchanged if it has none.
QByteArray WithStyleSheet(const QByteArray& svg, const QByteArray& css);

}  // namespace gui
