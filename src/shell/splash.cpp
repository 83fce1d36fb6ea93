/*
 * Runs the start-up splash. The constructor sets the window's fixed texts and picture. Run then
 * steps the progress bar from 0 to 100, pausing at each step, and changes the status line only
 * where StatusAt finds a row for the position.
 */
#include "shell/splash.hpp"

#include <array>

namespace shell {

namespace {

// Status texts by position; the positions between the rows (10, 20, ... 80, 85, 90, 95, 100)
// keep the text before them.
struct Status {
    int first;
    int last;
    const char* text;
};
constexpr std::array kStatus = {
    Status{0, 9, "Loading."},
    Status{11, 19, "Loading.."},
    Status{21, 29, "Loading..."},
    Status{31, 39, "Loading...."},
    Status{41, 49, "Reading registry keys."},
    Status{51, 59, "Reading registry keys.."},
    Status{61, 69, "Reading registry keys..."},
    Status{71, 79, "Reading registry keys..."},
    Status{81, 84, "Starting program."},
    Status{86, 89, "Starting program.."},
    Status{91, 94, "Starting program..."},
    Status{96, 99, "Starting program...."},
};

constexpr int kStepPause = 40;  // milliseconds

}  // namespace

SplashWindow::SplashWindow() : Window("TForm4") {
    setCaption("Kalvex");
    picture.setPicture("splash");
    loadingCaption.setCaption("Loading:");
    version.setCaption("Version 7.08");
    statusLine.setCaption("Loading program.");
}

const char* SplashWindow::StatusAt(int position) {
    // A linear search over twelve rows. A position in no row, such as 10 or 85, gives nullptr.
    for (const Status& status : kStatus)
        if (position >= status.first && position <= status.last) return status.text;
    return nullptr;
}

void SplashWindow::Run(form::Clock& clock) {
    setShown(true);
    clock.ProcessMessages();
    for (int position = 0; position <= 100; ++position) {
        clock.ProcessMessages();
        progress.setPosition(position);
        clock.Sleep(kStepPause);
        // For example, at 85 StatusAt gives nullptr, so "Starting program." from the 81..84 row
        // stays until 86.
        if (const char* text = StatusAt(position)) statusLine.setCaption(text);
    }
    progress.setPosition(0);
    setShown(false);
}

}  // namespace shell
