#include "app/menu.hpp"

#include "app/page_table.hpp"

namespace app {

namespace {
MenuItem Command(const char* caption, const char* handler) { return {caption, handler, {}}; }
MenuItem Separator() { return {"-", "", {}}; }
}  // namespace

std::vector<MenuItem> MainMenu() {
    MenuItem programFunction{"&Program Function", "", {}};
    for (const PageInfo& page : kPages) programFunction.children.push_back(Command(page.menuCaption, page.menuHandler));

    MenuItem bar{"|", "", {}};
    bar.enabled = false;

    return {
        {"&File",
         "",
         {Command("Printer &Setup", "PrinterSetup1Click"), Command("&Print Form", "Print1Click"), Separator(),
          Command("&Exit", "Exit1Click")}},
        programFunction,
        {"&Help",
         "",
         {Command("&Help Topics", "HelpTopics1Click"), Command("&Program Disclaimer", "Disclaimer1Click"), Separator(),
          Command("Program &References", "References1Click"), Separator(),
          Command("About &Torvyn PCB Design, Inc.", "About2Click"), Command("&About Kalvex", "About1Click"),
          Command("&EULA", "EULA1Click"), Command("Re&install Registry Keys", "ReinstallRegistryKeys1Click")}},
        {"&Tools",
         "",
         {Command("&Calculator", "Calculator1Click"),
          Command("&ASCII Editor", "ASCIIEditor1Click"),
          Separator(),
          {"Impedance && Current &Designer...", kDesignerCommand, {}, true, "Ctrl+D"},
          {"&Stackup...", kStackupCommand, {}, true, "Ctrl+L"},
          Separator(),
          Command("&Program Options", "CopperWeight1Click")}},
        bar,
        {"&Contact Torvyn PCB Design, Inc.",
         "",
         {Command("&Send Program Feedback To Torvyn PCB Design, Inc.", "SendFeedbackToTorvynPCBDesignInc1Click"),
          Command("&Contact Torvyn PCB Design, Inc.", "ContactTorvynPCBDesignInc1Click"), Separator(),
          Command("Request a PCB Design &Quote!", "RequestaDesignQuote1Click"),
          Command("Request a PC&B Manufacturing Quote!", "RequestaProductDevelopmentQuote2Click"),
          Command("Request a Product Development Q&uote!", "RequestaProductDevelopmentQuote1Click"), Separator(),
          Command("&PCB Design Services", "PCBDesignServices1Click"),
          Command("&Electronic Engineering Services", "ElectronicEngineeringServices1Click"),
          Command("S&oftware Development Services", "SoftwareDevelopmentServices1Click"),
          Command("Consultin&g Services", "ConsultingServices1Click"),
          Command("PCB &Assembly Services", "PCBAssemblyServices1Click"),
          Command("PCB &Manufacturing Services", "PCBManufacturingServices1Click"), Separator(),
          Command("Follow Torvyn PCB Design on &Facebook", "FollowTorvynPCBDesignonFacebook1Click"),
          Command("Follow Torvyn PCB Design on &Twitter", "FollowTorvynPCBDesignonLinkedIn3Click"),
          Command("Follow Torvyn PCB Design on &LinkedIn", "FollowTorvynPCBDesignonLinkedIn1Click"),
          Command("&Follow Torvyn PCB Design on &YouTube", "FollowTorvynPCBDesignonLinkedIn2Click")}},
    };
}

std::vector<MenuItem> TrayMenu() { return {Command("&About", "Exit2Click"), Command("&Exit", "Exit3Click")}; }

}  // namespace app
