// Each picture carries only the style rules that can match in it: a rule left out that could
// match would change the drawing, so the choice errs on the side of keeping a rule.
#include <gtest/gtest.h>

#include "gui/view/picture_source.hpp"

namespace {

constexpr const char* kSheet =
    "/* materials */\n"
    ".copper { fill: #d98c3f; }\n"
    ".plane, .hole { fill: #c27a34; } /* either class */\n"
    "text { font-family: serif; }\n"
    ".label.sub { font-size: 9px; }\n"
    ".copper-edge { stroke: red; }\n";

TEST(PictureStyle, KeepsTheRulesThatCanMatchInTheSheetsOrder) {
    const gui::PictureStyle style(kSheet);
    struct Case {
        const char* svg;
        const char* rules;
    };
    const Case cases[] = {
        // A class named, one of a selector list, and a rule without a class.
        {R"(<svg><rect class="copper"/><circle class='hole'/></svg>)",
         ".copper { fill: #d98c3f; }\n.plane, .hole { fill: #c27a34; }\ntext { font-family: serif; }\n"},
        // "copper-edge" is not "copper"; a compound selector needs all its classes.
        {R"(<svg><rect class="copper-edge label"/></svg>)",
         "text { font-family: serif; }\n.copper-edge { stroke: red; }\n"},
        {R"(<svg><text class="  label
                 sub "/></svg>)",
         "text { font-family: serif; }\n.label.sub { font-size: 9px; }\n"},
        // An attribute whose name ends in "class" names no class.
        {R"(<svg><rect subclass="copper"/></svg>)", "text { font-family: serif; }\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(style.RulesFor(c.svg), QByteArray(c.rules)) << c.svg;
}

TEST(PictureStyle, ASheetBeyondPlainRulesGoesInWhole) {
    for (const char* sheet : {"@media print { .copper { fill: black; } }\n", "rect[class=\"a.b\"] { fill: red; }\n",
                              ".copper { fill: red; }\n.open {"}) {
        EXPECT_EQ(gui::PictureStyle(sheet).RulesFor(R"(<svg><rect class="plane"/></svg>)"), QByteArray(sheet)) << sheet;
    }
}

TEST(PictureStyle, APictureGetsItsRulesAfterTheOpeningTag) {
    const QByteArray styled =
        gui::WithStyleSheet(R"(<?xml version="1.0"?><svg width="2"><rect class="copper"/></svg>)", kSheet);
    EXPECT_EQ(styled, QByteArray("<?xml version=\"1.0\"?><svg width=\"2\">\n<style type=\"text/css\">\n"
                                 ".copper { fill: #d98c3f; }\ntext { font-family: serif; }\n</style>\n"
                                 "<rect class=\"copper\"/></svg>"));
    EXPECT_EQ(gui::WithStyleSheet("no picture", kSheet), QByteArray("no picture"));
}

}  // namespace
