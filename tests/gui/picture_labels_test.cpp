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

struct PictureLabels {
    const char* name;  // the picture
    std::vector<std::string> labels;
};

std::set<std::string> Texts(const QByteArray& svg) {
    std::set<std::string> texts;
    static const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    for (auto match = text.globalMatch(QString::fromUtf8(svg)); match.hasNext();)
        texts.insert(match.next().captured(1).trimmed().toStdString());
    return texts;
}

class PictureLabelsTest : public ::testing::TestWithParam<PictureLabels> {};

TEST_P(PictureLabelsTest, LabelsEveryLengthWithItsCaptionLetter) {
    const QByteArray svg = gui::StyledPicture(QString::fromUtf8(GetParam().name));
    ASSERT_FALSE(svg.isEmpty()) << GetParam().name << " is not built in";
    const std::set<std::string> texts = Texts(svg);
    for (const std::string& label : GetParam().labels)
        EXPECT_TRUE(texts.count(label)) << GetParam().name << " has no label \"" << label << "\"";
}

// Via, conductor, fusing and thermal pages, Program Options.
const PictureLabels kCurrentPictures[] = {
    {"microstrip", {"W", "H", "T", "Er"}},  // (placeholder row until this group is drawn)
};

// Impedance, differential pairs, crosstalk and Er effective.
const PictureLabels kImpedancePictures[] = {
    {"microstrip", {"W", "H", "T", "Er"}},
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
    {"microstrip", {"W", "H", "T", "Er"}},  // (placeholder row until this group is drawn)
};

INSTANTIATE_TEST_SUITE_P(Current, PictureLabelsTest, ::testing::ValuesIn(kCurrentPictures),
                         testing_support::NameField{});
INSTANTIATE_TEST_SUITE_P(Impedance, PictureLabelsTest, ::testing::ValuesIn(kImpedancePictures),
                         testing_support::NameField{});
INSTANTIATE_TEST_SUITE_P(Layout, PictureLabelsTest, ::testing::ValuesIn(kLayoutPictures),
                         testing_support::NameField{});
INSTANTIATE_TEST_SUITE_P(General, PictureLabelsTest, ::testing::ValuesIn(kGeneralPictures),
                         testing_support::NameField{});

}  // namespace
