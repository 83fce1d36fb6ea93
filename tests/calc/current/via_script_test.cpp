// The via page's published figures as `kalvex-cli script` prints them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/script_json.hpp"

namespace {

using testing_support::RunScriptJson;

TEST(ViaScript, ShowsTheStandardVia) {
    const auto controls = RunScriptJson({"--only", "Edit8,Edit10"})["controls"];
    EXPECT_EQ(controls["Edit8"]["text"], "34.5575 Sq.mils");
    EXPECT_EQ(controls["Edit10"]["text"], "2.0148 Amps");
}

TEST(ViaScript, OversizedHoleLeavesEveryResultFinite) {
    const auto json = RunScriptJson(
        {"--only", "Edit3,Edit4,Edit5,Edit11,Edit13,Edit14,Edit42", "set:Edit3=300", "set:Edit4=280", "enter:Edit3"});
    EXPECT_EQ(json.dump().find("Error"), std::string::npos) << json.dump();
    const auto& controls = json["controls"];
    EXPECT_EQ(controls["Edit5"]["kind"], "edit");
    EXPECT_EQ(controls["Edit5"]["text"], "302");
    for (const auto& [name, control] : controls.items()) {
        const std::string text = control["text"];
        for (const char* nonFinite : {"nan", "-nan", "inf", "-inf"})
            EXPECT_NE(text.rfind(nonFinite, 0), 0u) << name << ": " << text;
    }
}

// The via count has no typing limit: "1000" arrives whole, and the via page says so and resets it.
TEST(ViaScript, ViaCountAboveTheMaximumIsResetWithItsMessage) {
    const auto json = RunScriptJson({"--only", "Edit227", "page:0", "set:Edit227=1000", "enter:Edit227"});
    EXPECT_EQ(json["controls"]["Edit227"]["text"], "999");
    ASSERT_EQ(json["messages"].size(), 1u) << json["messages"].dump();
    EXPECT_EQ(json["messages"][0], "Via count cannot be greater than 999");
}

// Page 1's picture of an external conductor with parallel conductors over a plane is `Image3`.
TEST(ViaScript, ConductorPageShowsImage3ForParallelConductorsOverAPlane) {
    const auto json = RunScriptJson({"--only", "Image3,TForm6.Image3", "page:1", "select:RadioGroup3=1",
                                     "select:RadioGroup15=1", "select:RadioGroup2=1"});
    EXPECT_EQ(json["controls"]["Image3"]["kind"], "image");
    EXPECT_TRUE(json["controls"]["Image3"]["visible"].get<bool>()) << json.dump();
    EXPECT_EQ(json["controls"]["TForm6.Image3"]["kind"], "image");
}

}  // namespace
