// Which cross-sections get the closed-form loss: only the shapes the formulas describe, since a
// formula applied to another shape (a buried or masked line, an off-centre stripline) would be
// shown as if it held.
#include "loss/closed_form_section.hpp"

#include <gtest/gtest.h>

#include "loss/loss_sections.hpp"

namespace {

using loss_test::kMil;

TEST(ClosedFormSection, RecognisesThePlainLinesOnly) {
    const fieldsolver::CrossSection microstrip = loss_test::Microstrip(5 * kMil, 4 * kMil, 1.4 * kMil, 4.2, 0.02);
    const fieldsolver::CrossSection stripline = loss_test::Stripline(6 * kMil, 20 * kMil, 1.2 * kMil, 3.8, 0.01);

    const std::optional<loss::ClosedFormLine> m = loss::RecogniseClosedFormLine(microstrip);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->kind, loss::ClosedFormLine::Kind::Microstrip);
    EXPECT_DOUBLE_EQ(m->height, 4 * kMil);
    EXPECT_DOUBLE_EQ(m->width, 5 * kMil);
    EXPECT_DOUBLE_EQ(m->thickness, 1.4 * kMil);
    const std::optional<loss::ClosedFormLine> s = loss::RecogniseClosedFormLine(stripline);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->kind, loss::ClosedFormLine::Kind::Stripline);
    EXPECT_DOUBLE_EQ(s->height, 20 * kMil);
    EXPECT_EQ(s->er, 3.8);

    fieldsolver::CrossSection masked = microstrip, etched = microstrip, buried = microstrip, offCentre = stripline,
                              covered = stripline, twoLayers = stripline;
    masked.mask = fieldsolver::Coating{0.8 * kMil, 3.5};
    etched.conductors[0].topFace = fieldsolver::TopFace{-2 * kMil, 2 * kMil};
    buried.layers[0].top = 6 * kMil;  // the line inside its dielectric
    offCentre.conductors[0].box.bottom += kMil;
    offCentre.conductors[0].box.top += kMil;
    covered.groundAbove.reset();  // a line inside a dielectric with one plane: no formula here
    twoLayers.layers = {{0, 10 * kMil, 3.8, 0.01}, {10 * kMil, 20 * kMil, 3.8, 0.01}};
    const fieldsolver::CrossSection pair =
        loss_test::StriplinePair(5 * kMil, 5 * kMil, 20 * kMil, 1.2 * kMil, 3.8, 0.01);
    const fieldsolver::CrossSection* const declined[] = {&masked,  &etched,    &buried, &offCentre,
                                                         &covered, &twoLayers, &pair};
    for (const fieldsolver::CrossSection* section : declined) EXPECT_FALSE(loss::RecogniseClosedFormLine(*section));
}

}  // namespace
