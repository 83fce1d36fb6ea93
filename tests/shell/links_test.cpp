// The link table: every command, link label, image and button opens its target through the
// shell service, by the right road, and says so when it cannot.
#include "shell/links.hpp"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "app/menu.hpp"
#include "support/case_names.hpp"
#include "support/headless.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing_support::Headless;

using testing_support::PrintTo;

struct Opens {
    const char* name;  // the source: a main-window command or control, or "<window>.<control>"
    const char* address;
};

class LinkOpens : public ::testing::TestWithParam<Opens> {};

// A command, a link label or an image: the address handed to the shell.
TEST_P(LinkOpens, TheAddressOfItsRow) {
    Headless h;
    h.TakeMessages();
    const std::string source = GetParam().name;
    const auto dot = source.find('.');
    if (source.ends_with("Click")) {
        ASSERT_TRUE(h.form().HasCommand(source));
        h.form().RunCommand(source);
    } else {
        form::Window* window = dot == std::string::npos ? &h.form() : h.program.FindWindow(source.substr(0, dot));
        ASSERT_NE(window, nullptr);
        form::Control* control = window->Find(dot == std::string::npos ? source : source.substr(dot + 1));
        ASSERT_NE(control, nullptr) << source;
        h.gestures.Click(*control);
    }
    EXPECT_THAT(h.shell.opened, ElementsAre(GetParam().address));
    EXPECT_TRUE(h.TakeMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Shell, LinkOpens,
    ::testing::Values(Opens{"HelpTopics1Click", "https://www.torvynpcb.com/toolkit_help.htm"},
                      Opens{"About2Click", "https://www.torvynpcb.com/about.htm"},
                      Opens{"RequestaProductDevelopmentQuote2Click", "https://www.torvynpcb.com/fab_quote/"},
                      Opens{"PCBManufacturingServices1Click",
                            "https://www.torvynpcb.com/pcb_manufacturing_services.htm"},
                      Opens{"FollowTorvynPCBDesignonLinkedIn2Click", "https://www.torvynpcb.com/follow/youtube.htm"},
                      Opens{"Image6", "https://www.torvynpcb.com/"},
                      Opens{"Image55", "https://www.torvynpcb.com/follow/twitter.htm"},
                      Opens{"Label124", "https://en.wikipedia.org/wiki/Speed_of_light"},
                      Opens{"Label286", "https://en.wikipedia.org/wiki/Ohm%27s_law"},
                      Opens{"Label113", "https://www.microwaves101.com/encyclopedia/Keff.cfm"},
                      Opens{"TForm2.Label5", "mailto:sales@torvynpcb.com"},
                      Opens{"TForm2.Image5", "https://www.torvynpcb.com/donate.htm"},
                      Opens{"TForm2.Button2", "https://www.torvynpcb.com/feedback.htm"},
                      Opens{"TForm6.BitBtn1", "https://www.torvynpcb.com/toolkit_help.htm"}),
    testing_support::NameField{});

// Every row opens something real and safe: web pages over https, mail through mailto, and each
// menu command of the table is a command the menus offer.
TEST(LinkTable, AddressesAreHttpsAndEveryCommandIsInTheMenus) {
    std::vector<std::string> menuHandlers;
    auto collect = [&menuHandlers](const auto& self, const std::vector<app::MenuItem>& items) -> void {
        for (const app::MenuItem& item : items) {
            if (!item.handler.empty()) menuHandlers.push_back(item.handler);
            self(self, item.children);
        }
    };
    collect(collect, app::MainMenu());
    Headless h;
    for (const shell::Link& link : shell::LinkTable()) {
        const std::string address = shell::AddressOf(link);
        if (link.target == shell::Target::Document || link.target == shell::Target::Tool) {
            EXPECT_TRUE(address.empty()) << link.source;
        } else {
            EXPECT_TRUE(address.starts_with("https://") || address.starts_with("mailto:")) << address;
        }
        const std::string source = link.source;
        if (source.ends_with("Click")) {
            EXPECT_THAT(menuHandlers, ::testing::Contains(source));
            EXPECT_TRUE(h.form().HasCommand(source)) << source;
        }
    }
}

// Link labels that are on the built pages are links: blue, with a click handler.
TEST(LinkTable, LinkLabelsAreWiredAndBlue) {
    Headless h;
    for (const char* name :
         {"Label124", "Label159", "Label186", "Label286", "Label33", "Label160", "Label164", "Label113"}) {
        auto& label = h.get<form::Label>(name);
        EXPECT_TRUE(static_cast<bool>(label.onClick)) << name;
        EXPECT_EQ(label.fontColor(), form::Color::Blue) << name;
    }
}

TEST(LinkTable, AnAddressThatCannotBeOpenedIsReported) {
    Headless h;
    h.TakeMessages();
    h.shell.addressesOpen = false;
    h.form().RunCommand("ContactTorvynPCBDesignInc1Click");
    EXPECT_THAT(h.TakeMessages(), ElementsAre(HasSubstr("Cannot open https://www.torvynpcb.com/contact.htm")));
}

// "&EULA": the PDF, then the plain text, beside the program first, then in the data folder;
// only absolute folders are searched.
TEST(LinkTable, EulaIsLookedForBesideTheProgramThenInTheDataFolder) {
    struct Case {
        std::set<std::string> documents;
        const char* opened;
    };
    for (const Case& c : {Case{{"/usr/share/kalvex/EULA.txt", "/opt/kalvex/bin/EULA.txt"}, "/opt/kalvex/bin/EULA.txt"},
                          Case{{"/usr/share/kalvex/EULA.pdf", "/opt/kalvex/bin/EULA.txt"}, "/opt/kalvex/bin/EULA.txt"},
                          Case{{"/usr/share/kalvex/EULA.txt"}, "/usr/share/kalvex/EULA.txt"},
                          Case{{"/opt/kalvex/bin/EULA.pdf", "/opt/kalvex/bin/EULA.txt"}, "/opt/kalvex/bin/EULA.pdf"}}) {
        Headless h;
        h.TakeMessages();
        h.shell.documents = c.documents;
        h.form().RunCommand("EULA1Click");
        EXPECT_THAT(h.shell.opened, ElementsAre(c.opened));
        EXPECT_TRUE(h.TakeMessages().empty());
    }

    Headless h;
    h.TakeMessages();
    h.shell.folders = {"bin", "/usr/share/kalvex"};
    h.shell.documents = {"bin/EULA.pdf"};
    h.form().RunCommand("EULA1Click");
    EXPECT_TRUE(h.shell.opened.empty());
    EXPECT_THAT(h.TakeMessages(), ElementsAre(HasSubstr("Cannot open the document EULA.pdf")));
}

// A desktop with no viewer for the document: the plain-text copy opens in the program's own
// window; otherwise the message says what stood in the way rather than "not found".
TEST(LinkTable, EulaWithoutAViewerShowsItsTextInTheProgram) {
    struct Case {
        std::set<std::string> documents;
        std::set<std::string> unreadable;
        std::vector<std::string> shownInProgram;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {{"/opt/kalvex/bin/EULA.txt"}, {}, {"/opt/kalvex/bin/EULA.txt"}, {}},
        {{"/opt/kalvex/bin/EULA.pdf", "/usr/share/kalvex/EULA.txt"}, {}, {"/usr/share/kalvex/EULA.txt"}, {}},
        {{"/opt/kalvex/bin/EULA.pdf"},
         {},
         {},
         {"Cannot open the document /opt/kalvex/bin/EULA.pdf: no program to view it is installed."}},
        {{"/opt/kalvex/bin/EULA.txt"},
         {"/opt/kalvex/bin/EULA.txt"},
         {},
         {"Cannot open the document /opt/kalvex/bin/EULA.txt: it cannot be read."}},
    };
    for (const Case& c : cases) {
        Headless h;
        h.TakeMessages();
        h.shell.viewers = false;
        h.shell.documents = c.documents;
        h.shell.unreadable = c.unreadable;
        h.form().RunCommand("EULA1Click");
        EXPECT_TRUE(h.shell.opened.empty());
        EXPECT_EQ(h.shell.shownInProgram, c.shownInProgram);
        EXPECT_EQ(h.TakeMessages(), c.messages);
    }
}

// The calculator and text editor commands start the first installed program of their list.
TEST(LinkTable, ToolsStartTheFirstInstalledProgramOfTheirList) {
    Headless h;
    h.TakeMessages();
    h.shell.tools = {"mousepad", "gedit", "galculator"};
    h.form().RunCommand("ASCIIEditor1Click");
    h.form().RunCommand("Calculator1Click");
    EXPECT_THAT(h.shell.opened, ElementsAre("gedit", "galculator"));

    h.shell.tools.clear();
    h.form().RunCommand("Calculator1Click");
    EXPECT_THAT(h.TakeMessages(),
                ElementsAre("No calculator program was found. Install one of: gnome-calculator, kcalc, galculator."));
}

}  // namespace
