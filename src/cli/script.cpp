#include "cli/script.hpp"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <memory>
#include <set>
#include <stdexcept>
#include <string_view>

#include "app/page_table.hpp"
#include "program/program.hpp"
#include "form/fakes.hpp"
#include "form/gestures.hpp"
#include "platform/ini_settings_store.hpp"
#include "settings/registry_defaults.hpp"

namespace cli {

namespace {

using Json = nlohmann::ordered_json;  // keys in the order written: controls in registration order

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    form::DecimalStyle decimal = form::DecimalStyle::Point();
    std::vector<std::pair<std::string, std::string>> seeds;
    bool noSettings = false;
    std::optional<std::string> settingsFile;
    bool answer = false;
    std::optional<std::set<std::string>> only;
};

std::pair<std::string, std::string> SplitOnce(const std::string& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string::npos) return {text, ""};
    return {text.substr(0, at), text.substr(at + 1)};
}

int ParseInt(const std::string& text, const std::string& word) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw UsageError("malformed action '" + word + "': '" + text + "' is not a whole number");
    return value;
}

// ---- the verbs --------------------------------------------------------------------------------

// What a verb takes after its colon.
enum class Operand {
    None,          // solve
    Page,          // page:N, a page number
    Command,       // menu:HANDLER
    Window,        // close:FORM
    Control,       // enter:CTRL
    ControlValue,  // set:CTRL=VALUE
};

// What the value of CTRL=VALUE must be.
enum class Value { None, Text, WholeNumber, Bit, Direction };

// When a user can do it to a control: while the control is shown and enabled, or, for leaving,
// whenever its window is shown.
enum class Reach { Interactive, WindowShown };

struct Verb;

struct Action {
    const Verb* verb = nullptr;
    std::string word;  // the action as given, for messages
    std::string target;
    std::string argument;
    form::Control* control = nullptr;
    form::Window* window = nullptr;
};

struct Stage {
    app::Program& program;
    const form::Gestures& gestures;
    std::string& notes;
    app::MainWindow& form() { return program.mainWindow(); }
};

struct Verb {
    std::string_view name;
    Operand operand;
    Value value;
    std::vector<form::Kind> kinds;  // the control kinds it applies to (control verbs)
    Reach reach;
    void (*perform)(Stage& stage, const Action& action);
};

template <typename T>
T& As(const Action& action) {
    return static_cast<T&>(*action.control);
}

const std::vector<Verb>& Verbs() {
    using K = form::Kind;
    using O = Operand;
    using V = Value;
    static const std::vector<Verb> verbs = {
        {"solve",
         O::None,
         V::None,
         {},
         Reach::Interactive,
         [](Stage& s, const Action&) {
             if (s.form().solveButton.interactive()) s.gestures.Click(s.form().solveButton);
             else s.notes += "note: 'solve' ignored: Solve! is disabled\n";
         }},
        {"page",
         O::Page,
         V::None,
         {},
         Reach::Interactive,
         [](Stage& s, const Action& a) {
             s.form().RunCommand(app::kPages[static_cast<size_t>(std::stoi(a.target))].menuHandler);
         }},
        {"tab",
         O::Page,
         V::None,
         {},
         Reach::Interactive,
         [](Stage& s, const Action& a) { s.gestures.ClickTab(s.form().pageTabs, std::stoi(a.target)); }},
        {"menu",
         O::Command,
         V::None,
         {},
         Reach::Interactive,
         [](Stage& s, const Action& a) { s.form().RunCommand(a.target); }},
        {"close",
         O::Window,
         V::None,
         {},
         Reach::Interactive,
         [](Stage& s, const Action& a) { s.gestures.Close(*a.window); }},
        {"set",
         O::ControlValue,
         V::Text,
         {K::Edit},
         Reach::Interactive,
         [](Stage& s, const Action& a) {
             auto& field = As<form::Edit>(a);
             if (field.readOnly()) {
                 s.notes += "note: '" + a.word + "' ignored: " + a.target + " is read-only\n";
                 return;
             }
             const std::string kept = form::TypedText(a.argument, field.maxLength());
             if (kept != a.argument)
                 s.notes += "note: '" + a.word + "' cut: " + a.target + " takes at most " +
                            std::to_string(field.maxLength()) + " characters and keeps '" + kept + "'\n";
             s.gestures.Type(field, a.argument);
         }},
        {"enter",
         O::Control,
         V::None,
         {K::Edit},
         Reach::Interactive,
         [](Stage& s, const Action& a) { s.gestures.Enter(As<form::Edit>(a)); }},
        {"select",
         O::ControlValue,
         V::WholeNumber,
         {K::RadioGroup, K::ComboBox, K::TabControl},
         Reach::Interactive,
         [](Stage& s, const Action& a) { s.gestures.Select(*a.control, std::stoi(a.argument)); }},
        {"check",
         O::ControlValue,
         V::Bit,
         {K::CheckBox},
         Reach::Interactive,
         [](Stage& s, const Action& a) { s.gestures.Check(As<form::CheckBox>(a), a.argument == "1"); }},
        {"spin",
         O::ControlValue,
         V::Direction,
         {K::UpDown},
         Reach::Interactive,
         [](Stage& s, const Action& a) { s.gestures.Spin(As<form::UpDown>(a), a.argument == "up" ? 1 : -1); }},
        {"track",
         O::ControlValue,
         V::WholeNumber,
         {K::TrackBar},
         Reach::Interactive,
         [](Stage& s, const Action& a) { s.gestures.Track(As<form::TrackBar>(a), std::stoi(a.argument)); }},
        {"click",
         O::Control,
         V::None,
         {K::Button, K::Label, K::Image, K::StaticText, K::Shape},
         Reach::Interactive,
         [](Stage& s, const Action& a) { s.gestures.Click(*a.control); }},
        {"focus",
         O::Control,
         V::None,
         {K::Edit},
         Reach::Interactive,
         [](Stage& s, const Action& a) { s.gestures.Focus(As<form::Edit>(a)); }},
        {"leave",
         O::Control,
         V::None,
         {K::Edit, K::UpDown, K::ComboBox, K::RadioGroup, K::CheckBox, K::TrackBar},
         Reach::WindowShown,
         [](Stage& s, const Action& a) { s.gestures.Leave(*a.control); }},
    };
    return verbs;
}

Action ParseAction(const std::string& word) {
    Action action;
    action.word = word;
    const size_t colon = word.find(':');
    const std::string name = word.substr(0, colon);
    const auto& verbs = Verbs();
    const auto verb = std::find_if(verbs.begin(), verbs.end(), [&](const Verb& v) {
        return v.name == name && (v.operand == Operand::None) == (colon == std::string::npos);
    });
    if (verb == verbs.end()) {
        if (colon == std::string::npos) throw UsageError("malformed action '" + word + "'");
        throw UsageError("unknown action '" + word + "'");
    }
    action.verb = &*verb;
    if (verb->operand == Operand::None) return action;
    const std::string rest = word.substr(colon + 1);
    if (verb->operand == Operand::ControlValue) {
        const size_t eq = rest.find('=');
        if (eq == std::string::npos || eq == 0)
            throw UsageError("malformed action '" + word + "': expected CTRL=VALUE");
        action.target = rest.substr(0, eq);
        action.argument = rest.substr(eq + 1);
    } else {
        if (rest.empty()) throw UsageError("malformed action '" + word + "'");
        action.target = rest;
    }
    return action;
}

form::Control* Resolve(app::Program& program, const std::string& name) {
    if (name.find('.') != std::string::npos) {
        const auto [window, control] = SplitOnce(name, '.');
        form::Window* found = program.FindWindow(window);
        return found ? found->Find(control) : nullptr;
    }
    return program.mainWindow().Find(name);
}

// Checks the action against the program as built, before it starts, and finds what it names.
void Resolve(app::Program& program, Action& action) {
    const Verb& verb = *action.verb;
    switch (verb.operand) {
        case Operand::None: return;
        case Operand::Page: {
            const int page = ParseInt(action.target, action.word);
            if (page < 0 || page >= app::kPageCount) throw UsageError("page out of range in '" + action.word + "'");
            return;
        }
        case Operand::Command:
            if (!program.mainWindow().HasCommand(action.target))
                throw UsageError("unknown menu command '" + action.target + "'");
            return;
        case Operand::Window:
            action.window = program.FindWindow(action.target);
            if (!action.window) throw UsageError("unknown window '" + action.target + "'");
            return;
        case Operand::Control:
        case Operand::ControlValue: break;
    }
    action.control = Resolve(program, action.target);
    if (!action.control) throw UsageError("unknown control '" + action.target + "'");
    const form::Kind kind = action.control->kind();
    if (std::find(verb.kinds.begin(), verb.kinds.end(), kind) == verb.kinds.end())
        throw UsageError("'" + std::string(verb.name) + "' does not apply to " + action.target + " (" +
                         form::KindName(kind) + ")");
    switch (verb.value) {
        case Value::WholeNumber: ParseInt(action.argument, action.word); break;
        case Value::Bit:
            if (action.argument != "0" && action.argument != "1")
                throw UsageError("malformed action '" + action.word + "': expected 0 or 1");
            break;
        case Value::Direction:
            if (action.argument != "up" && action.argument != "down")
                throw UsageError("malformed action '" + action.word + "': expected up or down");
            break;
        case Value::None:
        case Value::Text: break;
    }
}

// Performs one action as the user would; a control the user cannot reach ignores it.
void Perform(Stage& stage, const Action& action) {
    if (action.control) {
        const bool reachable =
            action.verb->reach == Reach::WindowShown ? action.control->window().shown() : action.control->interactive();
        if (!reachable) {
            stage.notes += "note: '" + action.word + "' ignored: " + action.target + " is disabled or hidden\n";
            return;
        }
    }
    action.verb->perform(stage, action);
}

// ---- the options ------------------------------------------------------------------------------

Options CheckOptions(const ScriptRequest& request) {
    // A word the parser took for an option that is none; a stray word that is no option is a
    // malformed action.
    for (const std::string& stray : request.strays) {
        if (stray.rfind("--", 0) == 0) throw UsageError("unknown option " + stray);
        ParseAction(stray);
        throw UsageError("malformed action '" + stray + "'");
    }
    Options options;
    if (request.decimal == "point") options.decimal = form::DecimalStyle::Point();
    else if (request.decimal == "comma") options.decimal = form::DecimalStyle::Comma();
    else if (request.decimal == "other") options.decimal = form::DecimalStyle::Other();
    else throw UsageError("--decimal takes point, comma or other");
    for (const std::string& setting : request.settings) {
        auto seed = SplitOnce(setting, '=');
        if (seed.first.empty()) throw UsageError("--setting takes NAME=TEXT");
        options.seeds.push_back(std::move(seed));
    }
    options.noSettings = request.noSettings;
    options.settingsFile = request.settingsFile;
    if (request.answer != "yes" && request.answer != "no") throw UsageError("--answer takes yes or no");
    options.answer = request.answer == "yes";
    if (request.only) {
        std::set<std::string> names;
        const std::string& list = *request.only;
        size_t start = 0;
        while (start <= list.size()) {
            const size_t comma = list.find(',', start);
            const std::string name = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (!name.empty()) names.insert(name);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        options.only = std::move(names);
    }
    return options;
}

// ---- the description --------------------------------------------------------------------------

// The headless program: in-memory services around the model, or a settings file.
struct Session {
    form::FakeServices fakes;
    std::unique_ptr<platform::IniSettingsStore> fileStore;
    std::unique_ptr<app::Program> program;

    form::SettingsStore& store() { return fileStore ? static_cast<form::SettingsStore&>(*fileStore) : fakes.settings; }
    form::Services services() { return fileStore ? fakes.servicesWith(*fileStore) : fakes.services(); }
    std::map<std::string, std::string> settingValues() const {
        return fileStore ? fileStore->values() : fakes.settings.values;
    }
};

// The entries of a JSON object, appended in order. Keys written here are unique, so they go
// straight to the end (the ordered object's own insert would look each one up first, and would
// copy what is already there each time its list grows).
class ObjectWriter {
public:
    explicit ObjectWriter(Json& object, size_t expected)
        : entries_(static_cast<Json::object_t::Container&>((object = Json::object()).get_ref<Json::object_t&>())) {
        entries_.reserve(expected);
    }
    template <typename Value>
    void Put(std::string key, Value&& value) {
        entries_.emplace_back(std::move(key), std::forward<Value>(value));
    }

private:
    Json::object_t::Container& entries_;
};

Json DescribeControl(const form::Control& control) {
    using K = form::Kind;
    Json json;
    ObjectWriter out(json, 10);
    out.Put("kind", form::KindName(control.kind()));
    if (auto* edit = dynamic_cast<const form::Edit*>(&control)) out.Put("text", edit->text());
    if (auto* captioned = dynamic_cast<const form::CaptionedControl*>(&control))
        out.Put("caption", captioned->caption());
    if (auto* box = dynamic_cast<const form::CheckBox*>(&control)) out.Put("checked", box->checked());
    if (auto* list = dynamic_cast<const form::ListControl*>(&control)) {
        out.Put("items", list->items());
        out.Put("index", list->itemIndex());
        if (auto* combo = dynamic_cast<const form::ComboBox*>(&control)) out.Put("text", combo->text());
    }
    switch (control.kind()) {
        case K::TrackBar: out.Put("position", static_cast<const form::TrackBar&>(control).position()); break;
        case K::UpDown: out.Put("position", static_cast<const form::UpDown&>(control).position()); break;
        case K::ProgressBar: out.Put("position", static_cast<const form::ProgressBar&>(control).position()); break;
        case K::Memo: out.Put("lines", static_cast<const form::Memo&>(control).lines()); break;
        case K::TabControl:
            out.Put("tabs", static_cast<const form::TabControl&>(control).tabs());
            out.Put("index", static_cast<const form::TabControl&>(control).tabIndex());
            break;
        case K::StatusBar: out.Put("panels", static_cast<const form::StatusBar&>(control).panels()); break;
        case K::Image: out.Put("picture", static_cast<const form::Image&>(control).picture()); break;
        default: break;
    }
    out.Put("visible", control.visible());
    out.Put("enabled", control.enabled());
    out.Put("color", form::ColorName(control.effectiveColor()));
    out.Put("hint", control.hint());
    return json;
}

std::string Describe(Session& session, const Options& options) {
    app::Program& program = *session.program;
    app::MainWindow& form = program.mainWindow();
    Json json;
    ObjectWriter out(json, 7);
    out.Put("page", form.currentPageNumber());
    out.Put("units", form.metric() ? "metric" : "imperial");
    out.Put("messages", session.fakes.messages.shown);
    out.Put("status", form.statusBar.panels());
    const auto settingValues = session.settingValues();
    Json settings;
    ObjectWriter settingsOut(settings, settingValues.size());
    for (const auto& [name, text] : settingValues) settingsOut.Put(name, text);
    out.Put("settings", std::move(settings));
    out.Put("opened", session.fakes.shell.opened);
    size_t count = 0;
    for (const form::Window* window : program.windows()) count += window->controls().size();
    Json controls;
    ObjectWriter controlsOut(controls, count);
    for (form::Window* window : program.windows()) {
        const bool main = window == &form;
        for (const form::Control* control : window->controls()) {
            std::string key = main ? control->name() : window->name() + "." + control->name();
            if (options.only && !options.only->count(key)) continue;
            controlsOut.Put(std::move(key), DescribeControl(*control));
        }
    }
    out.Put("controls", std::move(controls));
    // Texts come from the model and from what a script typed: bytes that are not UTF-8 are shown
    // as U+FFFD so the document is always valid JSON.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

void DeclareScriptCommand(CLI::App& command, ScriptRequest& request) {
    using Policy = CLI::MultiOptionPolicy;
    command.set_help_flag();  // `--help` is no option of a script
    command.allow_extras();   // unknown options are reported in the script's own words
    command.add_option("--decimal", request.decimal, "the user's decimal separator: point, comma or other")
        ->multi_option_policy(Policy::TakeLast);
    command.add_option("--setting", request.settings, "seeds one value of the settings key (NAME=TEXT)")
        ->allow_extra_args(false);
    command.add_flag("--no-settings", request.noSettings, "start with the settings key missing");
    command.add_option("--settings-file", request.settingsFile, "use this INI file as the settings store")
        ->multi_option_policy(Policy::TakeLast);
    command.add_option("--answer", request.answer, "the answer to every Yes/No question: yes or no")
        ->multi_option_policy(Policy::TakeLast);
    command.add_option("--only", request.only, "print only these controls (NAME[,NAME...])")
        ->multi_option_policy(Policy::TakeLast);
    command.add_option("actions", request.actions, "page:N tab:N set:CTRL=TEXT enter:CTRL ...");
    command.final_callback([&command, &request] { request.strays = command.remaining(); });
}

ScriptOutcome RunScriptRequest(const ScriptRequest& request) {
    ScriptOutcome outcome;
    try {
        const Options options = CheckOptions(request);
        std::vector<Action> actions;
        for (const std::string& word : request.actions) actions.push_back(ParseAction(word));

        Session session;
        session.fakes.messages.answer = options.answer;
        if (options.settingsFile) {
            session.fileStore = std::make_unique<platform::IniSettingsStore>(*options.settingsFile);
            session.fileStore->InstallDefaultsIfMissing();  // as the desktop program does on a first start
        } else if (options.noSettings) {
            session.fakes.settings.exists = false;
        } else {
            session.fakes.InstallSettings(settings::kDefaultValues);
        }
        if (!options.seeds.empty()) {
            form::SettingsStore& store = session.store();
            if (!store.OpenOrCreate()) throw UsageError("cannot write the settings file");
            for (const auto& [name, text] : options.seeds) store.Write(name, text);
            store.Close();
        }

        session.program = std::make_unique<app::Program>(session.services(), options.decimal);
        for (Action& action : actions) Resolve(*session.program, action);

        session.program->Start();
        const form::Gestures gestures(session.fakes.messages);
        Stage stage{*session.program, gestures, outcome.err};
        for (const Action& action : actions) {
            if (session.program->mainWindow().exitRequested()) break;
            Perform(stage, action);
        }
        outcome.out = Describe(session, options);
    } catch (const UsageError& error) {
        outcome.exitCode = 2;
        outcome.out.clear();
        outcome.err = std::string("kalvex-cli script: ") + error.what() + "\n";
    }
    return outcome;
}

ScriptOutcome RunScript(const std::vector<std::string>& args) {
    CLI::App command{"", "script"};
    ScriptRequest request;
    DeclareScriptCommand(command, request);
    try {
        command.parse(std::vector<std::string>(args.rbegin(), args.rend()));  // the parser takes them last first
    } catch (const CLI::ParseError& error) {
        return {2, "", std::string("kalvex-cli script: ") + error.what() + "\n"};
    }
    return RunScriptRequest(request);
}

}  // namespace cli
