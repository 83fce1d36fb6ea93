#pragma once

#include <array>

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
    // clang-format off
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
    // clang-format on
}};

// The structure list's frame in the options panel: a short list is 81 px high at 424, a tall
// one 169 px at 336.
inline constexpr int kShortListTop = 424;
inline constexpr int kShortListHeight = 81;
inline constexpr int kTallListTop = 336;
inline constexpr int kTallListHeight = 169;

}  // namespace app
