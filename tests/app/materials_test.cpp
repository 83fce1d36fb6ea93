#include <gtest/gtest.h>

#include "app/materials.hpp"
#include "support/headless.hpp"

namespace {

using testing_support::Headless;

TEST(Materials, EveryLaminateWritesItsErTgAndFactor) {
    Headless point;
    Headless comma(form::DecimalStyle::Comma());
    for (int item = 0; item < static_cast<int>(app::kMaterials.size()); ++item) {
        const app::Material& m = app::kMaterials[static_cast<size_t>(item)];
        point.Select("ComboBox1", item);
        comma.Select("ComboBox1", item);
        EXPECT_EQ(point.text("Edit7"), m.erPoint) << m.name;
        EXPECT_EQ(comma.text("Edit7"), m.erComma) << m.name;
        EXPECT_EQ(point.text("Edit66"), m.tg) << m.name;
        EXPECT_DOUBLE_EQ(point.form().materialCurrentFactor(), m.currentFactor) << m.name;
        // Every Er text reads back as a number in its own style.
        EXPECT_NO_THROW(point.form().Read(point.edit("Edit7")));
        EXPECT_NO_THROW(comma.form().Read(comma.edit("Edit7")));
    }
}

TEST(Materials, Ro4350DiffersBetweenStyles) {
    Headless point;
    Headless comma(form::DecimalStyle::Comma());
    point.Select("ComboBox1", 16);
    comma.Select("ComboBox1", 16);
    EXPECT_EQ(point.text("Edit7"), "3.66");
    EXPECT_EQ(comma.text("Edit7"), "3,48");
}

TEST(Materials, CustomKeepsTextsAndTheLastFactor) {
    Headless h;
    h.Select("ComboBox1", 8);  // Isola P95, factor 1.0
    h.Type("Edit7", "3.1");
    h.Select("ComboBox1", app::kCustomMaterial);
    EXPECT_EQ(h.text("Edit7"), "3.1");
    EXPECT_EQ(h.text("Edit66"), "260");
    EXPECT_DOUBLE_EQ(h.form().materialCurrentFactor(), 1.0);
}

TEST(Materials, AirIsRefusedOnTheErEffectivePageOnly) {
    Headless h;
    h.Page(17);
    h.TakeMessages();
    h.Select("ComboBox1", app::kAirMaterial);
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{"Air cannot be selected for this calculator"});
    EXPECT_EQ(h.form().materialList.text(), "FR-4 STD");
    EXPECT_EQ(h.text("Edit7"), "4.6");
    EXPECT_EQ(h.text("Edit66"), "130");
    EXPECT_DOUBLE_EQ(h.form().materialCurrentFactor(), 0.98);

    h.Page(2);
    h.Select("ComboBox1", app::kAirMaterial);
    EXPECT_TRUE(h.TakeMessages().empty());
    EXPECT_EQ(h.text("Edit7"), "1");
}

// With a separator that is neither, Er is written in the user's own spelling: keeping the old
// material's Er and Tg would compute with the wrong material.
TEST(Materials, AnotherSeparatorWritesTheUsersSpelling) {
    Headless h(form::DecimalStyle::Other());
    h.Select("ComboBox1", 3);
    EXPECT_EQ(h.text("Edit7"),
              "3\xD9\xAB"
              "8");
    EXPECT_EQ(h.text("Edit66"), "180");
    EXPECT_DOUBLE_EQ(h.form().Read(h.edit("Edit7")), 3.8);
}

}  // namespace
