// Page activation: structure list, enabled shared inputs and information panel for all pages.
#include <gtest/gtest.h>

#include <set>

#include "app/page_table.hpp"
#include "support/headless.hpp"

namespace {

using testing_support::Headless;

struct StructureExpectation {
    int page;
    std::string caption;
    std::vector<std::string> items;
    int selected;
    bool enabled;
    bool tall;
};

const std::vector<std::string> kLayers = {"Internal Layer", "External Layer"};
const std::vector<std::string> kTwo = {"Microstrip", "Stripline"};

std::vector<StructureExpectation> StructureTable() {
    std::vector<StructureExpectation> rows = {
        {0, " Layer Set ", {"2 Layer", "Multi Layer", "Microvia"}, 1, true, false},
        {1, " Conductor Layer ", kLayers, 1, true, false},
        {2, " Passive Circuits ", kTwo, 0, true, false},
        {3,
         " Differential Layer ",
         {"Edge Cpld Ext", "Edge Cpld Int Sym", "Edge Cpld Int Asym", "Edge Cpld Embed", "Broad Cpld Shld",
          "Broad Cpld NShld"},
         0,
         true,
         true},
        {7,
         " Passive Circuits ",
         {"Microstrip", "Microstrip Embed", "Stripline", "Stripline Asym", "Dual Stripline", "Coplanar Wave"},
         0,
         true,
         true},
        {9, " Inductor Geometry ", {"Square", "Hexagonal", "Octagonal", "Circular"}, 0, true, true},
        {15, " Conductor Layer ", kTwo, 0, true, false},
        // Selected but disabled: the tables give page 16 a default item and leave the list off.
        {16, " Conductor Layer ", kTwo, 0, false, false},
    };
    for (int page : {4, 5, 6, 8, 10, 11, 12, 13, 14, 17, 18, 19})
        rows.push_back({page, " Conductor Layer ", kLayers, -1, false, false});
    return rows;
}

TEST(PageActivation, RebuildsTheStructureListForEveryPage) {
    Headless h;
    for (const StructureExpectation& row : StructureTable()) {
        SCOPED_TRACE("page " + std::to_string(row.page));
        h.Page(row.page);
        const form::RadioGroup& list = h.form().structureList;
        EXPECT_EQ(list.caption(), row.caption);
        EXPECT_EQ(list.items(), row.items);
        EXPECT_EQ(list.itemIndex(), row.selected);
        EXPECT_EQ(list.enabled(), row.enabled);
        EXPECT_EQ(list.bounds().top, row.tall ? 336 : 424);
        EXPECT_EQ(list.bounds().height, row.tall ? 169 : 81);
        EXPECT_EQ(h.form().planeThicknessList.visible(), !row.tall);
        EXPECT_EQ(h.form().pageTabs.tabIndex(), row.page);
        EXPECT_EQ(h.settings.values["Program"], std::to_string(row.page));
        for (int other = 0; other < app::kPageCount; ++other)
            EXPECT_EQ(h.form().page(static_cast<app::CalculatorPage>(other)).groupBox().visible(), other == row.page);
    }
}

struct EnabledRow {
    const char* control;
    std::set<int> pages;
};

TEST(PageActivation, EnablesTheSharedInputsPerPage) {
    const std::vector<EnabledRow> table = {
        {"ComboBox1", {0, 1, 2, 3, 7, 10, 15, 17}},
        {"Label35", {0, 2, 3, 15, 17}},
        {"Edit7", {0, 2, 3, 7, 10, 15, 17}},
        {"Label36", {0, 2, 3, 7, 10, 15, 17}},
        {"Edit66", {0, 1, 10}},
        {"Label9", {0, 1, 10}},
        {"Edit1", {0, 1}},
        {"UpDown1", {0, 1}},
        {"Label1", {0, 1}},
        {"Label2", {0, 1}},
        {"GroupBox4", {0, 1, 11}},
        {"Edit2", {0, 1, 11}},
        {"UpDown2", {0, 1, 11}},
        {"Label3", {0, 1, 11}},
        {"Label4", {0, 1, 11}},
        {"RadioGroup4", {1, 3, 7, 12, 17}},
        {"GroupBox31", {1, 3, 7, 12}},
        {"Edit136", {1, 3, 7, 12}},
        {"Edit227", {0}},
        {"UpDown6", {0}},
        {"RadioGroup6", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15, 16, 17}},
    };
    Headless h;
    for (int page = 0; page < app::kPageCount; ++page) {
        h.Page(page);
        for (const EnabledRow& row : table)
            EXPECT_EQ(h.get(row.control).enabled(), row.pages.count(page) == 1) << row.control << " on page " << page;
        // Plating: on pages 1 and 7 the structure decides; elsewhere only 3, 12 and 17.
        if (page != 1 && page != 7) {
            EXPECT_EQ(h.form().platingList.enabled(), page == 3 || page == 12 || page == 17) << "page " << page;
        }
        EXPECT_FALSE(page != 1 && h.form().planeThicknessList.enabled()) << "page " << page;
    }
}

TEST(PageActivation, SetsTheInformationPanel) {
    Headless h;
    for (int page = 0; page < app::kPageCount; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        h.Page(page);
        app::MainWindow& f = h.form();
        EXPECT_EQ(f.totalCopperCaption.caption(), page == 0    ? "Power Dissipation (dBm)"
                                                  : page == 18 ? "R Total"
                                                               : "Total Copper Thickness");
        EXPECT_EQ(f.temperatureCaption.caption(), page == 0 ? "Via Temperature" : "Conductor Temperature");
        for (form::Label* label :
             {&f.temperatureCaption, &f.celsiusCaption, &f.fahrenheitCaption, &f.celsius, &f.fahrenheit})
            EXPECT_EQ(label->visible(), page != 18) << label->name();
        EXPECT_EQ(f.seriesCurrentCaption.visible(), page == 18);
        EXPECT_EQ(f.seriesCurrent.visible(), page == 18);
        if (page != 0 && page != 1) {
            EXPECT_EQ(f.celsius.caption(), "N/A");
            EXPECT_EQ(f.fahrenheit.caption(), "N/A");
        }
        if (page != 0) {
            EXPECT_EQ(f.viaVoltageDrop.caption(), "N/A");
        }
    }
}

TEST(PageActivation, ConductorTemperatureShowsOnTheCurrentPagesOnly) {
    Headless h;  // page 0 after start-up: ambient 22 + rise 20
    EXPECT_EQ(h.caption("Label27"), "42.0");
    EXPECT_EQ(h.caption("Label28"), "107.6");
    h.Page(11);
    EXPECT_EQ(h.caption("Label27"), "N/A");
}

TEST(PageActivation, LeavingTheAmbientInputOfPage12StillUsableOnPage1) {
    Headless h;
    h.Page(12);
    EXPECT_FALSE(h.form().ambientTemperature.enabled());
    h.Page(1);
    EXPECT_TRUE(h.form().ambientTemperature.interactive());
}

TEST(PageActivation, TabClickRunsActivationOnlyForAnotherTab) {
    Headless h;
    h.Page(11);
    h.TakeMessages();
    h.settings.values.erase("Program");
    h.form().Dispatch([&h] { h.form().pageTabs.Click(11); });
    EXPECT_EQ(h.settings.values.count("Program"), 0u);  // same tab: nothing happens
    h.form().Dispatch([&h] { h.form().pageTabs.Click(2); });
    EXPECT_EQ(h.form().currentPageNumber(), 2);
    EXPECT_EQ(h.settings.values["Program"], "2");
}

// A key that cannot be written is told once per run; the activation still ends with its solve.
TEST(PageActivation, SettingsFailureIsToldOnceAndTheSolveStillRuns) {
    Headless h;
    h.Page(11);
    h.settings.writable = false;
    h.Type("Edit116", "4");  // no solve yet: the result still shows the old value
    ASSERT_EQ(h.text("Edit119"), "37.000 \u00B0C");
    h.TakeMessages();
    h.Page(11);
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{"Failed to set data for 'Program'"});
    EXPECT_EQ(h.form().currentPageNumber(), 11);
    EXPECT_TRUE(h.form().page(app::CalculatorPage::Thermal).groupBox().visible());
    EXPECT_NE(h.text("Edit119"), "37.000 \u00B0C");
    h.Page(12);
    EXPECT_TRUE(h.TakeMessages().empty());
}

TEST(PageActivation, MenuCommandsActivateTheirPages) {
    Headless h;
    for (int page = 0; page < app::kPageCount; ++page) {
        ASSERT_TRUE(h.form().RunCommand(app::kPages[static_cast<size_t>(page)].menuHandler));
        EXPECT_EQ(h.form().currentPageNumber(), page);
    }
}

}  // namespace
