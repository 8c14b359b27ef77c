#include <cstdlib>
#include <fstream>

#include "gui/platform/ProcessLauncher.h"
#include "gui/testing/Driver.h"

namespace gui::testing {
namespace {

// Started programs normally end within moments; the bound only keeps a
// hanging one from stopping the test run, so it allows a busy machine.
constexpr auto kChildrenTimeout = std::chrono::seconds(120);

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

} // namespace

RunDirectory::RunDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "launcher-run-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw DriverError("cannot create a temporary run directory");
    path_ = std::filesystem::canonical(pattern);
    std::ofstream(path_ / "recorder.log").flush();
}

RunDirectory::~RunDirectory()
{
    platform::waitForLaunchedChildren(kChildrenTimeout);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

const std::filesystem::path& RunDirectory::path() const { return path_; }

void RunDirectory::placeRecorder(std::string_view relativeName)
{
    const std::filesystem::path target = path_ / std::filesystem::path(std::u8string(relativeName.begin(), relativeName.end()));
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(LAUNCHER_RECORDER_PATH, target, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::permissions(target, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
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
