#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/script.hpp"

namespace {
constexpr const char* kUsage =
    "usage: kalvex-cli script [--decimal point|comma|other] [--setting NAME=TEXT]... [--no-settings]\n"
    "                         [--settings-file PATH] [--answer yes|no] [--only NAME[,NAME...]] ACTION...\n"
    "actions: page:N tab:N set:CTRL=TEXT enter:CTRL select:CTRL=I check:CTRL=0|1 spin:CTRL=up|down\n"
    "         track:CTRL=P click:CTRL focus:CTRL leave:CTRL menu:HANDLER close:FORM solve\n";
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::fputs(kUsage, args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    if (args[0] != "script") {
        std::cerr << "kalvex-cli: unknown command '" << args[0] << "'\n" << kUsage;
        return 2;
    }
    args.erase(args.begin());
    const cli::ScriptOutcome outcome = cli::RunScript(args);
    std::cout << outcome.out;
    std::cerr << outcome.err;
    return outcome.exitCode;
}
