/*
 * Builds the shell's windows and the follow strip against the main window, then registers their
 * menu commands, the Print button and the link rows on it. The splash is not run here; RunSplash
 * runs it later with the main window's clock.
 */
#include "shell/shell_windows.hpp"

#include "app/main_window.hpp"
#include "shell/links.hpp"
#include "shell/printing.hpp"

namespace shell {

// The strip's controls are looked up in the main window's page panel, and only their pictures,
// hints and caption are set here.
FollowStrip::FollowStrip(app::MainWindow& main) : window_(main), strip_(main.pagePanel) {
    makerLogo.setPicture("maker_logo");
    makerLogo.setHint("Visit the Torvyn PCB Design, Inc. webpage.");
    followUsCaption.setCaption("Follow Us");
    facebookIcon.setPicture("follow_facebook");
    facebookIcon.setHint("Follow Torvyn PCB Design on Facebook");
    twitterIcon.setPicture("follow_twitter");
    twitterIcon.setHint("Follow Torvyn PCB Design on Twitter");
    linkedInIcon.setPicture("follow_linkedin");
    linkedInIcon.setHint("Follow Torvyn PCB Design on LinkedIn");
    youTubeIcon.setPicture("follow_youtube");
    youTubeIcon.setHint("Follow Torvyn PCB Design on YouTube");
}

ShellWindows::ShellWindows(app::MainWindow& main) : about(main), references(main), follow(main), main_(main) {
    main.RegisterCommand("Print1Click", [&main] { PrintForm(main); });
    // The Print menu command and the Print button both run the same PrintForm.
    main.printButton.onClick = [&main] { PrintForm(main); };
    main.RegisterCommand("PrinterSetup1Click", [&main] { PrinterSetup(main); });
    main.RegisterCommand("About1Click", [this] { about.Open(); });
    main.RegisterCommand("Exit2Click", [this] { about.Show(); });
    main.RegisterCommand("References1Click", [this] { references.Open(); });
    main.RegisterCommand("Disclaimer1Click", [&main] {
        main.ShowMessage("The calculations performed in this program are for reference only.");
    });
    WireMainWindowLinks(main);
}

void ShellWindows::RunSplash() { splash.Run(main_.services().clock); }

}  // namespace shell
