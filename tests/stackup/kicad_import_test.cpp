/*
 * Tests KicadImport against board text built in memory, against KiCad's demo boards on disk, and
 * against damaged and oversized input. Board places a stackup body inside a fixed
 * four-copper-layer board. kStack is a stack with masks, silk layers and a core split into
 * sub-layers, and kProject holds the net classes. ImportKicadText takes board text and optional
 * project text and returns either a stackup with rules and notes, or an error. Every failure case
 * checks that only the error comes back: no stackup and no notes. The file-based tests write into
 * a per-process temporary folder and remove it afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "stackup/impedance.hpp"
#include "stackup/kicad_import.hpp"

using namespace stackup;

namespace {

// A four-layer board as KiCad 7 writes it, with the inner layers as power planes and the middle
// prepreg in two sub-layers.
std::string Board(const std::string& stackupBody) {
    // The Reference property holds an escaped quote and an unmatched '(' inside quoted text, so
    // the reader has to treat quoted text as one token. The layers list marks In1.Cu and In2.Cu as
    // power, and the first test expects those two to come back as planes.
    return R"((kicad_pcb (version 20221018) (generator pcbnew)
  (general (thickness 1.6))
  (paper "A4")
  (layers
    (0 "F.Cu" signal)
    (1 "In1.Cu" power "GND")
    (2 "In2.Cu" power)
    (31 "B.Cu" signal)
    (44 "Edge.Cuts" user)
  )
  (setup
    (stackup
)" + stackupBody +
           R"(
      (copper_finish "ENIG")
      (dielectric_constraints no)
    )
    (pad_to_mask_clearance 0)
  )
  (net 0 "")
  (footprint "R_0603" (layer "F.Cu") (at 10 10) (property "Reference" "R1 \"quoted\" (paren"))
)
)";
}

// "dielectric 2" has two addsublayer entries. The first, at 0.5 mm, has its own material and Er.
// The second has zero thickness, and the import is expected to drop it with a note. The 0.6 mm
// core plus the 0.5 mm sub-layer gives the 1.1 mm in the thickness check.
const std::string kStack = R"(
      (layer "F.SilkS" (type "Top Silk Screen"))
      (layer "F.Mask" (type "Top Solder Mask") (color "Green") (thickness 0.01) (epsilon_r 3.3) (loss_tangent 0.01))
      (layer "F.Cu" (type "copper") (thickness 0.035))
      (layer "dielectric 1" (type "prepreg") (thickness 0.1) (material "FR4") (epsilon_r 4.3) (loss_tangent 0.02))
      (layer "In1.Cu" (type "copper") (thickness 0.035))
      (layer "dielectric 2" (type "core") (thickness 0.6) (material "FR4") (epsilon_r 4.6) (loss_tangent 0.02)
        addsublayer (thickness 0.5) (material "Hi-Tg") (epsilon_r 4.0)
        addsublayer (thickness 0))
      (layer "In2.Cu" (type "copper") (thickness 0.035))
      (layer "dielectric 3" (type "prepreg") (thickness 0.1) (material "FR4") (epsilon_r 4.3) (loss_tangent 0.02))
      (layer "B.Cu" (type "copper") (thickness 0.035))
      (layer "B.Mask" (type "Bottom Solder Mask") (thickness 0.01))
      (layer "B.SilkS" (type "Bottom Silk Screen")))";

// Default has diff_pair_width and diff_pair_gap, so it produces both a single-ended rule and a
// "Default pair" rule. RF has only track_width, so it produces one rule, which makes three rules
// in all.
const std::string kProject = R"({
  "board": {},
  "net_settings": {
    "classes": [
      {"name": "Default", "clearance": 0.2, "track_width": 0.2, "diff_pair_width": 0.15, "diff_pair_gap": 0.2},
      {"name": "RF", "track_width": 0.3}
    ],
    "meta": {"version": 3}
  }
})";

}  // namespace

TEST(KicadImport, ReadsTheStackAndOneRulePerNetClassWidth) {
    const KicadImport import = ImportKicadText(Board(kStack), kProject);
    ASSERT_TRUE(import.stackup) << import.error;
    const Stackup& s = *import.stackup;
    // mask, F.Cu, pp, In1, core, core sub-layer, In2, pp, B.Cu, mask: silk and the empty sub-layer left out.
    ASSERT_EQ(s.layers.size(), 10u);
    EXPECT_EQ(s.layers[0].kind, LayerKind::Mask);
    EXPECT_DOUBLE_EQ(s.layers[0].er, 3.3);
    EXPECT_EQ(s.layers[3].name, "In1.Cu");
    EXPECT_EQ(s.layers[3].role, CopperRole::Plane);
    EXPECT_EQ(s.layers[1].role, CopperRole::Signal);
    // Stackup lengths are in metres, so 0.6 mm in the board reads back as 0.6e-3.
    EXPECT_NEAR(s.layers[4].thickness, 0.6e-3, 1e-12);
    EXPECT_EQ(s.layers[5].dielectric, DielectricKind::Core);
    EXPECT_NEAR(s.layers[5].thickness, 0.5e-3, 1e-12);
    EXPECT_DOUBLE_EQ(s.layers[5].er, 4.0);
    EXPECT_DOUBLE_EQ(s.layers[5].lossTangent, 0.02);  // not given: the sub-layer above's
    EXPECT_EQ(s.layers[5].material, "Hi-Tg");
    // Worked sum: 0.02 mask + 0.14 copper + 0.2 prepreg + 1.1 core and sub-layer = 1.46 mm.
    EXPECT_NEAR(TotalThickness(s), (0.01 * 2 + 0.035 * 4 + 0.1 * 2 + 1.1) * 1e-3, 1e-12);

    ASSERT_EQ(s.rules.size(), 3u);
    EXPECT_EQ(s.rules[0].name, "Default");
    EXPECT_EQ(s.rules[0].kind, RuleKind::SingleEnded);
    EXPECT_EQ(s.rules[1].name, "Default pair");
    EXPECT_EQ(s.rules[1].kind, RuleKind::Differential);
    // The pair spacing comes from Default's diff_pair_gap of 0.2 mm.
    EXPECT_NEAR(s.rules[1].layers[0].spacing, 0.2e-3, 1e-12);
    EXPECT_EQ(s.rules[2].name, "RF");
    ASSERT_EQ(s.rules[0].layers.size(), 2u);  // F.Cu and B.Cu: the planes carry no rules
    // Index 8 is B.Cu in the ten kept layers: mask 0, F.Cu 1, prepreg 2, In1 3, core 4, sub-layer
    // 5, In2 6, prepreg 7, B.Cu 8, mask 9.
    EXPECT_EQ(s.rules[0].layers[1].layer, 8);
    EXPECT_NEAR(s.rules[2].layers[0].width, 0.3e-3, 1e-12);
    // Every imported rule must be solvable on every layer it routes on, not just parse.
    for (const auto& row : EvaluateAll(s))
        for (const LayerResult& r : row) EXPECT_TRUE(r.solved) << r.error;
    EXPECT_FALSE(import.notes.empty());  // the assumed targets, the mask's Er, the empty sub-layer
}

TEST(KicadImport, BadBoardsAndProjectsImportNothing) {
    struct Case {
        std::string board;
        std::string project;
        std::string message;
    };
    // Renames the first "(stackup" token, which is 8 characters long, to "(stackupx". The setup
    // then holds a list under another name, and that must read the same as having no stackup at
    // all.
    const std::string noStackup = Board("").replace(Board("").find("(stackup"), 8, "(stackupx");
    // The cases cover a board cut at 700 characters with lists still open, one ')' too many, an
    // unclosed quote, empty text, 5000 nested lists over the depth limit, and bad layer values.
    // Each one expects its exact message.
    const Case cases[] = {
        {"(kicad_pcb (version 1) (setup (pad_to_mask_clearance 0)))", "",
         "the board has no stackup (its setup holds no (stackup ...) section)"},
        {noStackup, "", "the board has no stackup (its setup holds no (stackup ...) section)"},
        {"(kicad_sch (version 1))", "", "not a KiCad board: the file does not begin with (kicad_pcb"},
        {Board(kStack).substr(0, 700), "",
         "the board cannot be read: damaged syntax at line 19: the file ends inside a list (5 left open)"},
        {Board(kStack) + ")", "", "the board cannot be read: damaged syntax at line 35: a ')' closes no list"},
        {"(kicad_pcb (title \"open", "",
         "the board cannot be read: damaged syntax at line 1: a quoted text is never closed"},
        {"", "", "the board cannot be read: the file holds no list"},
        {std::string(5000, '(') + std::string(5000, ')'), "",
         "the board cannot be read: damaged syntax at line 1: lists nested too deep"},
        {Board(R"((layer "F.Cu" (type "copper") (thickness 0.035))
                  (layer "d1" (type "ceramic") (thickness 0.2))
                  (layer "B.Cu" (type "copper") (thickness 0.035)))"),
         "", "stackup layer \"d1\": unknown layer type \"ceramic\""},
        {Board(R"((layer "F.Cu" (type "copper") (thickness 0.035))
                  (layer "d1" (type "core") (thickness abc))
                  (layer "B.Cu" (type "copper") (thickness 0.035)))"),
         "", "stackup layer \"d1\": thickness \"abc\" is not a number"},
        {Board(R"((layer "F.Cu" (type "copper") (thickness 0.035))
                  (layer "d1" (type "core") (thickness -0.2))
                  (layer "B.Cu" (type "copper") (thickness 0.035)))"),
         "", "stackup layer \"d1\": the thickness must be a positive length"},
        {Board(R"((layer "F.Cu" (type "copper") (thickness 0.035))
                  (layer "In1.Cu" (type "copper") (thickness 0.035)))"),
         "",
         "the board's stackup cannot be used: layer 2: copper layer \"In1.Cu\" has no dielectric between it and \"F.Cu\""},
        {Board(kStack), "{\"net_settings\": ", "the project file is not valid JSON (byte 18)"},
        {Board(kStack), R"({"net_settings": {"classes": [{"name": "X", "track_width": "wide"}]}})",
         "project: net class 1 (\"X\"): \"track_width\" must be a positive number of millimetres"},
        {Board(kStack), R"({"net_settings": {"classes": [{"track_width": 0.2}]}})",
         "project: net class 1: a net class needs a name"},
    };
    for (const Case& c : cases) {
        // An empty project string stands for no project at all, so it is passed as nullopt.
        const KicadImport import =
            ImportKicadText(c.board, c.project.empty() ? std::nullopt : std::optional<std::string_view>(c.project));
        EXPECT_FALSE(import.stackup) << c.message;
        EXPECT_EQ(import.error, c.message);
        // A failed import returns no notes, so nothing partial leaks out alongside the error.
        EXPECT_TRUE(import.notes.empty());
    }
}

TEST(KicadImport, ReadsEveryDemoBoardThatHasAStackup) {
    const std::filesystem::path demos = "/usr/share/kicad/demos";
    // Skips the test, rather than failing it, on machines without the demo boards.
    if (!std::filesystem::exists(demos)) GTEST_SKIP() << "kicad-demos is not installed (scripts/setup installs it)";
    int withStackup = 0, without = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(demos)) {
        if (entry.path().extension() != ".kicad_pcb") continue;
        std::filesystem::path project = entry.path();
        project.replace_extension(".kicad_pro");
        // The project is paired by swapping the extension. When no project file exists, an empty
        // path is passed.
        const KicadImport import = ImportKicadFiles(
            entry.path().string(), std::filesystem::exists(project) ? project.string() : std::string());
        SCOPED_TRACE(entry.path().string());
        if (import.stackup) {
            ++withStackup;
            EXPECT_FALSE(CopperLayers(*import.stackup).empty());
            // Every demo stack must be thicker than 0.2 mm and pass CheckStackup unchanged.
            EXPECT_GT(TotalThickness(*import.stackup), 0.2e-3);
            EXPECT_EQ(CheckStackup(*import.stackup), "");
        } else {
            ++without;
            EXPECT_EQ(import.error, "the board has no stackup (its setup holds no (stackup ...) section)");
        }
    }
    // At least ten demos must import and at least one must lack a stackup, so both branches are
    // exercised.
    EXPECT_GE(withStackup, 10);
    EXPECT_GE(without, 1);
}

TEST(KicadImport, EveryTruncationIsRefusedWhole) {
    // Cut anywhere, the board is damaged: refused with a reason, never half-imported.
    const std::string board = Board(kStack);
    // Every prefix shorter than the last ')' leaves the outer list unclosed, so each cut must be
    // refused.
    const std::size_t end = board.rfind(')');
    // Stepping by 7 samples cut points spread over the whole text, including cuts inside quoted
    // strings and numbers.
    for (std::size_t length = 0; length < end; length += 7) {
        const KicadImport import = ImportKicadText(board.substr(0, length), kProject);
        EXPECT_FALSE(import.stackup) << length;
        EXPECT_FALSE(import.error.empty()) << length;
    }
}

TEST(KicadImport, HugeFilesAreRefusedUnread) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kalvex-kicad-huge-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path board = folder / "huge.kicad_pcb", project = folder / "huge.kicad_pro";
    { std::ofstream(board) << Board(kStack); }
    { std::ofstream(project) << "{}"; }
    // The sparse 64 MiB project (67108864 bytes) must be refused by its size, with the board
    // itself left valid.
    std::filesystem::resize_file(project, 64u << 20);  // sparse: nothing is written
    EXPECT_EQ(ImportKicadFiles(board.string(), project.string()).error,
              "\"" + project.string() + "\" is too large (67108864 bytes)");
    // The board at 1 GiB (1073741824 bytes) is then refused the same way, with no project given.
    std::filesystem::resize_file(board, 1u << 30);
    EXPECT_EQ(ImportKicadFiles(board.string()).error, "\"" + board.string() + "\" is too large (1073741824 bytes)");
    std::filesystem::remove_all(folder);
}
