// Start-up time of each program, warm: from starting the process to its
// first window painted, on Qt's offscreen platform and on a real X server
// (the one in DISPLAY, else a virtual one when Xvfb is installed), with the
// phases that make it up. Each program runs as a startup probe (the program
// as built, with marks; see StartupProbe.cpp). On X the shipped program is
// also timed from outside: process start to its first window mapped.
//
//   startup_bench [runs]     (default 20, after 3 warm-up starts)
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "startup_programs.h"  // kPrograms: name, probe, shipped program

extern "C" char** environ;

namespace {

constexpr int kWarmUp = 3;
constexpr double kGoalMs = 100.0;

long long now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

double ms(long long ns) { return static_cast<double>(ns) / 1e6; }

// The phases, in order, from the probe's marks.
struct Phases {
    double load = 0;       // exec, dynamic loading, static initialisation
    double catalogue = 0;  // the program's windows and handlers built
    double qt = 0;         // QApplication: platform plugin, display connection
    double window = 0;     // start window built and shown (controls, pictures, music)
    double paint = 0;      // first paint (and, on X, the map and expose round trip)
    double total = 0;
    double cpu = 0;        // processor time of the process up to the first paint
    double faults = 0;     // its page faults
    double decode = 0;     // of which: the start window's pictures decoded (measured apart)
};

constexpr std::array kPhaseNames = {"load", "catalogue", "Qt init", "window", "paint"};

std::vector<std::string> environmentWith(const std::vector<std::string>& settings)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string key = entry.substr(0, entry.find('='));
        if (std::none_of(settings.begin(), settings.end(),
                         [&](const std::string& s) { return s.substr(0, s.find('=')) == key; }))
            env.push_back(entry);
    }
    env.insert(env.end(), settings.begin(), settings.end());
    return env;
}

std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> p;
    for (std::string& s : strings)
        p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

// Starts <program> with the settings; its stdout goes to outFd (or /dev/null).
pid_t start(const std::string& program, const std::vector<std::string>& settings, int outFd, long long& started)
{
    std::vector<std::string> argvStrings{program};
    std::vector<std::string> env = environmentWith(settings);
    auto argv = pointers(argvStrings);
    auto envp = pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    started = now();
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        std::fprintf(stderr, "startup_bench: cannot start %s: %s\n", program.c_str(), std::strerror(rc));
        std::exit(1);
    }
    return pid;
}

std::optional<Phases> runProbe(const std::string& probe, const std::vector<std::string>& settings)
{
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    long long started = 0;
    const pid_t pid = start(probe, settings, fds[1], started);
    close(fds[1]);
    std::string line;
    char buffer[512];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        line.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long main = 0, catalogue = 0, qt = 0, shown = 0, painted = 0, cpu = 0, faults = 0, decode = 0;
    if (std::sscanf(line.c_str(),
                    "main %lld catalogue %lld qt %lld shown %lld painted %lld cpu %lld faults %lld decode %lld", &main,
                    &catalogue, &qt, &shown, &painted, &cpu, &faults, &decode) != 8)
        return std::nullopt;
    Phases p;
    p.load = ms(main - started);
    p.catalogue = ms(catalogue - main);
    p.qt = ms(qt - catalogue);
    p.window = ms(shown - qt);
    p.paint = ms(painted - shown);
    p.total = ms(painted - started);
    p.cpu = ms(cpu);
    p.faults = static_cast<double>(faults);
    p.decode = ms(decode);
    return p;
}

// The shipped program seen from outside: process start to its first
// top-level window mapped (as a user sees it appear).
std::optional<double> timeMapped(xcb_connection_t* x, const std::string& program,
                                 const std::vector<std::string>& settings)
{
    // Events of earlier starts are not this one's: a round trip brings them
    // all in, and they are dropped.
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    while (xcb_generic_event_t* stale = xcb_poll_for_event(x))
        free(stale);
    long long started = 0;
    const pid_t pid = start(program, settings, -1, started);
    std::optional<double> mapped;
    const long long deadline = started + 10'000'000'000LL;
    while (!mapped && now() < deadline) {
        pollfd pfd{xcb_get_file_descriptor(x), POLLIN, 0};
        poll(&pfd, 1, 100);
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && !mapped)
                mapped = ms(now() - started);
            free(event);
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return mapped;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Display {
    std::string name;
    pid_t server = 0;  // a virtual display of our own, ended at the end
};

constexpr const char* kXvfbLog = "/tmp/startup_bench_xvfb.log";

// The X display to measure on: DISPLAY, else a virtual one.
std::optional<Display> openDisplay()
{
    if (const char* display = std::getenv("DISPLAY"); display && *display)
        return Display{display, 0};
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    std::vector<std::string> argvStrings{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                                         "-nolisten", "tcp", "-noreset"};
    auto argv = pointers(argvStrings);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, kXvfbLog, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return std::nullopt;
    }
    char number[32] = {};
    const ssize_t n = read(fds[0], number, sizeof number - 1);
    close(fds[0]);
    if (n <= 0) {
        std::fprintf(stderr, "startup_bench: the virtual display did not start (see %s)\n", kXvfbLog);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return std::nullopt;
    }
    return Display{":" + std::string(number, static_cast<std::size_t>(n - (number[n - 1] == '\n'))), pid};
}

// What one page fault costs here: fresh memory touched page by page. On a
// virtual machine with nested paging it can be a hundred times a bare
// machine's, and a program's start is thousands of them.
double pageFaultMicroseconds()
{
    constexpr std::size_t kPages = 4096;
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* memory = mmap(nullptr, kPages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return 0;
    const long long start = now();
    for (std::size_t i = 0; i < kPages; ++i)
        static_cast<volatile char*>(memory)[i * page] = 1;
    const long long elapsed = now() - start;
    munmap(memory, kPages * page);
    return static_cast<double>(elapsed) / 1e3 / kPages;
}

// Whether every program met the goal, by its median and by its best start.
struct Goal {
    bool median = true;
    bool best = true;
};

std::string loadAverage()
{
    std::string text;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        char buffer[64] = {};
        if (std::fgets(buffer, sizeof buffer, f))
            text = std::string(buffer).substr(0, std::string(buffer).find(' '));
        std::fclose(f);
    }
    return text.empty() ? "?" : text;
}

void printRow(const char* program, const char* platform, const std::vector<Phases>& runs,
              std::optional<double> mapped, Goal& goal)
{
    const auto column = [&](double Phases::*field) {
        std::vector<double> v;
        for (const Phases& p : runs)
            v.push_back(p.*field);
        return median(v);
    };
    const std::array phases = {column(&Phases::load), column(&Phases::catalogue), column(&Phases::qt),
                               column(&Phases::window), column(&Phases::paint)};
    const double total = column(&Phases::total);
    double best = runs.empty() ? 0 : runs.front().total;
    double worst = 0;
    for (const Phases& p : runs) {
        best = std::min(best, p.total);
        worst = std::max(worst, p.total);
    }
    const auto dominant = std::max_element(phases.begin(), phases.end()) - phases.begin();
    goal.median = goal.median && total < kGoalMs;
    goal.best = goal.best && best < kGoalMs;
    std::printf("%-11s %-9s %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f | %7.1f %7.1f %7.1f %7.1f %7.0f  %-9s %7s\n",
                program, platform, phases[0], phases[1], phases[2], phases[3], phases[4], column(&Phases::decode),
                total, best, worst, column(&Phases::cpu), column(&Phases::faults),
                kPhaseNames[static_cast<std::size_t>(dominant)],
                mapped ? (std::to_string(static_cast<int>(*mapped + 0.5))).c_str() : "-");
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    // A private runtime folder, as the package runner gives the programs.
    std::vector<std::string> common;
    std::filesystem::path runtime;
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        char dir[] = "/tmp/startup-bench-XXXXXX";
        if (mkdtemp(dir))
            runtime = dir;
        common.push_back("XDG_RUNTIME_DIR=" + runtime.string());
    }

    std::optional<Display> display = openDisplay();
    xcb_connection_t* x = nullptr;
    if (display) {
        x = xcb_connect(display->name.c_str(), nullptr);
        if (xcb_connection_has_error(x)) {
            xcb_disconnect(x);
            x = nullptr;
        } else {
            // Map events of every top-level window.
            const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
            const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
            xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(x);
        }
    }

    if (!x)
        std::printf("No X server (DISPLAY unset and no virtual display started): offscreen only.\n");
    std::printf("Start-up, warm, median of %d starts (ms); phases: load = exec and dynamic loading,\n"
                "catalogue = the program's windows built, Qt init = QApplication, window = start window\n"
                "built and shown (controls, pictures, music), paint = first paint%s.\n"
                "decode = the start window's pictures decoded (part of window); cpu = processor time of\n"
                "the process up to its first paint (the wall time on an idle machine), faults = its page\n"
                "faults; mapped = the shipped program seen from outside, process start to its window\n"
                "mapped (median). A page fault costs %.1f us on this machine.\n\n",
                runs, x ? " (on X: with the map and expose round trip)" : "", pageFaultMicroseconds());
    std::printf("%-11s %-9s %7s %7s %7s %7s %7s %7s | %7s %7s %7s %7s %7s  %-9s %7s\n", "program", "platform",
                "load", "catalog", "Qt init", "window", "paint", "decode", "total", "min", "max", "cpu", "faults",
                "dominant", "mapped");
    Goal goal;
    for (const StartupProgram& program : kPrograms) {
        struct Platform {
            const char* name;
            std::vector<std::string> settings;
        };
        std::vector<Platform> platforms = {{"offscreen", {"QT_QPA_PLATFORM=offscreen"}}};
        if (x)
            platforms.push_back({"X (xcb)", {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display->name}});
        for (Platform& platform : platforms) {
            platform.settings.insert(platform.settings.end(), common.begin(), common.end());
            std::vector<Phases> measured;
            for (int i = 0; i < kWarmUp + runs; ++i) {
                const std::optional<Phases> p = runProbe(program.probe, platform.settings);
                if (!p) {
                    std::fprintf(stderr, "startup_bench: %s showed no painted window on %s\n", program.name,
                                 platform.name);
                    return 1;
                }
                if (i >= kWarmUp)
                    measured.push_back(*p);
            }
            std::optional<double> mapped;
            if (x && std::string(platform.name) != "offscreen") {
                std::vector<double> times;
                for (int i = 0; i < kWarmUp + runs; ++i) {
                    if (const auto t = timeMapped(x, program.shipped, platform.settings); t && i >= kWarmUp)
                        times.push_back(*t);
                }
                if (!times.empty())
                    mapped = median(times);
            }
            printRow(program.name, platform.name, measured, mapped, goal);
        }
    }
    std::printf("\nEvery program's first window painted within %.0f ms: median %s, best start %s "
                "(load average %s on %ld processors at the end)\n",
                kGoalMs, goal.median ? "yes" : "NO", goal.best ? "yes" : "NO", loadAverage().c_str(),
                sysconf(_SC_NPROCESSORS_ONLN));

    if (x)
        xcb_disconnect(x);
    if (display && display->server) {
        kill(display->server, SIGTERM);
        waitpid(display->server, nullptr, 0);
    }
    if (!runtime.empty())
        std::filesystem::remove_all(runtime);
    return 0;
}
