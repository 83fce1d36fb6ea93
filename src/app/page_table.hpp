#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "app/calculator_page.hpp"

namespace app {

struct PageInfo {
    const char* tabCaption;
    const char* menuCaption;
    const char* menuHandler;
    const char* groupBox;
    const char* groupBoxCaption;
};

inline constexpr std::array<PageInfo, kPageCount> kPages = {{
    // tab caption                          menu command                            handler                      group box     group box caption
    {"Via Properties",                      "&Via Properties",                      "ViaProperties1Click",       "GroupBox1",  " Via Characteristics "},
    {"Conductor Properties",                "&Conductor Properties",                "ConductorProperties1Click", "GroupBox5",  " Conductor Characteristics "},
    {"Bandwidth && Max Conductor Length",   "&Bandwidth && Max Conductor Length",   "SignalProperties1Click",    "GroupBox6",  " Bandwidth && Max Conductor Length "},
    {"Differential Pairs",                  "&Differential Pair Calculator",        "DifferentialPairs1Click",   "GroupBox8",  " Differential Pairs "},
    {"Padstack Calculator",                 "&Padstack Calculator",                 "Padstacks1Click",           "GroupBox10", " Padstack Calculator "},
    {"Mechanical Information",              "&Mechanical Information",              "Mechanical1Click",          "GroupBox11", " Mechanical Info "},
    {"Conductor Spacing",                   "M&inimum Conductor &Spacing",          "ConductorSpacing1Click",    "GroupBox13", " Minimum Conductor Spacing "},
    {"Conductor Impedance",                 "Conductor &Impedance",                 "RFImpedances1Click",        "GroupBox15", " Conductor Impedance "},
    {"Conversion Data",                     "C&onversion Calculator",               "ConversionData1Click",      "GroupBox7",  " Units Conversion Data "},
    {"Planar Inductors",                    "Planar I&nductors",                    "PlanarInductors1Click",     "GroupBox20", " Planar Inductors Calculator "},
    {"Plane Calculator",                    "P&DN Impedance",                       "PDNImpedance1Click",        "GroupBox23", " Plane Information "},
    {"Thermal",                             "&Thermal Management",                  "ThermalManagement1Click",   "GroupBox27", " Thermal Management "},
    {"Fusing Current",                      "&Fusing Current",                      "FuseCurrent1Click",         "GroupBox33", " Fusing Current "},
    {"Embedded Resistors",                  "Embedded &R's",                        "EmbeddedRs1Click",          "GroupBox34", "  PTF Embedded Resistors  "},
    {"PPM Calculator",                      "PPM C&alculator",                      "PPMCalculator1Click",       "GroupBox36", " PPM Calculator "},
    {"Crosstalk Calculator",                "Crosstal&k Calculator",                "CrosstalkCalculator1Click", "GroupBox39", " Crosstalk Calculator "},
    {"Wavelength Calculator",               "Wavelength Calc&ulator",               "WavelengthCalculator1Click","GroupBox22", " Wavelength Calculator "},
    {"Er Effective",                        "Er Effecti&ve",                        "ErEffective1Click",         "GroupBox43", " Er Effective "},
    {"Ohm's Law",                           "&Ohm's Law",                           "OhmsLaw1Click",             "GroupBox47", " Ohm's Law "},
    {"Reactance",                           "&XC XL Reactance",                     "XlXCReactance1Click",       "GroupBox48", " XC XL Reactance "},
}};

// The structure list `RadioGroup3` as each page rebuilds it.
struct StructureList {
    const char* caption;
    std::array<const char*, 6> items;
    int itemCount;
    int selected;  // -1: none selected, the list is left without a choice
    bool tall;     // tall lists cover the plane-thickness group
};

inline constexpr StructureList kConductorLayerList = {
    " Conductor Layer ", {"Internal Layer", "External Layer"}, 2, -1, false};
inline constexpr StructureList kPassiveCircuitsShort = {
    " Passive Circuits ", {"Microstrip", "Stripline"}, 2, 0, false};
inline constexpr StructureList kMicrostripStripline = {
    " Conductor Layer ", {"Microstrip", "Stripline"}, 2, 0, false};

inline constexpr std::array<StructureList, kPageCount> kStructureLists = {{
    /* 0 */ {" Layer Set ", {"2 Layer", "Multi Layer", "Microvia"}, 3, 1, false},
    /* 1 */ {" Conductor Layer ", {"Internal Layer", "External Layer"}, 2, 1, false},
    /* 2 */ kPassiveCircuitsShort,
    /* 3 */ {" Differential Layer ",
             {"Edge Cpld Ext", "Edge Cpld Int Sym", "Edge Cpld Int Asym", "Edge Cpld Embed",
              "Broad Cpld Shld", "Broad Cpld NShld"}, 6, 0, true},
    /* 4 */ kConductorLayerList,
    /* 5 */ kConductorLayerList,
    /* 6 */ kConductorLayerList,
    /* 7 */ {" Passive Circuits ",
             {"Microstrip", "Microstrip Embed", "Stripline", "Stripline Asym", "Dual Stripline",
              "Coplanar Wave"}, 6, 0, true},
    /* 8 */ kConductorLayerList,
    /* 9 */ {" Inductor Geometry ", {"Square", "Hexagonal", "Octagonal", "Circular"}, 4, 0, true},
    /* 10 */ kConductorLayerList,
    /* 11 */ kConductorLayerList,
    /* 12 */ kConductorLayerList,
    /* 13 */ kConductorLayerList,
    /* 14 */ kConductorLayerList,
    /* 15 */ kMicrostripStripline,
    /* 16 */ kMicrostripStripline,
    /* 17 */ kConductorLayerList,
    /* 18 */ kConductorLayerList,
    /* 19 */ kConductorLayerList,
}};

// Short list: 81 px high at 424 in the options panel; tall list: 169 px at 336.
inline constexpr int kShortListTop = 424;
inline constexpr int kShortListHeight = 81;
inline constexpr int kTallListTop = 336;
inline constexpr int kTallListHeight = 169;

// A set of pages as a bit mask.
class PageSet {
public:
    constexpr PageSet(std::initializer_list<int> pages) {
        for (int page : pages) bits_ |= 1u << page;
    }
    constexpr bool Has(int page) const { return (bits_ >> page) & 1u; }
    static constexpr PageSet AllBut(std::initializer_list<int> pages) {
        PageSet set{};
        set.bits_ = (1u << kPageCount) - 1;
        for (int page : pages) set.bits_ &= ~(1u << page);
        return set;
    }

private:
    std::uint32_t bits_ = 0;
};

// Which shared inputs page activation enables.
namespace enabled_on {
inline constexpr PageSet kMaterial = {0, 1, 2, 3, 7, 10, 15, 17};
inline constexpr PageSet kMaterialLabel = {0, 2, 3, 15, 17};
inline constexpr PageSet kEr = {0, 2, 3, 7, 10, 15, 17};
inline constexpr PageSet kTg = {0, 1, 10};
inline constexpr PageSet kTemperatureRise = {0, 1};
inline constexpr PageSet kAmbient = {0, 1, 11};
inline constexpr PageSet kBaseCopper = {1, 3, 7, 12, 17};
inline constexpr PageSet kPlating = {3, 12, 17};
inline constexpr PageSet kPlatingLeftToStructure = {1, 7};
inline constexpr PageSet kStructureList = {0, 1, 2, 3, 7, 9, 15};
inline constexpr PageSet kManualCopper = {1, 3, 7, 12};
inline constexpr PageSet kViaCount = {0};
inline constexpr PageSet kUnits = PageSet::AllBut({11, 14, 18, 19});
}  // namespace enabled_on

// Which information-panel values page activation resets to "N/A".
namespace reset_on {
inline constexpr PageSet kTotalCopper = PageSet::AllBut({1, 3, 7, 17});  // Label56
// Label110, Label285: the impedance page writes neither, so it resets them too rather than
// keep the via page's figures on screen.
inline constexpr PageSet kViaThermal = PageSet::AllBut({0, 1, 3});
inline constexpr PageSet kViaDrop = PageSet::AllBut({0});                // Label72
inline constexpr PageSet kConductorTemperature = PageSet::AllBut({0, 1}); // Label27, Label28
inline constexpr PageSet kSeriesCurrent = {18, 19};                      // Label320
}  // namespace reset_on

}  // namespace app
