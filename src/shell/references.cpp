/*
 * Shows the Program References window while the main window is blocked. The constructor fills the
 * read-only text once and sends the close box to CloseRequested. Open disables the main window and
 * then shows this one, and CloseRequested hides it and enables the main window again. The two
 * calls are meant to alternate: from Open until the close box is used, the main window stays
 * disabled.
 */
#include "shell/references.hpp"

#include "app/main_window.hpp"

namespace shell {

ReferencesWindow::ReferencesWindow(app::MainWindow& main) : Window("TForm5"), main_(main) {
    setCaption("Program References");
    // The lines are set once, at construction; the empty entries are spacer lines between the
    // sources.
    referenceList.setLines({
        "IPC (Association Connecting Electronics Industries)",
        "    IPC-2221, Generic Standard on Printed Board Design",
        "    IPC-2251, Design Guide for the Packaging of High Speed Electronic Circuits",
        "    IPC-2152, Standard for Determining Current Carrying Capacity in Printed Board Design",
        "    IPC-2141, Design Guide for High-Speed Controlled Impedance Circuit Boards",
        "",
        "Analytical Calculation for DC Inductances of Rectangular Spiral Inductors With Finite Metal",
        "Thickness in the PEEC Formulation",
        "",
        "DC Line Resistance and Current Carrying Capacity (a circuit-board maker's design note)",
        "",
        "Power Delivery Network (PDN) Tool for Stratix IV Devices (Altera)",
        "",
        "AAVID Thermalloy (heat sinks)",
        "",
        "Width and Effective Dielectric Constant Equations for Design of Microstrip Transmission",
        "Lines (Rogers Corp.)",
        "",
        "Fusing Current, When Traces Melt Without a Trace",
        "",
        "Embedded Microstrip, Impedance Formula",
        "",
        "Transmission Line Design Handbook, Artech House, Norwood, MA, 1991",
        "",
        "Hamilton Sundstrand Aerospace",
        "",
        "Simple Accurate Expressions for Planar Spiral Inductances, IEEE Journal of Solid-State",
        "Circuits, vol. 34, no. 10, October 1999",
        "",
        "Accurate Models for Microstrip Computer-Aided Design, IEEE MTT-S International Symposium",
        "Digest, Washington D.C., May 1980, pp. 407-409",
        "",
        "Special thanks to:",
        "    the board designers and test engineers who checked the results against their",
        "    measurements and laboratory boards",
        "",
        "Everyone who has helped via program feedback, thank you all :)",
    });
    onCloseQuery = [this] { CloseRequested(); };
}

void ReferencesWindow::Open() {
    // The main window is disabled first, so it takes no input while this window is up.
    main_.setEnabled(false);
    setShown(true);
}

void ReferencesWindow::CloseRequested() {
    // The window is hidden before the main window is enabled again, the reverse of Open's order.
    setShown(false);
    main_.setEnabled(true);
}

}  // namespace shell
