/*
 * Creates a private temporary folder for a test run, copies helper programs into it and reads back
 * the logs found there. starts parses recorder.log as one tab-separated, backslash-escaped line
 * per start, after waiting for every launched child; startupNotes reads a folder's startup.log as
 * pid, moment and program per line. The destructor kills slow starters still running from this
 * folder, waits for children and removes the whole tree.
 */
#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "gui/platform/ProcessLauncher.h"
#include "gui/testing/Driver.h"

namespace gui::testing {
namespace {

// Started programs normally end within moments; the bound only keeps a
// hanging one from stopping the test run, so it allows a busy machine.
constexpr auto kChildrenTimeout = std::chrono::seconds(120);

// Tabs split fields; a backslash escapes the next character, with t, n and r turned into tab,
// newline and return and any other character kept as is: the characters a, backslash, t, b, tab, c
// give "a<tab>b" and "c". An empty line gives one empty field, and a lone trailing backslash
// stays.
std::vector<std::string> splitEscaped(const std::string& line)
{
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            fields.emplace_back();
        } else if (c == '\\' && i + 1 < line.size()) {
            const char e = line[++i];
            fields.back() += e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : e;
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

void placeProgram(const std::filesystem::path& source, const std::filesystem::path& target)
{
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
    // Owner permissions are added so the copy can run even when the source lacked them.
    std::filesystem::permissions(target, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
}

std::filesystem::path below(const std::filesystem::path& root, std::string_view relativeName)
{
    // Going through u8string makes the name read as UTF-8 rather than in the native narrow
    // encoding.
    return root / std::filesystem::path(std::u8string(relativeName.begin(), relativeName.end()));
}

} // namespace

RunDirectory::RunDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "launcher-run-XXXXXX").string();
    // mkdtemp replaces XXXXXX in the buffer itself, hence pattern.data().
    if (!::mkdtemp(pattern.data()))
        throw DriverError("cannot create a temporary run directory");
    // canonical resolves links in the temporary folder's path, so the prefix test against
    // /proc/<pid>/exe in endSlowStarters compares resolved paths.
    path_ = std::filesystem::canonical(pattern);
    // recorder.log exists, empty, from the start.
    std::ofstream(path_ / "recorder.log").flush();
}

RunDirectory::~RunDirectory()
{
    // Slow starters are killed first so the wait for children is not held up by them; removal
    // errors are ignored so the destructor does not throw.
    endSlowStarters();
    platform::waitForLaunchedChildren(kChildrenTimeout);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

const std::filesystem::path& RunDirectory::path() const { return path_; }

void RunDirectory::placeRecorder(std::string_view relativeName)
{
    placeProgram(LAUNCHER_RECORDER_PATH, below(path_, relativeName));
}

void RunDirectory::placeSlowStarter(std::string_view relativeName)
{
    placeProgram(LAUNCHER_SLOW_STARTER_PATH, below(path_, relativeName));
}

std::vector<RunDirectory::StartupNote> RunDirectory::startupNotes(const std::filesystem::path& folder) const
{
    std::vector<StartupNote> notes;
    // A missing log yields no notes.
    std::ifstream log(path_ / folder / "startup.log", std::ios::binary);
    std::string line;
    while (std::getline(log, line)) {
        std::istringstream fields(line);
        StartupNote note;
        // Each line is "pid moment program"; ignore(1) skips the single separator, so the program
        // keeps inner spaces: "4321 17 /tmp/x/a b" gives pid 4321, moment 17 and program "/tmp/x/a
        // b".
        fields >> note.pid >> note.moment;
        fields.ignore(1);
        std::getline(fields, note.program);
        notes.push_back(std::move(note));
    }
    return notes;
}

void RunDirectory::endSlowStarters() const
{
    std::error_code ec;
    // The error_code overloads are used, so a walk failure ends the loop quietly instead of
    // throwing.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().filename() != "startup.log")
            continue;
        // The folder is made relative again because startupNotes joins it under path_.
        for (const StartupNote& note : startupNotes(it->path().parent_path().lexically_relative(path_))) {
            // Only a copy placed here: a pid noted long ago may name another program by now.
            std::error_code gone;
            const auto program = std::filesystem::read_symlink("/proc/" + std::to_string(note.pid) + "/exe", gone);
            // The trailing '/' keeps a sibling folder whose name merely starts with this one's
            // from matching.
            if (!gone && program.string().starts_with(path_.string() + '/'))
                ::kill(note.pid, SIGKILL);
        }
    }
}

std::vector<RunDirectory::Start> RunDirectory::starts() const
{
    // A log read before every start has written would miss lines.
    if (!platform::waitForLaunchedChildren(kChildrenTimeout))
        throw DriverError("started programs were still running after 120 s: their starts are not all recorded");
    std::vector<Start> result;
    std::ifstream log(path_ / "recorder.log", std::ios::binary);
    std::string line;
    while (std::getline(log, line)) {
        auto fields = splitEscaped(line);
        // Lines with fewer than two fields are skipped; fields from the third on become the
        // arguments.
        if (fields.size() < 2)
            continue;
        Start start;
        start.program = std::move(fields[0]);
        start.cwd = std::move(fields[1]);
        start.args.assign(std::make_move_iterator(fields.begin() + 2), std::make_move_iterator(fields.end()));
        result.push_back(std::move(start));
    }
    return result;
}

} // namespace gui::testing
