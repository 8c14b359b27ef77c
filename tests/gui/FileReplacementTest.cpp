// Replacing a file: it is the file that was read that is replaced, and the
// new file grants what the old one granted, to whom it granted it.
#include "gui/platform/FileReplacement.h"

#include <gtest/gtest.h>

#include <acl/libacl.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <tuple>
#include <type_traits>
#include <vector>

#include "ChildProcess.h"
#include "gui/platform/IniFile.h"
#include "gui/platform/LineReader.h"
#include "gui/testing/Driver.h"

namespace gui::platform {
namespace {

namespace fs = std::filesystem;
using gui::testing::becomeUser;
using gui::testing::dropCapability;
using gui::testing::inChild;
using gui::testing::refuseSystemCalls;

std::string contentOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

bool hasTemporaryFile(const fs::path& folder)
{
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".ini-"))
            return true;
    return false;
}

// --- The file replaced is the file that was read ------------------------------------

// What somebody who may write in the file's folder puts in its place
// after the writer read it: nothing, a link to a file the writer may
// write and he may not (a file of root's elsewhere, say), or a file of
// his own.
enum class Swap { Nothing, Link, File };
enum class When { BeforeStart, BeforeCommit };

struct SwapCase {
    std::string name;
    bool fileWasRead;  // else the read found no file
    Swap swap;
    When when;
};

void PrintTo(const SwapCase& c, std::ostream* out) { *out << c.name; }

std::vector<SwapCase> swapCases()
{
    const std::vector<std::tuple<std::string, bool, Swap>> kinds{
        {"Unchanged", true, Swap::Nothing}, {"LinkOverTheFileRead", true, Swap::Link},
        {"FileOverTheFileRead", true, Swap::File}, {"StillNoFile", false, Swap::Nothing},
        {"LinkWhereNoFileWas", false, Swap::Link}, {"FileWhereNoFileWas", false, Swap::File}};
    std::vector<SwapCase> cases;
    for (const auto& [name, read, swap] : kinds) {
        cases.push_back({name + "_BeforeStart", read, swap, When::BeforeStart});
        if (swap != Swap::Nothing)
            cases.push_back({name + "_BeforeCommit", read, swap, When::BeforeCommit});
    }
    return cases;
}

class NameChanged : public ::testing::TestWithParam<SwapCase> {
protected:
    gui::testing::RunDirectory dir_;
};

// Only the unchanged name is written; in every other case nothing is
// renamed, the file the link leads to keeps its content, bits and inode,
// what was put in the name stays, and no temporary file is left.
TEST_P(NameChanged, OnlyTheFileThatWasReadIsReplaced)
{
    const SwapCase& c = GetParam();
    const fs::path own = dir_.path() / "own";
    const fs::path elsewhere = dir_.path() / "elsewhere";
    fs::create_directory(own);
    fs::create_directory(elsewhere);
    const fs::path secret = elsewhere / "secret.ini";
    put(secret, "[s]\r\nk=secret\r\n");
    ::chmod(secret.c_str(), 0600);
    const fs::path path = own / "a.ini";
    if (c.fileWasRead) {
        put(path, "[a]\r\nk=old\r\n");
        ::chmod(path.c_str(), 0666);
    }
    struct stat secretBefore {};
    ASSERT_EQ(::stat(secret.c_str(), &secretBefore), 0);

    const RegularFile read = openRegularFile(path);
    ASSERT_EQ(read.status, c.fileWasRead ? RegularFile::Status::Opened : RegularFile::Status::Missing);
    // Put in place with a rename, as an attacker would: the name is never
    // missing in between.
    const auto swapNow = [&] {
        const fs::path staged = own / "staged";
        if (c.swap == Swap::Link)
            fs::create_symlink(secret, staged);
        else
            put(staged, "[a]\r\nk=theirs\r\n");
        fs::rename(staged, path);
    };
    if (c.swap != Swap::Nothing && c.when == When::BeforeStart)
        swapNow();
    auto replacement = FileReplacement::start(path.string(), c.fileWasRead ? &read : nullptr);
    bool written = false;
    if (replacement) {
        ASSERT_TRUE(replacement->write("[a]\r\nk=new\r\n"));
        if (c.swap != Swap::Nothing && c.when == When::BeforeCommit)
            swapNow();
        written = replacement->commit();
    } else {
        ASSERT_EQ(c.when, When::BeforeStart) << "refused before anything changed";
    }
    replacement.reset();

    EXPECT_EQ(written, c.swap == Swap::Nothing);
    EXPECT_EQ(contentOf(secret), "[s]\r\nk=secret\r\n");
    struct stat secretAfter {};
    ASSERT_EQ(::stat(secret.c_str(), &secretAfter), 0);
    EXPECT_EQ(secretAfter.st_ino, secretBefore.st_ino);
    EXPECT_EQ(secretAfter.st_mode, secretBefore.st_mode);
    EXPECT_EQ(secretAfter.st_uid, secretBefore.st_uid);
    switch (c.swap) {
    case Swap::Nothing:
        EXPECT_EQ(contentOf(path), "[a]\r\nk=new\r\n");
        break;
    case Swap::Link:
        EXPECT_EQ(fs::read_symlink(path), secret);
        break;
    case Swap::File:
        EXPECT_EQ(contentOf(path), "[a]\r\nk=theirs\r\n");
        break;
    }
    EXPECT_FALSE(hasTemporaryFile(own));
    EXPECT_FALSE(hasTemporaryFile(elsewhere));
}

INSTANTIATE_TEST_SUITE_P(Swaps, NameChanged, ::testing::ValuesIn(swapCases()),
                         [](const auto& p) { return p.param.name; });

// --- Who may open the file after a write ----------------------------------------------

struct AclFree {
    void operator()(void* acl) const { ::acl_free(acl); }
};
using Acl = std::unique_ptr<std::remove_pointer_t<acl_t>, AclFree>;

struct User {
    uid_t uid;
    std::vector<gid_t> groups;  // besides his own, of the same number
};

constexpr gid_t kFileGroup = 23456;
constexpr gid_t kFolderGroup = 24680;  // a set-group-ID folder's
const User kOwner{12345, {}};
const User kNamed{34567, {}};  // named in ACLs
const User kFileGroupMember{45678, {kFileGroup}};
const User kFolderGroupMember{45679, {kFolderGroup}};
const User kOutsider{56789, {}};

// Root writes, or a user; root may have dropped the right to change the
// permissions of files that are not his (CAP_FOWNER), keeping the right
// to give them away (CAP_CHOWN). Without ACLs, the system answers as a
// file system that keeps none does.
struct Writer {
    User user;
    bool withoutFowner = false;
    bool withoutAcls = false;
};
const Writer kRoot{{0, {}}};

// Checks who may open a file after a write by a child that takes that
// user's place, and what the file grants: its ACL, its bits, its owner.
class AccessAsRoot : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "writing as other users and opening as them takes root";
        ::chmod(dir_.path().c_str(), 0711);
        folder_ = dir_.path() / "shared";
        fs::create_directory(folder_);
        ::chmod(folder_.c_str(), 0755);
    }

    // Whether the test folder's file system keeps ACLs; where it does not,
    // the ACL cases skip.
    bool takesAcls()
    {
        const fs::path probe = dir_.path() / "acl-probe";
        put(probe, "");
        const Acl acl(::acl_from_text("user::rw-,user:34567:r--,group::---,mask::r--,other::---"));
        const bool taken = acl && ::acl_set_file(probe.c_str(), ACL_TYPE_ACCESS, acl.get()) == 0;
        const int error = errno;
        fs::remove(probe);
        EXPECT_TRUE(taken || error == ENOTSUP) << "cannot set an ACL: " << std::strerror(error);
        return taken;
    }

    std::string makeFile(const std::string& name, uid_t uid, gid_t gid, mode_t mode, const char* acl = nullptr)
    {
        const fs::path path = folder_ / name;
        put(path, "[a]\r\nk=old\r\n");
        EXPECT_EQ(::chown(path.c_str(), uid, gid), 0);
        EXPECT_EQ(::chmod(path.c_str(), mode), 0);
        if (acl)
            setAcl(path, ACL_TYPE_ACCESS, acl);
        return path.string();
    }

    static void setAcl(const fs::path& path, acl_type_t type, const char* text)
    {
        const Acl acl(::acl_from_text(text));
        ASSERT_TRUE(acl) << text;
        ASSERT_EQ(::acl_set_file(path.c_str(), type, acl.get()), 0) << path << " " << text;
    }

    // The file's access ACL, entries separated by commas; the one its
    // bits make where it has none.
    static std::string aclOf(const std::string& path)
    {
        const Acl acl(::acl_get_file(path.c_str(), ACL_TYPE_ACCESS));
        if (!acl)
            return "(none)";
        const std::unique_ptr<char, AclFree> text(::acl_to_any_text(acl.get(), nullptr, ',', TEXT_NUMERIC_IDS));
        return text ? text.get() : "(none)";
    }

    static bool hasAcl(const std::string& path) { return ::acl_extended_file(path.c_str()) == 1; }

    static int writeAs(const Writer& writer, const std::string& path)
    {
        return inChild("writing", [&] {
            const User& u = writer.user;
            if (u.uid != 0 && !becomeUser(u.uid, u.uid, u.groups))
                return 100;
            if (writer.withoutFowner && !dropCapability(CAP_FOWNER))
                return 101;
            if (writer.withoutAcls && !refuseSystemCalls({{SYS_fgetxattr}, {SYS_fsetxattr}}, EOPNOTSUPP))
                return 102;
            return writeIniItem(path, "a", "k", "new") ? 0 : 1;
        });
    }

    static bool opens(const User& user, const std::string& path, int flags)
    {
        const int opened = inChild("opening", [&] {
            if (!becomeUser(user.uid, user.uid, user.groups))
                return 100;
            const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
            return fd >= 0 ? 0 : 1;
        });
        EXPECT_TRUE(opened == 0 || opened == 1) << "opening as user " << user.uid << ": child ended with " << opened;
        return opened == 0;
    }

    // Written, and now of that owner, group and bits.
    static void expectWritten(const std::string& path, uid_t uid, gid_t gid, mode_t mode)
    {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, uid) << path;
        EXPECT_EQ(info.st_gid, gid) << path;
        EXPECT_EQ(info.st_mode & 07777, mode) << path << " " << std::oct << (info.st_mode & 07777);
        EXPECT_EQ(readIniItem(path, "a", "k", ""), "new") << path;
    }

    gui::testing::RunDirectory dir_;
    fs::path folder_;
};

// A file with an ACL, written by root: it keeps exactly that ACL, and
// each user opens it as before.
struct Opening {
    User user;
    int flags;
    bool opens;
};

struct AclCase {
    const char* name;
    const char* acl;
    mode_t shownMode;  // the permission bits that ACL shows (the group's are its mask)
    std::vector<Opening> openings;
};

void PrintTo(const AclCase& c, std::ostream* out) { *out << c.name; }

class AclAsRoot : public AccessAsRoot, public ::testing::WithParamInterface<AclCase> {};

TEST_P(AclAsRoot, ReplacedFileKeepsItsAclAndWhoOpensIt)
{
    if (!takesAcls())
        GTEST_SKIP() << "the test folder's file system takes no ACLs";
    const AclCase& c = GetParam();
    const std::string path = makeFile("a.ini", kOwner.uid, kFileGroup, c.shownMode, c.acl);
    const std::string granted = aclOf(path);
    ASSERT_EQ(writeAs(kRoot, path), 0);
    expectWritten(path, kOwner.uid, kFileGroup, c.shownMode);
    EXPECT_EQ(aclOf(path), granted);
    for (const Opening& o : c.openings)
        EXPECT_EQ(opens(o.user, path, o.flags), o.opens) << "user " << o.user.uid << ", flags " << o.flags;
}

INSTANTIATE_TEST_SUITE_P(
    Files, AclAsRoot,
    ::testing::Values(
        // An account file of the owner's alone, shared with one other user:
        // that user keeps reading and writing it, and the owner's group,
        // which the bits seem to let in (the mask), gets nothing.
        AclCase{"NamedUserKeepsAccessAndTheGroupGetsNone",
                "user::rw-,user:34567:rw-,group::---,mask::rw-,other::---",
                0660,
                {{kNamed, O_RDWR, true}, {kFileGroupMember, O_RDONLY, false}, {kOutsider, O_RDONLY, false}}},
        AclCase{"DenyEntryStillDenies",
                "user::rw-,user:34567:---,group::r--,mask::r--,other::r--",
                0644,
                {{kNamed, O_RDONLY, false}, {kOutsider, O_RDONLY, true}}}),
    [](const auto& p) { return std::string(p.param.name); });

// A folder's default ACL is for files made there: a file replaced there
// keeps what it granted, and no user that the default names gets in.
TEST_F(AccessAsRoot, InAFolderWithADefaultAclAReplacedFileGetsNoneAndANewFileWhatItGives)
{
    if (!takesAcls())
        GTEST_SKIP() << "the test folder's file system takes no ACLs";
    const std::string replaced = makeFile("a.ini", kOwner.uid, kFileGroup, 0640);
    setAcl(folder_, ACL_TYPE_DEFAULT, "user::rwx,user:34567:rw-,group::r-x,mask::rwx,other::r-x");
    ASSERT_FALSE(hasAcl(replaced));
    ASSERT_EQ(writeAs(kRoot, replaced), 0);
    expectWritten(replaced, kOwner.uid, kFileGroup, 0640);
    EXPECT_FALSE(hasAcl(replaced));
    EXPECT_FALSE(opens(kNamed, replaced, O_RDONLY));
    EXPECT_TRUE(opens(kFileGroupMember, replaced, O_RDONLY));

    const std::string made = (folder_ / "new.ini").string();
    ASSERT_EQ(writeAs(kRoot, made), 0);
    EXPECT_TRUE(hasAcl(made));
    EXPECT_TRUE(opens(kNamed, made, O_RDWR));
}

// The owner writes his file, whose group he is not in, in a set-group-ID
// folder: the new file is the folder's group's, and that group gets no
// more than the old file gave everybody. So too the group entry of an ACL,
// and the group bits on a file system without ACLs.
TEST_F(AccessAsRoot, GroupThatCannotBeKeptGetsNoMoreThanEverybody)
{
    ASSERT_EQ(::chown(folder_.c_str(), 0, kFolderGroup), 0);
    ASSERT_EQ(::chmod(folder_.c_str(), 02775), 0);
    const Writer owner{{kOwner.uid, {kFolderGroup}}};
    const Writer ownerWithoutAcls{owner.user, false, true};
    for (const Writer& writer : {owner, ownerWithoutAcls}) {
        SCOPED_TRACE(writer.withoutAcls ? "without ACLs" : "with ACLs");
        const std::string plain = makeFile("a.ini", kOwner.uid, kFileGroup, 0640);
        ASSERT_EQ(writeAs(writer, plain), 0);
        expectWritten(plain, kOwner.uid, kFolderGroup, 0600);
        EXPECT_FALSE(opens(kFolderGroupMember, plain, O_RDONLY));
        EXPECT_TRUE(opens(kOwner, plain, O_RDWR));
    }

    if (!takesAcls())
        GTEST_SKIP() << "the test folder's file system takes no ACLs (files without one passed)";
    const std::string withAcl =
        makeFile("b.ini", kOwner.uid, kFileGroup, 0640, "user::rw-,user:34567:r--,group::r--,mask::r--,other::---");
    ASSERT_EQ(writeAs(owner, withAcl), 0);
    expectWritten(withAcl, kOwner.uid, kFolderGroup, 0640);
    EXPECT_EQ(aclOf(withAcl), "user::rw-,user:34567:r--,group::---,mask::r--,other::---");
    EXPECT_FALSE(opens(kFolderGroupMember, withAcl, O_RDONLY));
    EXPECT_TRUE(opens(kNamed, withAcl, O_RDONLY));
}

// A service running as root without the right to change the permissions
// of others' files still writes them, and they stay as they were.
TEST_F(AccessAsRoot, RootWithoutFownerWritesAndTheFileKeepsOwnerGroupAndBits)
{
    const Writer service{{0, {}}, true};
    const std::string plain = makeFile("a.ini", kOwner.uid, kFileGroup, 0640);
    ASSERT_EQ(writeAs(service, plain), 0);
    expectWritten(plain, kOwner.uid, kFileGroup, 0640);

    if (!takesAcls())
        GTEST_SKIP() << "the test folder's file system takes no ACLs (files without one passed)";
    const std::string withAcl =
        makeFile("b.ini", kOwner.uid, kFileGroup, 0600, "user::rw-,user:34567:rw-,group::---,mask::rw-,other::---");
    const std::string granted = aclOf(withAcl);
    ASSERT_EQ(writeAs(service, withAcl), 0);
    expectWritten(withAcl, kOwner.uid, kFileGroup, 0660);
    EXPECT_EQ(aclOf(withAcl), granted);
}

} // namespace
} // namespace gui::platform
