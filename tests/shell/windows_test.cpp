// The shell's windows and commands: About and References with their modal rules, the
// disclaimer, the splash sequence and printing.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "shell/shell_windows.hpp"
#include "shell/splash.hpp"
#include "support/headless.hpp"

namespace {

using ::testing::ElementsAre;
using testing_support::Headless;

// The first window is the main window; the three after it must exist but stay hidden after
// construction, and only the first four are checked, so more windows may follow them.
TEST(ShellWindows, AreWindowsOfTheProgramInCreationOrder) {
    Headless h;
    std::vector<std::string> names;
    for (form::Window* window : h.program.windows()) names.push_back(window->name());
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 4), ElementsAre("TForm1", "TForm2", "TForm4", "TForm5"));
    for (const char* name : {"TForm2", "TForm4", "TForm5"}) EXPECT_FALSE(h.program.FindWindow(name)->shown()) << name;
    EXPECT_EQ(h.program.FindWindow("TForm2")->caption(), "About Torvyn PCB Design, Inc. - Kalvex");
    EXPECT_EQ(h.program.FindWindow("TForm5")->caption(), "Program References");
}

// From the Help menu the About box and the References window disable the main window until
// they close; from the tray the About box leaves it usable.
TEST(ShellWindows, AboutAndReferencesFollowTheirModalRules) {
    Headless h;
    shell::ShellWindows& windows = h.program.shellWindows();

    // The Help menu's About disables the main window, and clicking the close button both hides the
    // box and re-enables the main window.
    h.form().RunCommand("About1Click");
    EXPECT_TRUE(windows.about.shown());
    EXPECT_FALSE(h.form().enabled());
    h.gestures.Click(windows.about.closeButton);
    EXPECT_FALSE(windows.about.shown());
    EXPECT_TRUE(h.form().enabled());

    // Exit2Click opens the same About box, but the main window stays enabled, and closing it by a
    // window gesture hides it.
    h.form().RunCommand("Exit2Click");
    EXPECT_TRUE(windows.about.shown());
    EXPECT_TRUE(h.form().enabled());
    h.gestures.Close(windows.about);
    EXPECT_FALSE(windows.about.shown());

    h.form().RunCommand("References1Click");
    EXPECT_TRUE(windows.references.shown());
    EXPECT_FALSE(h.form().enabled());
    // The References list is filled in when the window opens, and its last line is checked as a
    // sample of its content.
    EXPECT_EQ(windows.references.referenceList.lines().back(),
              "Everyone who has helped via program feedback, thank you all :)");
    h.gestures.Close(windows.references);
    EXPECT_FALSE(windows.references.shown());
    EXPECT_TRUE(h.form().enabled());
}

TEST(ShellWindows, DisclaimerSaysTheResultsAreForReference) {
    Headless h;
    // Start-up messages are drained first so that only the disclaimer's message is compared.
    h.TakeMessages();
    h.form().RunCommand("Disclaimer1Click");
    EXPECT_THAT(h.TakeMessages(), ElementsAre("The calculations performed in this program are for reference only."));
}

// StatusAt returns the text for a progress position, or nullptr where the current text is kept:
// positions 10, 40, 80, 85, 95 and 100. The text is "Loading" up to 40, "Reading registry keys"
// from 41 to 79, and "Starting program" from 84, with more dots as the position rises.
TEST(Splash, StatusTextByPosition) {
    struct Case {
        int position;
        const char* text;  // nullptr: the text stays
    };
    for (const Case& c :
         {Case{0, "Loading."}, Case{9, "Loading."}, Case{10, nullptr}, Case{11, "Loading.."}, Case{39, "Loading...."},
          Case{40, nullptr}, Case{41, "Reading registry keys."}, Case{79, "Reading registry keys..."},
          Case{80, nullptr}, Case{84, "Starting program."}, Case{85, nullptr}, Case{86, "Starting program.."},
          Case{95, nullptr}, Case{96, "Starting program...."}, Case{99, "Starting program...."}, Case{100, nullptr}}) {
        const char* text = shell::SplashWindow::StatusAt(c.position);
        if (c.text) EXPECT_STREQ(text, c.text) << c.position;
        else EXPECT_EQ(text, nullptr) << c.position;
    }
}

// The start-up shows the splash when asked (the desktop program), runs its 101 pauses of
// 40 ms through the clock and closes it; otherwise (kalvex-cli, screenshots) it never shows.
TEST(Splash, RunsWithinTheStartUpOnlyWhenAsked) {
    for (bool splash : {true, false}) {
        Headless h(form::DecimalStyle::Point(), false);
        h.program.setSplash(splash);
        h.program.Start();
        const shell::SplashWindow& window = h.program.shellWindows().splash;
        EXPECT_FALSE(window.shown());
        // With the splash the clock records 101 × 40 = 4040 ms; without it nothing sleeps.
        EXPECT_EQ(h.clock.slept, splash ? 101 * 40 : 0);
        // "Starting program...." is the text left by position 99, because position 100 keeps it;
        // with no splash the caption stays at "Loading program.".
        EXPECT_EQ(window.statusLine.caption(), splash ? "Starting program...." : "Loading program.");
        EXPECT_EQ(window.progress.position(), 0);
        EXPECT_EQ(h.form().currentPageNumber(), 0);
    }
}

// SetUp drains the start-up messages, so each test sees only its print prompts; Print clicks the
// form's print button.
class Printing : public ::testing::Test {
protected:
    void SetUp() override { h.TakeMessages(); }
    void Print() { h.gestures.Click(h.form().printButton); }
    Headless h;
};

TEST_F(Printing, NoPrintsNothingAndShowsNoProgress) {
    // A No answer to the prompt prints nothing and runs no progress sleep.
    h.messages.answer = false;
    Print();
    EXPECT_THAT(h.TakeMessages(), ElementsAre("Print form data?"));
    EXPECT_EQ(h.printer.prints, 0);
    EXPECT_EQ(h.clock.slept, 0);
}

TEST_F(Printing, YesRunsTheProgressThenPrints) {
    h.messages.answer = true;
    // The menu command takes the same path as the button: one prompt, one print, and 101 × 10 =
    // 1010 ms of progress, after which the caption and bar are hidden and reset.
    h.form().RunCommand("Print1Click");
    EXPECT_THAT(h.TakeMessages(), ElementsAre("Print form data?"));
    EXPECT_EQ(h.printer.prints, 1);
    EXPECT_EQ(h.clock.slept, 101 * 10);
    EXPECT_FALSE(h.form().printingCaption.visible());
    EXPECT_FALSE(h.form().printProgress.visible());
    EXPECT_EQ(h.form().printProgress.position(), 0);
}

TEST_F(Printing, WithoutAPrinterOffersAPdfAndReportsFailures) {
    h.messages.answer = true;
    // With no printer set up, a Yes answer leads to a second prompt offering a PDF, and accepting
    // it writes one PDF instead of printing.
    h.printer.available = false;
    Print();
    EXPECT_THAT(h.TakeMessages(),
                ElementsAre("Print form data?", "No printer is set up. Save the form as a PDF file instead?"));
    EXPECT_EQ(h.printer.prints, 0);
    EXPECT_EQ(h.printer.pdfs, 1);

    h.printer.pdfWorks = false;
    Print();
    EXPECT_EQ(h.TakeMessages().back(), "The PDF file could not be written.");

    // The set-up dialog's choice is the printer of the next print.
    h.form().RunCommand("PrinterSetup1Click");
    // The print count rises to 1 although printing fails, so it counts attempts; the failure is
    // reported after the prompt.
    h.printer.printWorks = false;
    Print();
    EXPECT_EQ(h.printer.setups, 1);
    EXPECT_EQ(h.printer.prints, 1);
    EXPECT_THAT(h.TakeMessages(), ElementsAre("Print form data?", "The form could not be printed."));
}

}  // namespace
