// The fabricator's report as a reader gets it: the PDF's pages and the text poppler's pdftotext
// finds in them (scripts/setup installs it), written directly and through kalvex-cli.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "report/fabricator_report.hpp"
#include "report/texts.hpp"
#include "stackup/stackup_file.hpp"
#include "stackup/templates.hpp"

namespace {

namespace fs = std::filesystem;

// Runs a shell command and returns everything it prints on stdout, read in 4096-byte chunks until
// fread returns 0. If popen fails the result is empty, and the exit status from pclose is dropped,
// so a missing tool or file shows up only as text that is absent or unexpected.
std::string Run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// -layout keeps table columns where they are printed, "-" sends the text to stdout, and 2>&1 folds
// any error into the same string so a failed conversion appears in the failing expectation's
// message.
std::string PdfText(const fs::path& pdf) { return Run("pdftotext -layout '" + pdf.string() + "' - 2>&1"); }

// Reads the number after pdfinfo's 6-character "Pages:" label; atoi skips the padding, so "Pages:
// 3" gives 3. Without that line, as when pdfinfo cannot open the file, the result is 0.
int PdfPages(const fs::path& pdf) {
    const std::string info = Run("pdfinfo '" + pdf.string() + "' 2>&1");
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

// A 4-layer template with a line on both outer layers and a pair on the top one.
stackup::Stackup Board() {
    stackup::Stackup board = stackup::Template(4);
    board.name = "Test board";
    const std::vector<int> copper = stackup::CopperLayers(board);
    // The tests expect "±10 %", "0.2 mm" and "L1"/"L4" for this rule, so {10, true} prints as a
    // percent tolerance, 0.2e-3 as 0.2 mm, and the two layers are the first and last copper
    // layers.
    board.rules.push_back(
        {"SE50", stackup::RuleKind::SingleEnded, 50, {10, true}, {{copper.front(), 0.2e-3}, {copper.back(), 0.2e-3}}});
    // {5, false} is the one printed as "±5 ohm"; this rule has a single layer, the top copper,
    // with two lengths.
    board.rules.push_back(
        {"USB90", stackup::RuleKind::Differential, 90, {5, false}, {{copper.front(), 0.15e-3, 0.2e-3}}});
    return board;
}

// Results made up for the report, one per rule layer: the report prints what it is given.
std::vector<std::vector<stackup::LayerResult>> MadeUpResults(const stackup::Stackup& board) {
    // One inner vector per rule and one result per rule layer, with values rising by 1.5: for
    // Board() SE50 gets 47.25 and 48.75 and USB90 gets 50.25, the numbers the first test looks
    // for.
    std::vector<std::vector<stackup::LayerResult>> results;
    double value = 47.25;
    for (const stackup::Rule& rule : board.rules) {
        results.emplace_back();
        for (size_t e = 0; e < rule.layers.size(); ++e) {
            stackup::LayerResult r;
            r.solved = true;
            r.value = value;
            r.erEffective = 3.1;
            r.delayPerInch = 150e-12;
            r.withinTolerance = true;
            results.back().push_back(r);
            value += 1.5;
        }
    }
    return results;
}

class FabricatorReport : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the process id and the test name, so tests of one run and of runs
        // side by side never share files.
        dir_ = fs::temp_directory_path() / ("kalvex_report_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        // Both `command -v` checks must succeed for a 0 status; the ASSERT in SetUp stops the test
        // before any PDF is read.
        ASSERT_EQ(std::system("command -v pdftotext >/dev/null && command -v pdfinfo >/dev/null"), 0)
            << "poppler-utils (pdftotext, pdfinfo) is missing: run scripts/setup";
    }
    void TearDown() override {
        // Setting KALVEX_KEEP leaves the folder and its PDFs in place for inspection.
        if (!std::getenv("KALVEX_KEEP")) fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(FabricatorReport, HoldsTheStackTheRulesTheirResultsTheFileAndTheDate) {
    const stackup::Stackup board = Board();
    const fs::path pdf = dir_ / "report.pdf";
    report::ReportContent content{board, MadeUpResults(board), "board.kxstack", QDate(2026, 12, 18),
                                  report::LengthUnit::Millimetres};
    // An empty string means the report was written; any other text is the reason it was not.
    ASSERT_EQ(report::WritePdfReport(pdf.string(), content), "");
    EXPECT_EQ(PdfPages(pdf), 1);
    const std::string text = PdfText(pdf);
    for (const char* expected :
         {"Test board", "board.kxstack", "2026-12-18", "Typical FR-4", "SE50", "USB90", "differential", "47.25",
          "48.75", "50.25", "0.2 mm", "0.15 mm", "±10 %", "±5 ohm", "90 ohm Zdiff", "L1", "L4"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in:\n" << text;
}

TEST_F(FabricatorReport, ALossColumnOnlyWhenTheStackHasALossFrequency) {
    stackup::Stackup board = Board();
    auto results = MadeUpResults(board);
    // The loss value goes on SE50's first layer and the loss error on its second.
    results[0][0].lossDbPerInch = 0.1234;
    results[0][1].lossError = "no loss model for this layer";  // shown as Error
    // The same PDF path is written twice: at 0 Hz no loss column, no loss value and no "Error" may
    // appear, and at 5 GHz all three must.
    for (double frequency : {0.0, 5e9}) {
        board.lossFrequency = frequency;
        const fs::path pdf = dir_ / "loss.pdf";
        ASSERT_EQ(report::WritePdfReport(pdf.string(), {board, results, "", QDate(2026, 1, 2)}), "");
        const std::string text = PdfText(pdf);
        EXPECT_EQ(text.find("dB/in") != std::string::npos, frequency > 0) << text;
        EXPECT_EQ(text.find("0.123") != std::string::npos, frequency > 0) << text;
        EXPECT_EQ(text.find("Error") != std::string::npos, frequency > 0) << text;
    }
}

TEST_F(FabricatorReport, LongRuleTablesGoOnOverPagesWithTheirHeader) {
    stackup::Stackup board = Board();
    // Eighty copies of SE50 named R0 to R79 make 82 rules, enough to run over at least three
    // pages.
    for (int i = 0; i < 80; ++i) {
        stackup::Rule rule = board.rules.front();
        rule.name = "R" + std::to_string(i);
        board.rules.push_back(rule);
    }
    const fs::path pdf = dir_ / "long.pdf";
    // The empty file name is what the "not saved" expectation below checks for.
    ASSERT_EQ(report::WritePdfReport(pdf.string(),
                                     {board, MadeUpResults(board), "", QDate(2026, 1, 2), report::LengthUnit::Mils}),
              "");
    const int pages = PdfPages(pdf);
    EXPECT_GE(pages, 3);
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("R79"), std::string::npos);
    EXPECT_NE(text.find("not saved"), std::string::npos);
    // 0.2 mm / 0.0254 mm per mil = 7.874 mil.
    EXPECT_NE(text.find("7.874 mil"), std::string::npos);  // 0.2 mm in mils
    // Every page after the first that holds rules starts them under the table's header again.
    size_t headers = 0;
    // Counts every "Tolerance" in the text and expects exactly one per page, so the header must
    // repeat on each continuation page and the word may appear nowhere else.
    for (size_t at = text.find("Tolerance"); at != std::string::npos; at = text.find("Tolerance", at + 1)) ++headers;
    EXPECT_EQ(static_cast<int>(headers), pages);
}

TEST_F(FabricatorReport, AFailedWriteSaysWhyAndKeepsTheOldFile) {
    const fs::path pdf = dir_ / "kept.pdf";
    std::ofstream(pdf) << "old";
    const stackup::Stackup board = Board();
    // The target lies in a folder that does not exist; the error must say "cannot write", the
    // folder must not be created, and kept.pdf must still hold "old".
    const std::string error =
        report::WritePdfReport((dir_ / "missing" / "r.pdf").string(), {board, {}, "", QDate(2026, 1, 2)});
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
    std::ifstream in(pdf);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

// kalvex-cli has no window system: its --report makes its own offscreen application.
TEST_F(FabricatorReport, FromTheCommandLine) {
    const char* cli = std::getenv("KALVEX_CLI");
    if (!cli) GTEST_SKIP() << "KALVEX_CLI is not set";
    const fs::path file = dir_ / "cli board.kxstack";
    // The file name holds a space, which the single quotes in the command below keep as one
    // argument.
    ASSERT_EQ(stackup::SaveStackupFile(file.string(), Board(), "mm"), "");
    const fs::path pdf = dir_ / "cli.pdf";
    // env -u removes DISPLAY and QT_QPA_PLATFORM so the CLI runs with no window system; its stdout
    // is discarded and only the exit status and the PDF are checked.
    const int status = std::system(("env -u DISPLAY -u QT_QPA_PLATFORM '" + std::string(cli) + "' stackup '" +
                                    file.string() + "' --report '" + pdf.string() + "' > /dev/null")
                                       .c_str());
    ASSERT_EQ(status, 0);
    const std::string text = PdfText(pdf);
    for (const char* expected : {"cli board.kxstack", "SE50", "USB90", "Impedance rules"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in:\n" << text;
}

}  // namespace
