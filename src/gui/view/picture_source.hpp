#pragma once

// The pictures built into the program (resources/pictures/<name>.svg as ":/pictures/<name>.svg"),
// each dressed in the one picture style (resources/pictures/style.css) as it is loaded: a picture
// names classes ("copper", "dielectric", "dim", "label", ...), the style gives them colours,
// line weights and fonts.
//
// The style sheet is read and split into its rules once; each picture carries only the rules that
// can match in it (those of the classes it names), in the sheet's order, so the SVG reader parses
// a few rules per picture rather than the whole sheet.

#include <vector>

#include <QByteArray>
#include <QString>

namespace gui {

// The picture's SVG text with its style rules inside, or an empty array when there is no such picture.
QByteArray StyledPicture(const QString& name);

// `svg` with the rules of `css` that can match in it as its first element (after the opening
// <svg> tag); `svg` unchanged if it has none.
QByteArray WithStyleSheet(const QByteArray& svg, const QByteArray& css);

// A style sheet of plain rules ("selector, selector { declarations }"), split once.
class PictureStyle {
public:
    explicit PictureStyle(const QByteArray& css);

    // The rules a selector of which can match an element of `svg`: every class it names is named
    // by some element's class attribute (a selector without a class always can). The whole sheet
    // when it is not made of plain rules alone.
    QByteArray RulesFor(const QByteArray& svg) const;

private:
    struct Rule {
        QByteArray text;
        std::vector<std::vector<QByteArray>> selectorClasses;  // per selector, the classes it names
    };
    QByteArray whole_;
    std::vector<Rule> rules_;
    bool plain_ = true;
};

}  // namespace gui
