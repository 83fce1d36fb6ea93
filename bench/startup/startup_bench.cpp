// Start-up beside a bare Qt window: the desktop program and the bare window of the same size
// (bare_window.cpp) started in turn, pair after pair, each from its process start to the first
// frame of its main window, with the CPU time and peak resident memory the system accounts to
// the process by then. Each pair's figures are one repetition; the ratios are taken pair by
// pair, so that a machine whose speed drifts (other work on it) moves both sides alike.
//
//     kalvex_startup_bench [--display=xvfb|offscreen] [--pairs=N] [--no-splash] [--program=PATH]
//                          [--settings-in=FOLDER] [benchmark flags]
//
// --display=offscreen (the default) uses Qt's offscreen platform, the steadier of the two (no
// display server shares the machine with the programs); xvfb starts a private X server (Xvfb)
// for the run, as a desktop session would have one. The program runs with settings of its own (a fresh user's, written on the
// warm-up pair that is not counted), with its splash unless --no-splash. --program measures
// another build of the program (one that knows --first-frame) beside the same bare window.
// --settings-in names where the run's settings folder is made (/tmp by default): the program writes
// its settings file at start and waits until it is on the disk, which on a busy disk can take
// longer than all the rest; a folder on a RAM disk (/dev/shm) leaves that wait out.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long MonotonicNs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// A started process's standard output and its end, with a bound on the wait.
struct Finished {
    std::string output;
    rusage usage{};
    bool exited = false;
};

// Starts `command` with its output into `outputFd` (-1: nowhere); descriptors that are not
// close-on-exec are inherited.
pid_t Spawn(const std::vector<std::string>& command, const std::vector<std::string>& environment, int outputFd) {
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outputFd >= 0) ::posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
    else ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

// Reads what the process writes until it closes its output or `seconds` pass (then it is
// killed), and reaps it.
Finished Collect(pid_t pid, int readFd, int seconds) {
    Finished finished;
    const long long deadline = MonotonicNs() + seconds * 1'000'000'000LL;
    char buffer[4096];
    for (;;) {
        const long long left = (deadline - MonotonicNs()) / 1'000'000;
        pollfd poll{readFd, POLLIN, 0};
        if (left <= 0 || ::poll(&poll, 1, static_cast<int>(left)) <= 0) {
            ::kill(pid, SIGKILL);
            break;
        }
        const ssize_t got = ::read(readFd, buffer, sizeof buffer);
        if (got <= 0) break;
        finished.output.append(buffer, static_cast<size_t>(got));
    }
    ::close(readFd);
    int status = 0;
    ::wait4(pid, &status, 0, &finished.usage);
    finished.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return finished;
}

struct StartUp {
    double wallMs = 0;   // process start to the first frame
    double cpuMs = 0;    // user + system time, all of it before the first frame
    double peakMiB = 0;  // peak resident memory
    std::string error;
};

StartUp Measure(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    StartUp result;
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        result.error = "no pipe";
        return result;
    }
    const long long start = MonotonicNs();
    const pid_t pid = Spawn(command, environment, pipe[1]);
    ::close(pipe[1]);
    if (pid < 0) {
        ::close(pipe[0]);
        result.error = "cannot start " + command.front();
        return result;
    }
    const Finished finished = Collect(pid, pipe[0], 60);
    const size_t at = finished.output.find("first-frame ");
    if (!finished.exited || at == std::string::npos) {
        result.error = command.front() + " drew no frame";
        return result;
    }
    const long long frame = std::atoll(finished.output.c_str() + at + std::strlen("first-frame "));
    result.wallMs = static_cast<double>(frame - start) / 1e6;
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    result.cpuMs = ms(finished.usage.ru_utime) + ms(finished.usage.ru_stime);
    result.peakMiB = static_cast<double>(finished.usage.ru_maxrss) / 1024.0;
    return result;
}

// A private X server for the run, on the first free display it finds.
class Xvfb {
public:
    bool Start(const std::vector<std::string>& environment) {
        int pipe[2];
        if (::pipe(pipe) != 0) return false;
        ::fcntl(pipe[0], F_SETFD, FD_CLOEXEC);
        pid_ = Spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0", "1280x1024x24",
                      "-nolisten", "tcp"},
                     environment, -1);
        ::close(pipe[1]);
        std::string number;
        char c = 0;
        pollfd poll{pipe[0], POLLIN, 0};
        while (pid_ > 0 && ::poll(&poll, 1, 10'000) > 0 && ::read(pipe[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(pipe[0]);
        if (number.empty()) return false;
        display_ = ":" + number;
        return true;
    }
    ~Xvfb() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

struct Setup {
    std::vector<std::string> kalvex;
    std::vector<std::string> bare;
    std::vector<std::string> environment;
};

Setup* gSetup = nullptr;

void StartUpBesideBareWindow(benchmark::State& state) {
    static int pair = 0;
    for (auto _ : state) {
        // Turn about, so that neither side always runs on the heels of the other.
        StartUp kalvex, bare;
        if (pair++ % 2 == 0) {
            kalvex = Measure(gSetup->kalvex, gSetup->environment);
            bare = Measure(gSetup->bare, gSetup->environment);
        } else {
            bare = Measure(gSetup->bare, gSetup->environment);
            kalvex = Measure(gSetup->kalvex, gSetup->environment);
        }
        if (!kalvex.error.empty() || !bare.error.empty()) {
            state.SkipWithError((kalvex.error + " " + bare.error).c_str());
            break;
        }
        state.SetIterationTime(kalvex.wallMs / 1e3);
        state.counters["kalvex_ms"] = kalvex.wallMs;
        state.counters["bare_ms"] = bare.wallMs;
        state.counters["time_ratio"] = kalvex.wallMs / bare.wallMs;
        state.counters["kalvex_cpu_ms"] = kalvex.cpuMs;
        state.counters["bare_cpu_ms"] = bare.cpuMs;
        state.counters["cpu_ratio"] = kalvex.cpuMs / bare.cpuMs;
        state.counters["kalvex_MiB"] = kalvex.peakMiB;
        state.counters["bare_MiB"] = bare.peakMiB;
        state.counters["memory_ratio"] = kalvex.peakMiB / bare.peakMiB;
    }
}

// The value a flag gives ("--name=value"), removed from the arguments; `fallback` without it.
std::string TakeFlag(int& argc, char** argv, const std::string& name, const std::string& fallback) {
    std::string value = fallback;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--" + name) value = "1";
        else if (arg.rfind("--" + name + "=", 0) == 0) value = arg.substr(name.size() + 3);
        else argv[kept++] = argv[i];
    }
    argc = kept;
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string display = TakeFlag(argc, argv, "display", "offscreen");
    const int pairs = std::max(1, std::atoi(TakeFlag(argc, argv, "pairs", "8").c_str()));
    const bool splash = TakeFlag(argc, argv, "no-splash", "0") != "1";
    const std::string program = TakeFlag(argc, argv, "program", KALVEX_PROGRAM);
    const std::string settingsIn = TakeFlag(argc, argv, "settings-in", "/tmp");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    if (display != "xvfb" && display != "offscreen") {
        std::fprintf(stderr, "kalvex_startup_bench: --display is xvfb or offscreen\n");
        return 2;
    }

    // The program's settings in a folder of the run's own; nothing of the user's is read or written.
    std::string pattern = settingsIn + "/kalvex_startup_XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::fprintf(stderr, "kalvex_startup_bench: cannot make a folder in %s\n", settingsIn.c_str());
        return 1;
    }
    const std::string folder = pattern;
    Setup setup;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const auto dropped = {"QT_", "DISPLAY=", "WAYLAND_DISPLAY=", "XDG_CONFIG_HOME="};
        if (std::none_of(dropped.begin(), dropped.end(),
                         [&text](const char* name) { return text.rfind(name, 0) == 0; }))
            setup.environment.push_back(text);
    }
    setup.environment.push_back(std::string("XDG_CONFIG_HOME=") + folder);
    Xvfb xvfb;
    if (display == "xvfb") {
        if (!xvfb.Start(setup.environment)) {
            std::fprintf(stderr, "kalvex_startup_bench: cannot start Xvfb\n");
            return 1;
        }
        setup.environment.push_back("QT_QPA_PLATFORM=xcb");
        setup.environment.push_back("DISPLAY=" + xvfb.display());
    } else {
        setup.environment.push_back("QT_QPA_PLATFORM=offscreen");
    }
    setup.kalvex = {program, "--first-frame"};
    if (!splash) setup.kalvex.push_back("--no-splash");
    setup.bare = {KALVEX_BARE_WINDOW, "--first-frame"};
    gSetup = &setup;

    // One pair not counted: it writes the fresh settings and brings the files into the page cache.
    const StartUp warmKalvex = Measure(setup.kalvex, setup.environment);
    const StartUp warmBare = Measure(setup.bare, setup.environment);
    if (!warmKalvex.error.empty() || !warmBare.error.empty()) {
        std::fprintf(stderr, "kalvex_startup_bench: %s%s\n", warmKalvex.error.c_str(), warmBare.error.c_str());
        return 1;
    }

    benchmark::AddCustomContext("program", program);
    benchmark::AddCustomContext("display", display == "xvfb" ? "Xvfb " + xvfb.display() : "offscreen");
    benchmark::AddCustomContext("splash", splash ? "shown" : "not shown");
    benchmark::AddCustomContext("settings in", folder);
    benchmark::AddCustomContext("load average at start", LoadAverage());
    benchmark::RegisterBenchmark("StartUpBesideBareWindow", StartUpBesideBareWindow)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(pairs)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("load average at end: %s\n", LoadAverage().c_str());
    std::filesystem::remove_all(folder);
    return 0;
}
