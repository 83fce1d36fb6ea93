#include <CLI/CLI.hpp>

#include <QFileInfo>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/design_commands.hpp"
#include "cli/loss_command.hpp"
#include "cli/script.hpp"
#include "cli/stackup_command.hpp"
#include "report/fabricator_report.hpp"

namespace {
constexpr const char* kUsage =
    "usage: kalvex-cli script [--decimal point|comma|other] [--setting NAME=TEXT]... [--no-settings]\n"
    "                         [--settings-file PATH] [--answer yes|no] [--only NAME[,NAME...]] ACTION...\n"
    "actions: page:N tab:N set:CTRL=TEXT enter:CTRL select:CTRL=I check:CTRL=0|1 spin:CTRL=up|down\n"
    "         track:CTRL=P click:CTRL focus:CTRL leave:CTRL menu:HANDLER close:FORM solve\n"
    "       kalvex-cli analyze STRUCTURE [NAME=VALUE...] [--units imperial|metric]\n"
    "       kalvex-cli synth STRUCTURE --target RESULT=VALUE [--solve-for INPUT] [NAME=VALUE...]\n"
    "       kalvex-cli sweep STRUCTURE --input INPUT --from A --to B [--points N] [--log] [--csv] [NAME=VALUE...]\n"
    "       kalvex-cli field STRUCTURE [--mask-thickness T] [--mask-er ER] [--refinement N] [NAME=VALUE...]\n"
    "       kalvex-cli loss STRUCTURE|--section FILE --frequency F[,F...] | --from A --to B [--points N] [--log]\n"
    "                       [--length L] [--roughness MODEL --rq UM] [--touchstone FILE] [--csv] [NAME=VALUE...]\n"
    "       kalvex-cli stackup FILE.kxstack|BOARD.kicad_pcb [--pro PROJECT.kicad_pro] [--solve-widths] [--grid G]\n"
    "                          [--json|--csv] [--print-section RULE:LAYER] [--save OUT.kxstack] [--report OUT.pdf]\n"
    "       kalvex-cli COMMAND --help  (the structures, their inputs and examples)\n";
}

int main(int argc, char** argv) {
    if (argc > 1 && (cli::IsDesignCommand(argv[1]) || std::string(argv[1]) == "loss")) {
        const std::vector<std::string> args(argv + 1, argv + argc);
        const cli::ScriptOutcome outcome =
            args.front() == "loss" ? cli::RunLossCommand(args) : cli::RunDesignCommand(args);
        std::cout << outcome.out;
        std::cerr << outcome.err;
        return outcome.exitCode;
    }
    if (argc > 1 && std::string(argv[1]) == "stackup") {
        // The fabricator report: the same painting as the stackup window's, lengths in mm.
        cli::SetStackupReportWriter([](const stackup::Stackup& board,
                                       const std::vector<std::vector<stackup::LayerResult>>& results,
                                       const std::string& sourceName, const std::string& path) {
            const QString source = QFileInfo(QString::fromStdString(sourceName)).fileName();
            return report::WritePdfReport(
                path, {board, results, source, QDate::currentDate(), report::LengthUnit::Millimetres});
        });
        const cli::ScriptOutcome outcome = cli::RunStackupCommand(std::vector<std::string>(argv + 1, argv + argc));
        std::cout << outcome.out;
        std::cerr << outcome.err;
        return outcome.exitCode;
    }
    CLI::App app{"Kalvex calculators without a window", "kalvex-cli"};
    app.set_help_flag("-h,--help");
    app.require_subcommand(1, 1);
    cli::ScriptRequest request;
    CLI::App* script = app.add_subcommand("script", "drive the program headless and print every control as JSON");
    cli::DeclareScriptCommand(*script, request);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(kUsage, stdout);
        return 0;
    } catch (const CLI::ParseError& error) {
        const std::string command = argc > 1 ? argv[1] : "";
        if (command.empty()) {
            std::fputs(kUsage, stderr);
        } else if (command == script->get_name()) {
            std::cerr << "kalvex-cli script: " << error.what() << "\n";
        } else {
            std::cerr << "kalvex-cli: unknown command '" << command << "'\n" << kUsage;
        }
        return 2;
    }
    const cli::ScriptOutcome outcome = cli::RunScriptRequest(request);
    std::cout << outcome.out;
    std::cerr << outcome.err;
    return outcome.exitCode;
}
