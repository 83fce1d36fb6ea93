// The fusing current page through the headless program.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "support/finite_texts.hpp"
#include "support/headless.hpp"

namespace {

using testing_support::Headless;

class FusingPage : public ::testing::Test {
protected:
    void SetUp() override {
        h.Page(12);
        h.Select("RadioGroup4", 2);  // 1 oz base with 1 oz plating
        h.TakeMessages();
    }
    void TearDown() override { EXPECT_THAT(testing_support::NonFiniteTexts(h.form()), ::testing::IsEmpty()); }
    Headless h;
};

TEST_F(FusingPage, OneOunceDefaults) {
    EXPECT_EQ(h.caption("Label56"), "2.80 mils");
    EXPECT_EQ(h.text("Edit159"), "28.00 Sq.mils");
    EXPECT_EQ(h.text("Edit160"), "5.2640 Amps");
    EXPECT_EQ(h.caption("Label27"), "N/A");
    EXPECT_FALSE(h.form().temperatureRise.enabled());
    EXPECT_FALSE(h.form().structureList.enabled());
    EXPECT_EQ(h.form().structureList.itemIndex(), -1);
}

TEST_F(FusingPage, FourSecondsHalveTheCurrent) {
    h.TypeEnter("Edit153", "4");
    EXPECT_EQ(h.text("Edit160"), "2.6320 Amps");
}

TEST_F(FusingPage, MetricUsesItsOwnThicknessTable) {
    h.Select("RadioGroup6", 1);
    h.TypeEnter("Edit140", "0.254");
    EXPECT_EQ(h.caption("Label56"), " 70 um");
    EXPECT_EQ(h.text("Edit159"), "0.018 Sq.mm");
    EXPECT_EQ(h.text("Edit160"), "5.1811 Amps");
}

TEST_F(FusingPage, ManualCopperCountsThePlatingToo) {
    h.form().Dispatch([this] { h.program.programOptions().manualCopperWeight.setChecked(true); });
    EXPECT_TRUE(h.form().manualPlating.enabled());
    h.TypeEnter("Edit136", "2");
    EXPECT_EQ(h.caption("Label56"), "3.40 mils");
    EXPECT_EQ(h.text("Edit159"), "34.00 Sq.mils");
}

TEST_F(FusingPage, NoTimeMeansNoFiniteCurrent) {
    for (const char* time : {"0", "-1"}) {
        h.TypeEnter("Edit153", time);
        EXPECT_EQ(h.text("Edit160"), "Error") << time;
        EXPECT_EQ(h.edit("Edit160").effectiveColor(), form::Color::Red) << time;
        EXPECT_EQ(h.text("Edit159"), "28.00 Sq.mils");
    }
    h.TypeEnter("Edit153", "1");
    EXPECT_EQ(h.text("Edit160"), "5.2640 Amps");
    EXPECT_EQ(h.edit("Edit160").effectiveColor(), form::Color::Navy);
}

TEST_F(FusingPage, TextThatIsNotANumberStopsAtThatField) {
    h.TypeEnter("Edit153", "one");
    EXPECT_THAT(h.TakeMessages(), ::testing::ElementsAre("'one' is not a valid floating point value"));
    EXPECT_EQ(h.text("Edit160"), "5.2640 Amps");
}

}  // namespace
