#include "shell/shell_windows.hpp"

#include "app/main_window.hpp"
#include "shell/links.hpp"
#include "shell/printing.hpp"

namespace shell {

FollowStrip::FollowStrip(app::TForm1& main) : window_(main), strip_(main.Panel1) {
    Image6.setPicture("maker_logo");
    Image6.setHint("Visit the Torvyn PCB Design, Inc. webpage.");
    Label350.setCaption("Follow Us");
    Image43.setPicture("follow_facebook");
    Image43.setHint("Follow Torvyn PCB Design on Facebook");
    Image55.setPicture("follow_twitter");
    Image55.setHint("Follow Torvyn PCB Design on Twitter");
    Image44.setPicture("follow_linkedin");
    Image44.setHint("Follow Torvyn PCB Design on LinkedIn");
    Image57.setPicture("follow_youtube");
    Image57.setHint("Follow Torvyn PCB Design on YouTube");
}

ShellWindows::ShellWindows(app::TForm1& main) : about(main), references(main), follow(main), main_(main) {
    main.RegisterCommand("Print1Click", [&main] { PrintForm(main); });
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
