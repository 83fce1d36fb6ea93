#include "shell/about.hpp"

#include <string>

#include "app/main_window.hpp"
#include "shell/links.hpp"

namespace shell {

AboutDialog::AboutDialog(app::MainWindow& main) : Window("TForm2"), main_(main) {
    setCaption("About Torvyn PCB Design, Inc. - Kalvex");

    makerLogo.setPicture("maker_logo");
    programTitle.setCaption("Torvyn PCB Design, Inc. - Kalvex");
    programTitle.setFontColor(form::Color::Navy);
    version.setCaption("Version 7.08");
    developedByCaption.setCaption("Developed by:");
    developerCredit.setCaption("the Torvyn PCB Design engineering team");
    developerCredit.setHint("Who we are.");
    makerName.setCaption("Torvyn PCB Design, Inc.");
    salesMail.setCaption(MakerMailAddress());
    salesMail.setHint("email " + MakerMailAddress());
    webAddress.setCaption(app::kMakerAddress);
    webAddress.setHint("Visit the Torvyn PCB Design, Inc. webpage.");
    followUsCaption.setCaption("Follow Us");
    facebookIcon.setPicture("follow_facebook");
    facebookIcon.setHint("Follow Torvyn PCB Design on Facebook");
    twitterIcon.setPicture("follow_twitter");
    twitterIcon.setHint("Follow Torvyn PCB Design on Twitter");
    linkedInIcon.setPicture("follow_linkedin");
    linkedInIcon.setHint("Follow Torvyn PCB Design on LinkedIn");
    youTubeIcon.setPicture("follow_youtube");
    youTubeIcon.setHint("Follow Torvyn PCB Design on YouTube");
    donateIcon.setPicture("donate");
    donateIcon.setHint("Help keep the Torvyn Kalvex free by making an online donation today!");
    feedbackButton.setCaption("Program Feedback");
    feedbackButton.setHint("Send feedback about the Kalvex to Torvyn PCB Design, Inc.");
    closeButton.setCaption("Close");

    WireWindowLinks(*this, main.services());
    closeButton.onClick = [this] { CloseClicked(); };
    onCloseQuery = [this] { CloseRequested(); };
}

void AboutDialog::Open() {
    main_.setEnabled(false);
    setShown(true);
}

void AboutDialog::Show() { setShown(true); }

void AboutDialog::CloseClicked() { Close(); }

void AboutDialog::CloseRequested() { Close(); }

void AboutDialog::Close() {
    setShown(false);
    main_.setEnabled(true);
}

}  // namespace shell
