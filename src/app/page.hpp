#pragma once

#include <optional>
#include <string>

#include "app/calculator_page.hpp"
#include "app/page_declarations.hpp"
#include "form/control.hpp"
#include "form/window.hpp"

namespace app {

class MainWindow;

// What one page's "send" button hands to another page: a signal's frequency in MHz and, from
// the Er effective page, its result; both as the texts the sending page shows.
struct HandOver {
    std::string frequencyMHz;
    std::optional<std::string> erEffective;
};

// One calculator page: its group box, its controls (members named by what they hold, each with its identifier),
// its handlers and its compute routine. What other parts of the program tell a page reaches it
// through the hooks below, never through another page's controls.
class Page {
public:
    Page(MainWindow& form, CalculatorPage id);
    virtual ~Page() = default;
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    CalculatorPage id() const { return id_; }
    form::GroupBox& groupBox() { return groupBox_; }

    // The compute routine the solve cycle calls while this page is current.
    virtual void Solve() {}
    // Every solve cycle starts here, on every page, whichever is current.
    virtual void SolveCycleStarting() {}
    // Page activation is making this page current: its mode texts follow Program Options.
    virtual void Activating() {}
    // This page's branch of `StructureClicked`: prepares the fields for the chosen structure.
    virtual void StructureChanged() {}
    // A Program Options choice changed: the page brings its mode texts and inputs in line.
    virtual void ProgramOptionsChanged() {}
    // The unit system switch has converted every typed value and rebuilt the copper lists.
    virtual void UnitSystemChanged() {}
    // Another page's "send" button handed this page a value.
    virtual void Receive(const HandOver& /*value*/) {}
    // What the page tells page activation, the unit switch and the designer; asked once, when
    // the window is built.
    virtual PageDeclarations Declarations() { return {}; }
    // Whether page activation enables "Solve!" on this page.
    virtual bool SolveButtonEnabled() const { return true; }
    // Whether the page's current mode leaves the unit switch usable. Only a mode change reads it
    // (`ModeChanged`): page activation enables the switch by the page's own rule.
    virtual bool UnitSwitchEnabled() const { return true; }
    // Whether page activation enables the plane thickness list on this page.
    virtual bool PlaneThicknessListEnabled() const { return false; }

protected:
    // The page's mode changed what `SolveButtonEnabled` and `UnitSwitchEnabled` answer: while
    // the page is current, "Solve!" and the unit switch follow at once.
    void ModeChanged();

    MainWindow& form_;
    form::Window& window_;  // the main window, which every control of the page registers with

private:
    CalculatorPage id_;
    form::GroupBox groupBox_;
};

}  // namespace app
