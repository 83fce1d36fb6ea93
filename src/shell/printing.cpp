/*
 * Carries out the print command for the main window: it asks for confirmation, runs a progress
 * animation before any printing starts, then prints the window's image through the services'
 * printer, or offers a PDF file instead when no printer is available. The printer setup command
 * hands straight to the printer dialog.
 */
#include "shell/printing.hpp"

#include "app/main_window.hpp"

namespace shell {

namespace {

constexpr int kStepPause = 10;  // milliseconds per step of the progress bar

}  // namespace

void PrintForm(app::MainWindow& main) {
    form::Services& services = main.services();
    if (!services.messages.Ask("Print form data?")) return;

    main.printingCaption.setVisible(true);
    services.clock.ProcessMessages();
    main.printProgress.setVisible(true);
    // Positions 0 through 100 make 101 steps; at 10 ms each, the bar runs for about a second
    // before anything is printed.
    for (int position = 0; position <= 100; ++position) {
        main.printProgress.setPosition(position);
        // The bar is repainted at each step, not only at the end.
        services.clock.ProcessMessages();
        services.clock.Sleep(kStepPause);
    }
    main.printingCaption.setVisible(false);
    main.printProgress.setPosition(0);
    main.printProgress.setVisible(false);

    if (!services.printer.Available()) {
        if (!services.messages.Ask("No printer is set up. Save the form as a PDF file instead?")) return;
        if (!services.printer.SaveWindowImageAsPdf()) services.messages.Show("The PDF file could not be written.");
        return;
    }
    if (!services.printer.PrintWindowImage()) services.messages.Show("The form could not be printed.");
}

void PrinterSetup(app::MainWindow& main) { main.services().printer.Setup(); }

}  // namespace shell
