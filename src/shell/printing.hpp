#pragma once

namespace app {
class MainWindow;
}

namespace shell {

// "Print" and "&Print Form": asks, runs the "Printing..." progress, then prints the main window's
// image, or offers to save it as a PDF file when there is no printer.
void PrintForm(app::MainWindow& main);

// "Printer &Setup": the system's printer dialog; its choice is used by the next print.
void PrinterSetup(app::MainWindow& main);

}  // namespace shell
