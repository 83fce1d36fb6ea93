/*
 * Parses the command line, then runs the program in one of two ways. For screenshots, it builds
 * the desktop on fake services with default settings, writes PNG files and exits, needing no
 * display. Otherwise it builds the Qt message, printer, clock and shell services and a settings
 * store read from an INI file, then the Desktop, and runs the event loop. The message, printer and
 * clock services are made before the Desktop, so they reach it through the pointer desktop, which
 * stays null until the Desktop exists.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include <QApplication>

#include "form/fakes.hpp"
#include "gui/desktop.hpp"
#include "gui/first_frame.hpp"
#include "gui/qt_services.hpp"
#include "gui/screenshots.hpp"
#include "gui/view/style.hpp"
#include "platform/ini_settings_store.hpp"
#include "settings/registry_defaults.hpp"

namespace {

constexpr const char* kUsage =
    "usage: kalvex [--no-splash] [--first-frame] [--screenshot DIR [--scale N]]\n"
    "  --no-splash       start without the splash window\n"
    "  --first-frame     end as soon as the main window has drawn, printing the monotonic clock\n"
    "                    in nanoseconds (start-up measurements)\n"
    "  --screenshot DIR  render every page and dialog to PNG files in DIR and exit\n"
    "  --scale N         render the screenshots at N times the normal size (e.g. 2)\n";

// Raw results of Parse. bad marks an unknown option, a --screenshot or --scale given last without
// its value, or an invalid --scale.
struct Arguments {
    std::string screenshotDir;
    std::string scale;
    bool help = false;
    bool noSplash = false;
    bool firstFrame = false;
    bool bad = false;
};

Arguments Parse(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) args.help = true;
        else if (!std::strcmp(arg, "--no-splash")) args.noSplash = true;
        else if (!std::strcmp(arg, "--first-frame")) args.firstFrame = true;
        else if (!std::strcmp(arg, "--screenshot") && i + 1 < argc) args.screenshotDir = argv[++i];
        else if (!std::strcmp(arg, "--scale") && i + 1 < argc) args.scale = argv[++i];
        else args.bad = true;
    }
    // --scale counts only alongside --screenshot and only with a positive number. atof yields 0
    // for text that is not a number, so "--scale x" is rejected.
    if (!args.scale.empty() && (args.screenshotDir.empty() || std::atof(args.scale.c_str()) <= 0)) args.bad = true;
    return args;
}

// Screenshots: the program as a new user sees it, with settings of its own and no boxes to
// click away (their texts go to the error output).
int Screenshots(const std::string& directory) {
    form::FakeServices fakes(settings::kDefaultValues);
    fakes.messages.echo = stderr;
    // The point decimal style is used instead of the system's, so the screenshots do not vary with
    // the machine's locale.
    gui::Desktop desktop(fakes.services(), form::DecimalStyle::Point());
    desktop.Start();
    const int written = gui::WriteScreenshots(desktop, QString::fromStdString(directory));
    // A negative count means the directory could not be written; the process exits with status 1.
    if (written < 0) {
        std::fprintf(stderr, "kalvex: cannot write screenshots to %s\n", directory.c_str());
        return 1;
    }
    std::printf("%d screenshots written to %s\n", written, directory.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments args = Parse(argc, argv);
    if (args.help || args.bad) {
        std::fputs(kUsage, args.bad ? stderr : stdout);
        // Exit status 2 for a bad command line, with the usage on the error output; 0 for help, on
        // the standard output.
        return args.bad ? 2 : 0;
    }
    if (!args.screenshotDir.empty()) {
        // Screenshots need no display; the scale is the desktop's scale factor.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!args.scale.empty()) qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(args.scale));
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("kalvex");
    gui::SetUpApplication(app);
    if (!args.screenshotDir.empty()) return Screenshots(args.screenshotDir);

    // The services are built before the Desktop that takes them, so each callback checks this
    // pointer and does nothing while it is null.
    gui::Desktop* desktop = nullptr;
    const gui::MessageOwner owner{
        [&desktop] { return desktop ? static_cast<QWidget*>(desktop->mainWindow()) : nullptr; },
        [&desktop] {
            if (desktop) desktop->SyncAll();
        }};
    gui::QtMessages messages(owner);
    platform::IniSettingsStore settings(platform::DefaultSettingsPath());
    settings.InstallDefaultsIfMissing();
    gui::QtShell shell;
    gui::QtPrinter printer([&desktop] { return desktop ? static_cast<QWidget*>(desktop->mainWindow()) : nullptr; });
    gui::QtClock clock([&desktop] {
        if (desktop) desktop->SyncAll();
    });

    gui::Desktop program({messages, settings, shell, printer, clock}, gui::SystemDecimalStyle());
    desktop = &program;
    program.program().setSplash(!args.noSplash);
    // The watch is installed before Start so that it sees the main window's first show.
    if (args.firstFrame) gui::ExitAfterFirstFrame(*program.mainWindow());
    program.Start();
    return QApplication::exec();
}
