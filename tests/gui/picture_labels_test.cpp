// Every cross-section names the lengths its page asks for with the letters of their captions, so a
// user can tell which dimension is which. The table lists, per picture, the labels it must carry;
// a label is a whole <text> of the picture.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <set>
#include <string>
#include <vector>

#include "gui/view/picture_source.hpp"
#include "support/case_names.hpp"

namespace {

using testing_support::PrintTo;

// One table row: a built-in picture's name and the labels that must each be the whole, trimmed
// content of some text element in it.
struct PictureLabels {
    const char* name;  // the picture
    std::vector<std::string> labels;
};

// Collects the content of every text element that holds no child tag. The pattern forbids '<'
// inside, so a text split by a tspan is not collected. For example, <text x="3"> W </text> yields
// "W". Equal contents collapse into one set entry.
std::set<std::string> Texts(const QByteArray& svg) {
    std::set<std::string> texts;
    // Static, so the pattern is compiled once and shared by every case.
    static const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    // The SVG bytes are read as UTF-8 and the results are written back as UTF-8. Labels such as
    // "λ" or "10⁶" therefore compare byte for byte with the UTF-8 literals in the tables.
    for (auto match = text.globalMatch(QString::fromUtf8(svg)); match.hasNext();)
        texts.insert(match.next().captured(1).trimmed().toStdString());
    return texts;
}

class PictureLabelsTest : public ::testing::TestWithParam<PictureLabels> {};

// Checks only that each listed label is present; a picture may carry other texts besides.
TEST_P(PictureLabelsTest, LabelsEveryLengthWithItsCaptionLetter) {
    // An empty result is taken to mean that no picture of that name is built in. In that case the
    // test stops before looking for labels.
    const QByteArray svg = gui::StyledPicture(QString::fromUtf8(GetParam().name));
    ASSERT_FALSE(svg.isEmpty()) << GetParam().name << " is not built in";
    const std::set<std::string> texts = Texts(svg);
    // The lookup is exact: "H" is not satisfied by "H1", and "λ =" needs the space inside the
    // text.
    for (const std::string& label : GetParam().labels)
        EXPECT_TRUE(texts.count(label)) << GetParam().name << " has no label \"" << label << "\"";
}

// Via, conductor, fusing and thermal pages, Program Options.
// The via and conductor pages name their lengths in words: the pictures carry the caption's key word
// where no letter is usual (Hole, Pad, Opening, Height, Plating, PCB, Distance).
const PictureLabels kCurrentPictures[] = {
    {"via_two_layer", {"Hole", "Height", "Plating"}},
    {"via_multi_layer", {"Hole", "Pad", "Opening", "Height", "Plating", "Er"}},
    {"via_microvia", {"Hole", "Height", "Plating"}},
    {"conductor_internal", {"W", "T", "PCB"}},
    {"conductor_internal_plane", {"W", "T", "PCB", "Distance"}},
    {"conductor_internal_parallel", {"W", "T", "PCB", "N"}},
    {"conductor_internal_parallel_plane", {"W", "T", "PCB", "N", "Distance"}},
    {"conductor_external", {"W", "T", "PCB"}},
    {"conductor_external_plane", {"W", "T", "PCB", "Distance"}},
    {"conductor_external_parallel", {"W", "T", "PCB", "N"}},
    {"conductor_external_parallel_plane", {"W", "T", "PCB", "N", "Distance"}},
    {"fusing_current", {"W", "T"}},
    {"device_junction", {"P", "θ"}},
    {"heat_sink", {"P", "θ"}},
    {"etch_factor_none", {"W", "T"}},
    {"etch_factor_1_1", {"W", "T"}},
};

// Impedance, differential pairs, crosstalk and Er effective.
const PictureLabels kImpedancePictures[] = {
    {"microstrip", {"W", "H", "T", "Er"}},
    {"microstrip_embed", {"W", "H1", "H2", "T", "Er"}},
    {"stripline", {"W", "H", "T", "Er"}},
    {"stripline_asym", {"W", "H1", "H2", "T", "Er"}},
    {"dual_stripline", {"W", "H", "C", "T", "Er"}},
    {"coplanar_wave", {"W", "H", "G", "Er"}},  // the formula takes no thickness
    {"diffpair_edge_external", {"W", "S", "H", "T", "Er"}},
    {"diffpair_edge_internal_symmetric", {"W", "S", "H", "T", "Er"}},
    {"diffpair_edge_internal_asymmetric", {"W", "S", "H1", "H2", "T", "Er"}},
    {"diffpair_edge_embedded", {"W", "S", "H1", "H2", "T", "Er"}},
    {"diffpair_broadside_shielded", {"W", "S", "H", "T", "Er"}},
    {"diffpair_broadside_unshielded", {"W", "S", "H", "T", "Er"}},
    {"crosstalk_microstrip", {"S", "H", "Er"}},
    {"crosstalk_stripline", {"S", "H", "H1", "H2", "Er"}},
    {"er_effective", {"W", "H", "T", "Er"}},
};

// Padstacks, spacing, planar inductors, embedded resistors.
const PictureLabels kLayoutPictures[] = {
    {"padstack_thru_hole", {"Drill", "Ring", "Isolation"}},
    {"padstack_bga_land", {"Ball", "Land"}},
    {"padstack_conductor_pad", {"Distance", "Width", "Spacing", "Drill", "Ring"}},
    {"padstack_conductor_pad_bga", {"Distance", "Land", "Spacing", "Width"}},
    {"padstack_corner_to_corner", {"a", "b", "c"}},
    {"spacing_internal", {"Spacing"}},
    {"spacing_external_uncoated", {"Spacing"}},
    {"spacing_polymer_coated", {"Spacing"}},
    {"spacing_conformal_assembly", {"Spacing"}},
    {"spacing_lead_uncoated", {"Spacing"}},
    {"spacing_lead_conformal", {"Spacing"}},
    {"planar_square", {"dout", "din", "w", "s", "n"}},
    {"planar_hexagonal", {"dout", "din", "w", "s", "n"}},
    {"planar_octagonal", {"dout", "din", "w", "s", "n"}},
    {"planar_circular", {"dout", "din", "w", "s", "n"}},
    {"embedded_resistor_additive", {"L", "W"}},
    {"embedded_resistor_subtractive", {"L", "W"}},
    {"embedded_resistor_annular", {"ID", "OD"}},
};

// Wavelength, PPM, Ohm's law and reactance.
const PictureLabels kGeneralPictures[] = {
    {"wavelength", {"λ", "λ =", "c", "f", "Er Eff"}},
    {"wavelength_fraction_full", {"λ"}},
    {"wavelength_fraction_3_4", {"λ", "3λ/4"}},
    {"wavelength_fraction_5_8", {"λ", "5λ/8"}},
    {"wavelength_fraction_1_2", {"λ", "λ/2"}},
    {"wavelength_fraction_1_4", {"λ", "λ/4"}},
    {"wavelength_fraction_1_10", {"λ", "λ/10"}},
    {"wavelength_fraction_1_15", {"λ", "λ/15"}},
    {"wavelength_fraction_1_16", {"λ", "λ/16"}},
    {"wavelength_fraction_1_20", {"λ", "λ/20"}},
    {"ppm_formula", {"Δf =", "f × ppm", "10⁶", "ppm =", "Δf × 10⁶", "f"}},
    {"reactance_formulas", {"X", "C", "L", "1", "2πfC", "2πfL", "f", "r", "2π", "LC"}},
    {"capacitor_inductor", {"C", "L"}},
    {"ohms_law_wheel",
     {"E", "I", "R", "P", "I·R", "P/I", "√(P·R)", "E·I", "I²·R", "E²/R", "E/I", "E²/P", "P/I²", "E/R", "P/E",
      "√(P/R)"}},
    {"led_bias", {"+V", "R", "I", "Vf", "LED"}},
    {"pi_pad", {"R1", "R2", "R3", "Zin", "Zout"}},
    {"t_pad", {"R1", "R2", "R3", "Zin", "Zout"}},
};

// One instantiation per table, so each suite prefix names a group of pages. Each case's name comes
// from NameField applied to the row, so the names within one table must stay distinct.
INSTANTIATE_TEST_SUITE_P(Current, PictureLabelsTest, ::testing::ValuesIn(kCurrentPictures),
                         testing_support::NameField{});
INSTANTIATE_TEST_SUITE_P(Impedance, PictureLabelsTest, ::testing::ValuesIn(kImpedancePictures),
                         testing_support::NameField{});
INSTANTIATE_TEST_SUITE_P(Layout, PictureLabelsTest, ::testing::ValuesIn(kLayoutPictures), testing_support::NameField{});
INSTANTIATE_TEST_SUITE_P(General, PictureLabelsTest, ::testing::ValuesIn(kGeneralPictures),
                         testing_support::NameField{});

}  // namespace
