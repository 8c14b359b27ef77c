// Saves of one profile file by several processes: each save locks the file,
// they take turns, and a lock that another process keeps is waited for a
// bounded time only.
#include "gui/platform/IniFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "FileContent.h"
#include "UsersAsRoot.h"
#include "gui/platform/FileDescriptor.h"
#include "gui/testing/Driver.h"

namespace gui::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using gui::testing::becomeUser;
using gui::testing::contentOf;
using gui::testing::inChild;
using gui::testing::put;
using gui::testing::waitForChild;
using gui::testing::User;
using gui::testing::kFileGroup;
using gui::testing::kOwner;
using gui::testing::kFileGroupMember;
using gui::testing::kOutsider;

ino_t inodeOf(const fs::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Whether the process's file descriptors include the file of that inode.
bool hasOpen(const fs::path& process, ino_t inode)
{
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(process / "fd", error)) {
        struct stat info {};
        if (::stat(entry.path().c_str(), &info) == 0 && info.st_ino == inode)
            return true;
    }
    return false;
}

// The process's state: 'S' where it sleeps, 'Z' once it has ended, and
// also 'Z' where it is gone.
char stateOf(const fs::path& process)
{
    std::ifstream in(process / "stat");
    std::string line;
    std::getline(in, line);
    const std::size_t close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() ? 'Z' : line[close + 2];
}

// Whether process pid waits for the lock of the file of that inode: it has
// the file open and sleeps, which a save does only between two tries for
// the lock. False as soon as the process has ended; a wait of a minute
// without either fails the test.
bool waitsForLock(pid_t pid, ino_t inode)
{
    const fs::path process = "/proc/" + std::to_string(pid);
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < deadline) {
        const char state = stateOf(process);
        if (state == 'S' && hasOpen(process, inode))
            return true;
        if (state == 'Z')
            return false;
        std::this_thread::sleep_for(1ms);
    }
    ADD_FAILURE() << "the saving process neither waited for the lock nor ended within a minute";
    return false;
}

class IniFileLockTest : public ::testing::Test {
protected:
    fs::path file(const std::string& name = "a.ini") const { return dir_.path() / name; }

    gui::testing::RunDirectory dir_;
};

// Saves of one file take turns: a save waits while another holds the
// file's lock, then reads what that one wrote, so both changes are kept.
// So where the file is renamed and where it is rewritten in place.
class SavesTakeTurns : public IniFileLockTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SavesTakeTurns, ASaveWaitsForTheOtherAndKeepsItsChange)
{
    put(file(), "[a]\r\nk=old\r\n");
    if (GetParam())
        fs::create_hard_link(file(), file("b.ini"));
    FileDescriptor other(::open(file().c_str(), O_RDWR | O_CLOEXEC));
    ASSERT_TRUE(other);
    ASSERT_EQ(::flock(other.get(), LOCK_EX), 0);

    const pid_t saver = ::fork();
    if (saver == 0)
        ::_exit(writeIniItem(file().string(), "a", "k", "new") ? 0 : 1);
    ASSERT_GT(saver, 0);
    const bool waited = waitsForLock(saver, inodeOf(file()));
    EXPECT_TRUE(waited) << "the save did not wait for the lock";
    if (waited) {
        EXPECT_EQ(contentOf(file()), "[a]\r\nk=old\r\n");
        const std::string theirs = "[a]\r\nk=old\r\nj=theirs\r\n";
        EXPECT_EQ(::pwrite(other.get(), theirs.data(), theirs.size(), 0), static_cast<ssize_t>(theirs.size()));
    }
    // Unlocked, not only closed: the saver shares the descriptor since the fork.
    EXPECT_EQ(::flock(other.get(), LOCK_UN), 0);
    EXPECT_EQ(waitForChild(saver, "saving"), 0);
    if (waited) {
        EXPECT_EQ(contentOf(file()), "[a]\r\nk=new\r\nj=theirs\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SavesTakeTurns, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "SecondName" : "OneName"; });

// --- Other users -----------------------------------------------------------------

// The file's owner, here in its group too, so that a new file of his may
// get it and be renamed over the name.
const User kOwnerInGroup{kOwner.uid, {kFileGroup}};

// One byte through a pipe, within a minute; false, naming step, without one.
bool readByte(int fd, char& byte, const std::string& step)
{
    pollfd ready{fd, POLLIN, 0};
    int polled = 0;
    while ((polled = ::poll(&ready, 1, 60'000)) < 0 && errno == EINTR) {
    }
    if (polled == 0) {
        ADD_FAILURE() << step << ": nothing within a minute";
        return false;
    }
    return ::read(fd, &byte, 1) == 1;
}

struct Pipe {
    Pipe()
    {
        std::array<int, 2> ends{};
        if (::pipe2(ends.data(), O_CLOEXEC) == 0) {
            in = FileDescriptor(ends[0]);
            out = FileDescriptor(ends[1]);
        }
    }
    FileDescriptor in;
    FileDescriptor out;
};

// Told to a UserProcess when it is to end. (Closing the pipe would not do:
// another child started since holds its end too.)
constexpr char kEnd = 0x7F;

// A child process that became user and runs step(told, tell) with the
// reading end of one pipe and the writing end of another, whose other ends
// the test keeps. Its exit status is what step returns, 100 where it could
// not become the user.
class UserProcess {
public:
    template <typename Step>
    UserProcess(const User& user, Step step)
    {
        pid_ = ::fork();
        if (pid_ == 0) {
            toTest_.in.reset();
            toChild_.out.reset();
            ::_exit(becomeUser(user.uid, user.uid, user.groups) ? step(toChild_.in.get(), toTest_.out.get()) : 100);
        }
        toTest_.out.reset();
        toChild_.in.reset();
    }
    UserProcess(const UserProcess&) = delete;
    UserProcess& operator=(const UserProcess&) = delete;
    ~UserProcess() { end("ending"); }

    bool started() const { return pid_ > 0; }
    bool tell(char byte) { return ::write(toChild_.out.get(), &byte, 1) == 1; }
    bool hear(char& byte, const std::string& step) { return readByte(toTest_.in.get(), byte, step); }
    // Tells it to end, and gives its exit status.
    int end(const char* step)
    {
        if (pid_ > 0)
            tell(kEnd);
        const pid_t pid = std::exchange(pid_, -1);
        return pid > 0 ? waitForChild(pid, step) : -1;
    }

private:
    Pipe toChild_;
    Pipe toTest_;
    pid_t pid_ = -1;
};

class IniFileUsersAsRoot : public gui::testing::SharedFolderAsRoot {
protected:
    void SetUp() override
    {
        SharedFolderAsRoot::SetUp();
        if (IsSkipped())
            return;
        ASSERT_EQ(::chown(folder_.c_str(), kOwner.uid, kFileGroup), 0);
        ASSERT_EQ(::chmod(folder_.c_str(), 0775), 0);
    }

    fs::path makeFile(const std::string& name, mode_t mode, const std::string& content = "[a]\r\nk=old\r\n")
    {
        const fs::path path = folder_ / name;
        put(path, content);
        EXPECT_EQ(::chown(path.c_str(), kOwner.uid, kFileGroup), 0);
        EXPECT_EQ(::chmod(path.c_str(), mode), 0);
        return path;
    }

    static int saveAs(const User& user, const fs::path& path, const char* value, const char* step)
    {
        return inChild(step, [&] {
            if (!becomeUser(user.uid, user.uid, user.groups))
                return 100;
            return writeIniItem(path.string(), "a", "k", value) ? 0 : 1;
        });
    }
};

// Anybody who may read the owner's file may lock it and keep the lock: the
// owner's save then fails after its bounded wait instead of waiting for
// as long, writes nothing and leaves no copy; once the lock is gone, the
// next save works.
TEST_F(IniFileUsersAsRoot, ALockAnotherUserKeepsFailsTheSaveAfterTheWaitAndNothingElse)
{
    const fs::path path = makeFile("a.ini", 0644);
    const ino_t inode = inodeOf(path);
    UserProcess reader(kOutsider, [&](int told, int tell) {
        const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (!fd || ::flock(fd.get(), LOCK_SH) != 0)
            return 1;
        char byte = 'L';
        if (::write(tell, &byte, 1) != 1)
            return 2;
        return ::read(told, &byte, 1) == 1 && byte == kEnd ? 0 : 3;  // holds the lock until then
    });
    ASSERT_TRUE(reader.started());
    char locked = 0;
    ASSERT_TRUE(reader.hear(locked, "locking as another user")) << "the reader did not lock the file";

    EXPECT_EQ(saveAs(kOwnerInGroup, path, "new", "saving while another user keeps a lock"), 1);
    EXPECT_EQ(contentOf(path), "[a]\r\nk=old\r\n");
    EXPECT_EQ(inodeOf(path), inode);
    EXPECT_EQ(namesIn(folder_), (std::vector<std::string>{"a.ini"}));

    EXPECT_EQ(reader.end("releasing the lock"), 0);
    EXPECT_EQ(saveAs(kOwnerInGroup, path, "new", "saving once the lock is gone"), 0);
    EXPECT_EQ(contentOf(path), "[a]\r\nk=new\r\n");
}

// Two processes save a key each of one file at the same moment, round
// after round: every save works and keeps the other's key, whether the
// file is renamed (a save that waited finds the file it locked replaced,
// and takes its turn on the new one) or rewritten in place.
struct AtOnceCase {
    const char* name;
    User first;
    User second;
    bool secondName;  // the file has a second name: both rewrite it in place
};

void PrintTo(const AtOnceCase& c, std::ostream* out) { *out << c.name; }

class SavesAtOnce : public IniFileUsersAsRoot, public ::testing::WithParamInterface<AtOnceCase> {};

constexpr int kRounds = 100;

TEST_P(SavesAtOnce, EverySaveWorksAndKeepsTheOthersKey)
{
    const AtOnceCase& c = GetParam();
    const fs::path path = makeFile("a.ini", 0660, "[a]\r\n");
    if (c.secondName)
        fs::create_hard_link(path, folder_ / "b.ini");
    // Saves its key once for every byte it is told, and tells whether it worked.
    const auto saver = [&](const char* key) {
        return [&path, key](int told, int tell) {
            char round = 0;
            while (::read(told, &round, 1) == 1 && round != kEnd) {
                const std::string value = std::to_string(round);
                const std::array entries{IniEntry{key, value}};
                char saved = writeIniItems(path.string(), "a", entries) ? 'y' : 'n';
                if (::write(tell, &saved, 1) != 1)
                    return 1;
            }
            return 0;
        };
    };
    UserProcess first(c.first, saver("first"));
    UserProcess second(c.second, saver("second"));
    ASSERT_TRUE(first.started() && second.started());

    for (int round = 0; round < kRounds; ++round) {
        const std::string step = "round " + std::to_string(round);
        ASSERT_TRUE(first.tell(static_cast<char>(round)) && second.tell(static_cast<char>(round))) << step;
        char firstSaved = 0, secondSaved = 0;
        ASSERT_TRUE(first.hear(firstSaved, step + ", first save") && second.hear(secondSaved, step + ", second save"));
        ASSERT_EQ(firstSaved, 'y') << step;
        ASSERT_EQ(secondSaved, 'y') << step;
        const std::array<std::string_view, 2> keys{"first", "second"};
        ASSERT_EQ(readIniItems(path.string(), "a", keys),
                  (std::vector<std::string>{std::to_string(round), std::to_string(round)}))
            << step;
    }
    EXPECT_EQ(first.end("ending the first saver"), 0);
    EXPECT_EQ(second.end("ending the second saver"), 0);
    if (c.secondName) {
        EXPECT_TRUE(fs::equivalent(path, folder_ / "b.ini"));
    }
    EXPECT_EQ(namesIn(folder_).size(), c.secondName ? 2u : 1u) << "a copy was left";
}

INSTANTIATE_TEST_SUITE_P(
    Savers, SavesAtOnce,
    ::testing::Values(
        // The owner twice (two of his programs): each save renames a new file over the name.
        AtOnceCase{"OwnerTwiceRenames", kOwnerInGroup, kOwnerInGroup, false},
        // The owner renames, a member of the file's group rewrites it in place.
        AtOnceCase{"OwnerRenamesAndAMemberRewritesInPlace", kOwnerInGroup, kFileGroupMember, false},
        AtOnceCase{"SecondNameBothInPlace", kOwnerInGroup, kFileGroupMember, true}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace gui::platform
