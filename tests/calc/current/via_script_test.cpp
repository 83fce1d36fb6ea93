// The via page's published figures as `kalvex-cli script` prints them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/script.hpp"

namespace {

std::string Script(std::vector<std::string> args) {
    const cli::ScriptOutcome outcome = cli::RunScript(args);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    return outcome.out;
}

bool Has(const std::string& json, const std::string& piece) { return json.find(piece) != std::string::npos; }

TEST(ViaScript, ShowsTheStandardVia) {
    const std::string out = Script({"--only", "Edit8,Edit10"});
    EXPECT_TRUE(Has(out, "\"text\": \"34.5575 Sq.mils\"")) << out;
    EXPECT_TRUE(Has(out, "\"text\": \"2.0148 Amps\"")) << out;
}

TEST(ViaScript, OversizedHoleLeavesEveryResultFinite) {
    const std::string out = Script({"--only", "Edit3,Edit4,Edit5,Edit11,Edit13,Edit14,Edit42",
                                    "set:Edit3=300", "set:Edit4=280", "enter:Edit3"});
    EXPECT_TRUE(Has(out, "\"Edit5\": {\"kind\": \"edit\", \"text\": \"302\"")) << out;
    EXPECT_FALSE(Has(out, "Error")) << out;
    for (const char* nonFinite : {"nan", "-nan", "inf", "-inf"})
        EXPECT_FALSE(Has(out, std::string("\"text\": \"") + nonFinite)) << out;
}

}  // namespace
