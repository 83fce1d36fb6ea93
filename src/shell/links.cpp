#include "shell/links.hpp"

#include <algorithm>
#include <array>

#include "app/main_window.hpp"

namespace shell {

namespace {

using enum Target;

// The maker's pages are paths on the maker's site (app::kMakerAddress); the social-network
// links go through the maker's own follow pages, which name the accounts.
constexpr std::array kLinks = {
    // Help, Tools and Contact menus; the Program Options dialog's Help button opens the first row
    Link{"HelpTopics1Click", MakerPage, "toolkit_help.htm"},
    Link{"About2Click", MakerPage, "about.htm"},
    Link{"EULA1Click", Document, "EULA"},
    Link{"Calculator1Click", Tool, "calculator"},
    Link{"ASCIIEditor1Click", Tool, "text editor"},
    Link{"SendFeedbackToTorvynPCBDesignInc1Click", MakerPage, "feedback.htm"},
    Link{"ContactTorvynPCBDesignInc1Click", MakerPage, "contact.htm"},
    Link{"RequestaDesignQuote1Click", MakerPage, "pcb_quote.htm"},
    Link{"RequestaProductDevelopmentQuote2Click", MakerPage, "fab_quote/"},
    Link{"RequestaProductDevelopmentQuote1Click", MakerPage, "product_development_quote.html"},
    Link{"PCBDesignServices1Click", MakerPage, "pcb_services.htm"},
    Link{"ElectronicEngineeringServices1Click", MakerPage, "ee_services.htm"},
    Link{"SoftwareDevelopmentServices1Click", MakerPage, "software_services.htm"},
    Link{"ConsultingServices1Click", MakerPage, "consulting_services.htm"},
    Link{"PCBAssemblyServices1Click", MakerPage, "pcb_assembly_services.htm"},
    Link{"PCBManufacturingServices1Click", MakerPage, "pcb_manufacturing_services.htm"},
    Link{"FollowTorvynPCBDesignonFacebook1Click", MakerPage, "follow/facebook.htm"},
    Link{"FollowTorvynPCBDesignonLinkedIn3Click", MakerPage, "follow/twitter.htm"},
    Link{"FollowTorvynPCBDesignonLinkedIn1Click", MakerPage, "follow/linkedin.htm"},
    Link{"FollowTorvynPCBDesignonLinkedIn2Click", MakerPage, "follow/youtube.htm"},
    // The main window's bottom strip
    Link{"Image43", MakerPage, "follow/facebook.htm"},
    Link{"Image55", MakerPage, "follow/twitter.htm"},
    Link{"Image44", MakerPage, "follow/linkedin.htm"},
    Link{"Image57", MakerPage, "follow/youtube.htm"},
    Link{"Image6", MakerPage, ""},
    // Link labels on the pages
    Link{"Label124", Address, "https://en.wikipedia.org/wiki/Speed_of_light"},
    Link{"Label158", Address, "https://www.ipc.org/"},
    Link{"Label159", Address, "https://www.minicircuits.com/pages/pdfs/dg03-110.pdf"},
    Link{"Label186", Address, "https://en.wikipedia.org/wiki/SI_prefix"},
    Link{"Label286", Address, "https://en.wikipedia.org/wiki/Ohm%27s_law"},
    // The paper "Simple Accurate Expressions for Planar Spiral Inductances" (IEEE JSSC, Oct. 1999)
    Link{"Label161", Address, "https://doi.org/10.1109/4.792620"},
    Link{"Label33", Address, "https://en.wikipedia.org/wiki/Speed_of_light"},
    Link{"Label160", Address, "https://en.wikipedia.org/wiki/Wavelength"},
    Link{"Label164", Address, "https://www.microwaves101.com/encyclopedia/Keff.cfm"},
    Link{"Label113", Address, "https://www.microwaves101.com/encyclopedia/Keff.cfm"},
    // The About box
    Link{"TForm2.Label2", MakerPage, "about.htm"},
    Link{"TForm2.Label5", Mail, ""},
    Link{"TForm2.Label4", MakerPage, ""},
    Link{"TForm2.Image2", MakerPage, "follow/facebook.htm"},
    Link{"TForm2.Image55", MakerPage, "follow/twitter.htm"},
    Link{"TForm2.Image3", MakerPage, "follow/linkedin.htm"},
    Link{"TForm2.Image7", MakerPage, "follow/youtube.htm"},
    Link{"TForm2.Image5", MakerPage, "donate.htm"},
    Link{"TForm2.Button2", MakerPage, "feedback.htm"},
};

constexpr std::array<const char*, 3> kCalculators = {"gnome-calculator", "kcalc", "galculator"};
constexpr std::array<const char*, 4> kTextEditors = {"gnome-text-editor", "gedit", "kate", "mousepad"};

// The site's name without "www.", for the mail address.
std::string_view MakerDomain() {
    std::string_view domain = app::kMakerAddress;
    if (domain.starts_with("www.")) domain.remove_prefix(4);
    return domain;
}

std::string Joined(std::span<const char* const> names) {
    std::string text;
    for (const char* name : names) text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}

// Tries each document beside the program, then in the data folder. A plain-text copy that no
// desktop viewer takes is shown in the program's own read-only window; the message names what
// really stood in the way.
void OpenDocument(const Link& link, form::Services& services) {
    using Opening = form::Shell::Opening;
    const std::vector<std::string> names = DocumentCandidates(link.where);
    std::vector<std::string> folders = services.shell.DocumentFolders();
    std::string problem;
    for (const std::string& folder : folders) {
        // Only absolute folders: a document is never looked for in the current directory.
        if (folder.empty() || folder.front() != '/') continue;
        for (const std::string& name : names) {
            const std::string path = folder + "/" + name;
            const Opening opening = services.shell.OpenDocument(path);
            if (opening == Opening::Opened) return;
            if (opening == Opening::Missing) continue;
            if (name.ends_with(".txt")) {
                if (services.shell.ShowTextDocument(path)) return;
                if (problem.empty()) problem = "Cannot open the document " + path + ": it cannot be read.";
            } else if (problem.empty()) {
                problem = "Cannot open the document " + path + ": no program to view it is installed.";
            }
        }
    }
    if (problem.empty()) {
        problem = "Cannot open the document " + names.front() + ": it was not found in";
        for (const std::string& folder : folders) problem += "\n" + folder;
    }
    services.messages.Show(problem);
}

void StartTool(const Link& link, form::Services& services) {
    const auto candidates = ToolCandidates(link.where);
    for (const char* name : candidates)
        if (services.shell.StartTool(name)) return;
    services.messages.Show("No " + std::string(link.where) +
                           " program was found. Install one of: " + Joined(candidates) + ".");
}

}  // namespace

std::span<const Link> LinkTable() { return kLinks; }

const Link* FindLink(std::string_view source) {
    const auto found = std::ranges::find_if(kLinks, [source](const Link& link) { return link.source == source; });
    return found == kLinks.end() ? nullptr : &*found;
}

std::span<const char* const> ToolCandidates(std::string_view list) {
    if (list == "calculator") return kCalculators;
    if (list == "text editor") return kTextEditors;
    return {};
}

std::vector<std::string> DocumentCandidates(std::string_view document) {
    return {std::string(document) + ".pdf", std::string(document) + ".txt"};
}

std::string MakerSiteAddress(std::string_view path) {
    return "https://" + std::string(app::kMakerAddress) + "/" + std::string(path);
}

std::string MakerMailAddress() { return "sales@" + std::string(MakerDomain()); }

std::string AddressOf(const Link& link) {
    switch (link.target) {
        case MakerPage: return MakerSiteAddress(link.where);
        case Address: return link.where;
        case Mail: return "mailto:" + MakerMailAddress();
        case Document:
        case Tool: break;
    }
    return {};
}

void Open(const Link& link, form::Services& services) {
    switch (link.target) {
        case Document: return OpenDocument(link, services);
        case Tool: return StartTool(link, services);
        case MakerPage:
        case Address:
        case Mail: {
            const std::string address = AddressOf(link);
            if (!services.shell.OpenAddress(address))
                services.messages.Show("Cannot open " + address + ": no web browser or mail program is set up.");
            return;
        }
    }
}

bool OpenSource(std::string_view source, form::Services& services) {
    const Link* link = FindLink(source);
    if (!link) return false;
    Open(*link, services);
    return true;
}

namespace {

// Wires one control of `window` to open its row.
void WireControl(form::Window& window, std::string_view control, const Link& link, form::Services& services) {
    form::Control* found = window.Find(control);
    auto open = [&link, &services] { Open(link, services); };
    if (auto* label = dynamic_cast<form::Label*>(found)) {
        label->onClick = open;
        label->setFontColor(form::Color::Blue);
    } else if (auto* image = dynamic_cast<form::Image*>(found)) {
        image->onClick = open;
    } else if (auto* button = dynamic_cast<form::Button*>(found)) {
        button->onClick = open;
    }
}

}  // namespace

void WireMainWindowLinks(app::MainWindow& main) {
    for (const Link& link : kLinks) {
        const std::string_view source = link.source;
        if (source.find('.') != std::string_view::npos) continue;
        if (source.ends_with("Click"))
            main.RegisterCommand(link.source, [&link, &main] { Open(link, main.services()); });
        else WireControl(main, source, link, main.services());
    }
}

void WireWindowLinks(form::Window& window, form::Services& services) {
    const std::string prefix = window.name() + ".";
    for (const Link& link : kLinks) {
        const std::string_view source = link.source;
        if (source.starts_with(prefix)) WireControl(window, source.substr(prefix.size()), link, services);
    }
}

}  // namespace shell
