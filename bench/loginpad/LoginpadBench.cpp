// loginpad's costs:
// - IdleLoginWindow: the program itself, started as users start it (its own
//   folder, an account in the file), left alone with its login window for
//   ten seconds; the counter is the processor time it used, in percent of
//   one core. Its timer ticks every 10 ms (the shortest period the runtime
//   allows) and looks at the account file each time.
// - TimerTick: what each tick costs the login window's timer: the look at
//   the account file when it has not changed, and, for comparison, reading
//   it in full as every tick did before.
// - LargeAccountFile: one reading of an account file that changed, when
//   the file is 20 MB of empty lines (the account at its end), one endless
//   line of 20 MB, or a link to /dev/zero; the counter is how far the
//   process's peak resident memory rose meanwhile.
// - Registration: a new stored password form and the write of the account.
// - LogInCheck: a typed password against a stored form.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "gui/platform/IniFile.h"
#include "gui/platform/LocalPath.h"
#include "launch/loginpad/account/AccountFile.h"
#include "launch/loginpad/account/PasswordForm.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A folder laid out like the product folder: the program and its account folder.
struct ProductFolder {
    ProductFolder()
    {
        char pattern[] = "/tmp/loginpad-bench-XXXXXX";
        path = ::mkdtemp(pattern);
        fs::create_directory(path / "Orv_zandline");
        account = (path / "Orv_zandline" / "Orv_Data.dll").string();
    }
    ~ProductFolder() { fs::remove_all(path); }
    fs::path path;
    std::string account;
};

// utime + stime of a process, in clock ticks.
long cpuTicks(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), {});
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stol(field);
        if (i == 15)
            stime = std::stol(field);
    }
    return utime + stime;
}

void IdleLoginWindow(benchmark::State& state)
{
    ProductFolder folder;
    const std::string program = (folder.path / "loginpad.exe").string();
    fs::copy_file(LOGINPAD_PROGRAM, program);
    loginpad::account::storeAccount(folder.account, {"1", loginpad::account::storedPasswordForm("pw", 1000)});
    if (!std::getenv("DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    double percent = 0;
    for (auto _ : state) {
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        pid_t child = 0;
        if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("loginpad could not be started");
            return;
        }
        // Start-up, the first paint and the re-reads of a file written just
        // now (its time is too recent to trust) are not idle.
        std::this_thread::sleep_for(3s);
        const long before = cpuTicks(child);
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(10s);
        const long ticks = cpuTicks(child) - before;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        percent = 100.0 * static_cast<double>(ticks) / static_cast<double>(::sysconf(_SC_CLK_TCK)) / seconds;
        ::kill(child, SIGTERM);
        ::waitpid(child, nullptr, 0);
    }
    state.counters["cpu_percent_of_one_core"] = percent;
}
BENCHMARK(IdleLoginWindow)->Iterations(1)->Unit(benchmark::kSecond);

// Only the run directory and the profile reads are real; nothing else is
// called by the account reader.
class FileOperations final : public gui::Operations {
public:
    explicit FileOperations(std::string runDirectory) : runDirectory_(std::move(runDirectory)) {}
    std::string GetRunDirectory() const override { return runDirectory_; }
    std::string ReadIniItem(std::string_view path, std::string_view section, std::string_view key,
                            std::string_view defaultValue) override
    {
        return gui::platform::readIniItem(gui::platform::localPath(path, runDirectory_), section, key, defaultValue);
    }

    bool LoadWindow(gui::WindowRef, std::optional<gui::WindowRef>, bool) override { return false; }
    void UnloadWindow(gui::WindowRef, bool) override {}
    void UnloadWindow(gui::ControlRef) override {}
    bool RunProgram(std::string_view, bool, int) override { return false; }
    void SleepMs(int) override {}
    void DelayMs(int) override {}
    void StopSound() override {}
    int RandomBetween(int, int) override { return 0; }
    int ShowMessageBox(const gui::Value&, int, std::string_view) override { return 0; }
    bool WriteIniItem(std::string_view, std::string_view, std::optional<std::string_view>,
                      std::optional<std::string_view>) override
    {
        return false;
    }
    void OpenWebAddress(std::string_view) override {}
    gui::Value ReadProperty(gui::WindowRef, int) override { return 0; }
    gui::Value ReadProperty(gui::ControlRef, int) override { return 0; }
    void WriteProperty(gui::WindowRef, int, const gui::Value&) override {}
    void WriteProperty(gui::ControlRef, int, const gui::Value&) override {}
    void EndProgram(int) override {}
    int ScreenWidth() const override { return 0; }
    int ScreenHeight() const override { return 0; }
    int GetWindowHandle(gui::WindowRef) override { return 0; }
    int GetWindowHandle(gui::ControlRef) override { return 0; }
    int SendWindowMessage(gui::WindowRef, int, int, int) override { return 0; }
    int GetWindowLongA(int, int) override { return 0; }
    int SetWindowLongA(int, int, int) override { return 0; }
    int SetLayeredWindowAttributes(int, std::uint32_t, int, int) override { return 0; }

private:
    std::string runDirectory_;
};

void TimerTick(benchmark::State& state)
{
    ProductFolder folder;
    loginpad::account::storeAccount(folder.account, {"1", loginpad::account::storedPasswordForm("pw", 1000)});
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(folder.account, old);
    std::this_thread::sleep_for(2100ms);  // the file's change time lies safely behind
    FileOperations ops(folder.path.string());
    loginpad::account::AccountReader reader;
    const bool uncached = state.range(0) != 0;
    for (auto _ : state) {
        if (uncached)
            reader = {};
        benchmark::DoNotOptimize(reader.read(ops));
    }
    state.SetLabel(uncached ? "reading the file every tick" : "file unchanged");
}
BENCHMARK(TimerTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

std::size_t peakResidentKiB()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.starts_with("VmHWM:"))
            return std::stoul(line.substr(6));
    return 0;
}

void LargeAccountFile(benchmark::State& state)
{
    ProductFolder folder;
    constexpr std::size_t k20MB = 20u << 20;
    const auto repeat = [&](const std::string& head, const std::string& piece, const std::string& tail) {
        std::ofstream out(folder.account, std::ios::binary);
        out << head;
        std::string chunk;
        while (chunk.size() < 64 * 1024)
            chunk += piece;
        for (std::size_t written = 0; written < k20MB; written += chunk.size())
            out << chunk;
        out << tail;
    };
    switch (state.range(0)) {
    case 0: repeat("", "\n", "[yh]\r\nzh=1\r\nmm=pw\r\n"); state.SetLabel("20 MB of empty lines"); break;
    case 1: repeat("[yh]\r\nzh=", "1", ""); state.SetLabel("one line of 20 MB"); break;
    case 3: repeat("", "\r", "[yh]\rzh=1\rmm=pw\r"); state.SetLabel("20 MB of lone CRs"); break;
    default: fs::create_symlink("/dev/zero", folder.account); state.SetLabel("link to /dev/zero"); break;
    }
    FileOperations ops(folder.path.string());
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak mark starts again from here
    const std::size_t before = peakResidentKiB();
    for (auto _ : state) {
        loginpad::account::AccountReader reader;  // as after a change of the file
        benchmark::DoNotOptimize(reader.read(ops));
    }
    state.counters["peak_growth_KiB"] = static_cast<double>(peakResidentKiB() - before);
}
BENCHMARK(LargeAccountFile)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void Registration(benchmark::State& state)
{
    ProductFolder folder;
    for (auto _ : state) {
        const std::string form = loginpad::account::storedPasswordForm("口令-pw");
        benchmark::DoNotOptimize(loginpad::account::storeAccount(folder.account, {"1", form}));
    }
}
BENCHMARK(Registration)->Unit(benchmark::kMillisecond);

void LogInCheck(benchmark::State& state)
{
    const std::string form = loginpad::account::storedPasswordForm("口令-pw");
    for (auto _ : state)
        benchmark::DoNotOptimize(loginpad::account::passwordMatches("口令-pw", form));
}
BENCHMARK(LogInCheck)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
