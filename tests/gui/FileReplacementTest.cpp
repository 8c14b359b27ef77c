// Replacing a file: it is the file that was read that is replaced, and
// afterwards it grants what it granted before, to whom it granted it, and
// is still its owner's and its group's.
#include "gui/platform/FileReplacement.h"

#include <gtest/gtest.h>

#include <acl/libacl.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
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
#include "FileContent.h"
#include "UsersAsRoot.h"
#include "gui/platform/IniFile.h"
#include "gui/platform/LineReader.h"
#include "gui/testing/Driver.h"

namespace gui::platform {
namespace {

namespace fs = std::filesystem;
using gui::testing::becomeUser;
using gui::testing::contentOf;
using gui::testing::dropCapability;
using gui::testing::inChild;
using gui::testing::put;
using gui::testing::refuseSystemCalls;
using gui::testing::User;
using gui::testing::kFileGroup;
using gui::testing::kFolderGroup;
using gui::testing::kOwner;
using gui::testing::kNamed;
using gui::testing::kFileGroupMember;
using gui::testing::kFolderGroupMember;
using gui::testing::kOwnGroupMember;
using gui::testing::kOutsider;

bool hasTemporaryFile(const fs::path& folder)
{
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".ini-"))
            return true;
    return false;
}

// --- The file replaced is the file that was read ------------------------------------

// What somebody who may write in the file's folder does after the writer
// read it: nothing, put a link in its place to a file the writer may write
// and he may not (a file of root's elsewhere, say), put a file of his own
// in its place, or change the file itself (another save).
enum class Swap { Nothing, Link, File, Edit };
enum class When { BeforeStart, BeforeCommit };

struct SwapCase {
    std::string name;
    bool fileWasRead;  // else the read found no file
    bool secondName;   // the file read has another name too: it is rewritten in place
    Swap swap;
    When when;
};

void PrintTo(const SwapCase& c, std::ostream* out) { *out << c.name; }

std::vector<SwapCase> swapCases()
{
    const std::vector<std::tuple<std::string, bool, Swap>> kinds{
        {"Unchanged", true, Swap::Nothing}, {"LinkOverTheFileRead", true, Swap::Link},
        {"FileOverTheFileRead", true, Swap::File}, {"FileReadChanged", true, Swap::Edit},
        {"StillNoFile", false, Swap::Nothing}, {"LinkWhereNoFileWas", false, Swap::Link},
        {"FileWhereNoFileWas", false, Swap::File}};
    std::vector<SwapCase> cases;
    for (const auto& [name, read, swap] : kinds)
        for (const bool secondName : read ? std::vector{false, true} : std::vector{false}) {
            const std::string kind = name + (secondName ? "_SecondName" : "");
            cases.push_back({kind + "_BeforeStart", read, secondName, swap, When::BeforeStart});
            if (swap != Swap::Nothing)
                cases.push_back({kind + "_BeforeCommit", read, secondName, swap, When::BeforeCommit});
        }
    return cases;
}

class NameChanged : public ::testing::TestWithParam<SwapCase> {
protected:
    gui::testing::RunDirectory dir_;
};

// Only the unchanged file is written, under each of its names; in every
// other case nothing is written, the file the link leads to keeps its
// content, bits and inode, what was put in the name stays, and no
// temporary file is left.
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
    const fs::path secondName = own / "b.ini";
    if (c.fileWasRead) {
        put(path, "[a]\r\nk=old\r\n");
        ::chmod(path.c_str(), 0666);
    }
    if (c.secondName)
        fs::create_hard_link(path, secondName);
    struct stat secretBefore {};
    ASSERT_EQ(::stat(secret.c_str(), &secretBefore), 0);

    const RegularFile read = openRegularFile(path);
    ASSERT_EQ(read.status, c.fileWasRead ? RegularFile::Status::Opened : RegularFile::Status::Missing);
    // Put in place with a rename, as an attacker would: the name is never
    // missing in between. A change is another save, in place.
    const auto swapNow = [&] {
        const fs::path staged = own / "staged";
        if (c.swap == Swap::Edit) {
            std::fstream(path, std::ios::binary | std::ios::in | std::ios::out) << "[a]\r\nk=was\r\nj=1\r\n";
            return;
        }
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
    case Swap::Edit:
        EXPECT_EQ(contentOf(path), "[a]\r\nk=was\r\nj=1\r\n");
        break;
    }
    if (c.secondName) {
        EXPECT_EQ(contentOf(secondName), c.swap == Swap::Nothing ? "[a]\r\nk=new\r\n"
                                         : c.swap == Swap::Edit  ? "[a]\r\nk=was\r\nj=1\r\n"
                                                                 : "[a]\r\nk=old\r\n");
        EXPECT_EQ(fs::equivalent(path, secondName), c.swap == Swap::Nothing || c.swap == Swap::Edit);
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

// Skips for what the machine lacks, in words that ./test counts apart
// from other skips.
constexpr const char* kNoAcls = "needs ACLs: the test folder's file system takes none";

// Checks who may open a file after a write by a child that takes that
// user's place, and what the file grants: its ACL, its bits, its owner.
class AccessAsRoot : public gui::testing::SharedFolderAsRoot {
protected:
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

    static int writeAs(const Writer& writer, const std::string& path, const char* value = "new")
    {
        return inChild("writing", [&] {
            const User& u = writer.user;
            if (u.uid != 0 && !becomeUser(u.uid, u.uid, u.groups))
                return 100;
            if (writer.withoutFowner && !dropCapability(CAP_FOWNER))
                return 101;
            if (writer.withoutAcls && !refuseSystemCalls({{SYS_fgetxattr}, {SYS_fsetxattr}}, EOPNOTSUPP))
                return 102;
            return writeIniItem(path, "a", "k", value) ? 0 : 1;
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
    static void expectWritten(const std::string& path, uid_t uid, gid_t gid, mode_t mode, const char* value = "new")
    {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, uid) << path;
        EXPECT_EQ(info.st_gid, gid) << path;
        EXPECT_EQ(info.st_mode & 07777, mode) << path << " " << std::oct << (info.st_mode & 07777);
        EXPECT_EQ(readIniItem(path, "a", "k", ""), value) << path;
    }
};

// A file of the owner's group saved twice, by root, by a user its ACL
// names or by a member of its group: it keeps its owner, group, bits and
// ACL, and each user opens it as before. (Only root can give a new file
// away; the others' saves rewrite the file in place.)
struct Opening {
    User user;
    int flags;
    bool opens;
};

struct SaveCase {
    const char* name;
    Writer writer;
    const char* acl;  // none: the file has only permission bits
    mode_t mode;      // its bits, or those its ACL shows (the group's are its mask)
    std::vector<Opening> openings;
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

class SaveAsRoot : public AccessAsRoot, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveAsRoot, FileKeepsOwnerGroupAccessAndWhoOpensIt)
{
    const SaveCase& c = GetParam();
    if (c.acl && !takesAcls())
        GTEST_SKIP() << kNoAcls;
    ::chmod(folder_.c_str(), 0777);  // every writer makes his copy there
    const std::string path = makeFile("a.ini", kOwner.uid, kFileGroup, c.mode, c.acl);
    const std::string granted = aclOf(path);
    for (const char* value : {"new", "newer"}) {
        SCOPED_TRACE(value);
        ASSERT_EQ(writeAs(c.writer, path, value), 0);
        expectWritten(path, kOwner.uid, kFileGroup, c.mode, value);
        EXPECT_EQ(aclOf(path), granted);
        for (const Opening& o : c.openings)
            EXPECT_EQ(opens(o.user, path, o.flags), o.opens) << "user " << o.user.uid << ", flags " << o.flags;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, SaveAsRoot,
    ::testing::Values(
        // An account file of the owner's alone, shared with one other user:
        // that user keeps reading and writing it, and the owner's group,
        // which the bits seem to let in (the mask), gets nothing.
        SaveCase{"NamedUserKeepsAccessAndTheGroupGetsNone",
                 kRoot,
                 "user::rw-,user:34567:rw-,group::---,mask::rw-,other::---",
                 0660,
                 {{kNamed, O_RDWR, true}, {kFileGroupMember, O_RDONLY, false}, {kOutsider, O_RDONLY, false}}},
        SaveCase{"DenyEntryStillDenies",
                 kRoot,
                 "user::rw-,user:34567:---,group::r--,mask::r--,other::r--",
                 0644,
                 {{kNamed, O_RDONLY, false}, {kOutsider, O_RDONLY, true}}},
        // Saved by the user it is shared with, the file stays the owner's.
        SaveCase{"SavedByTheNamedUserStaysTheOwners",
                 {kNamed},
                 "user::rw-,user:34567:rw-,group::---,mask::rw-,other::---",
                 0660,
                 {{kOwner, O_RDWR, true}, {kNamed, O_RDWR, true}, {kFileGroupMember, O_RDONLY, false}}},
        // Where the owner's own entry grants nothing, the named user does
        // not become the owner, which would lock him out of his next save.
        SaveCase{"SavedByTheNamedUserWhomTheOwnerEntryWouldLockOut",
                 {kNamed},
                 "user::---,user:34567:rw-,group::---,mask::rw-,other::---",
                 0060,
                 {{kOwner, O_RDONLY, false}, {kNamed, O_RDWR, true}}},
        // Saved by a member of its group, the file stays the owner's, who
        // is not in that group.
        SaveCase{"SavedByAGroupMemberStaysTheOwners",
                 {kFileGroupMember},
                 nullptr,
                 0660,
                 {{kOwner, O_RDWR, true}, {kFileGroupMember, O_RDWR, true}, {kOutsider, O_RDONLY, false}}}),
    [](const auto& p) { return std::string(p.param.name); });

// A folder's default ACL is for files made there: a file replaced there
// keeps what it granted, and no user that the default names gets in.
TEST_F(AccessAsRoot, InAFolderWithADefaultAclAReplacedFileGetsNoneAndANewFileWhatItGives)
{
    if (!takesAcls())
        GTEST_SKIP() << kNoAcls;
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

// The owner saves his file, whose group he is not in, in a folder where a
// new file of his would get a group that the file's ACL keeps out: a
// set-group-ID folder's, or his own primary group. The file keeps its
// group, bits and ACL, and that group's members stay out.
struct DeniedGroupCase {
    const char* name;
    bool setGroupIdFolder;
    gid_t denied;  // the folder's group; the owner is in it
    User member;   // of the denied group
};

void PrintTo(const DeniedGroupCase& c, std::ostream* out) { *out << c.name; }

class DeniedGroupAsRoot : public AccessAsRoot, public ::testing::WithParamInterface<DeniedGroupCase> {};

TEST_P(DeniedGroupAsRoot, OwnerSavesAndTheDeniedGroupStaysOut)
{
    const DeniedGroupCase& c = GetParam();
    ASSERT_EQ(::chown(folder_.c_str(), 0, c.denied), 0);
    ASSERT_EQ(::chmod(folder_.c_str(), c.setGroupIdFolder ? 02775 : 0775), 0);
    const Writer owner{{kOwner.uid, {c.denied}}};

    const std::string plain = makeFile("a.ini", kOwner.uid, kFileGroup, 0640);
    ASSERT_EQ(writeAs(owner, plain), 0);
    expectWritten(plain, kOwner.uid, kFileGroup, 0640);
    EXPECT_FALSE(opens(c.member, plain, O_RDONLY));
    EXPECT_TRUE(opens(kFileGroupMember, plain, O_RDONLY));

    if (!takesAcls())
        GTEST_SKIP() << kNoAcls << " (the file without one passed)";
    const std::string acl = "user::rw-,group::r--,group:" + std::to_string(c.denied) + ":---,mask::r--,other::r--";
    const std::string withAcl = makeFile("b.ini", kOwner.uid, kFileGroup, 0644, acl.c_str());
    const std::string granted = aclOf(withAcl);
    ASSERT_EQ(writeAs(owner, withAcl), 0);
    expectWritten(withAcl, kOwner.uid, kFileGroup, 0644);
    EXPECT_EQ(aclOf(withAcl), granted);
    EXPECT_FALSE(opens(c.member, withAcl, O_RDONLY));
    EXPECT_TRUE(opens(kOutsider, withAcl, O_RDONLY));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, DeniedGroupAsRoot,
    ::testing::Values(DeniedGroupCase{"SetGroupIdFolder", true, kFolderGroup, kFolderGroupMember},
                      DeniedGroupCase{"OwnersPrimaryGroup", false, kOwner.uid, kOwnGroupMember}),
    [](const auto& p) { return std::string(p.param.name); });

// A service running as root without the right to change the permissions
// of others' files still writes them, and they stay as they were; so too
// where the file system keeps no ACLs, and only the bits are copied.
TEST_F(AccessAsRoot, RootWithoutFownerWritesAndTheFileKeepsOwnerGroupAndBits)
{
    const Writer service{{0, {}}, true};
    const Writer serviceWithoutAcls{{0, {}}, true, true};
    for (const Writer& writer : {service, serviceWithoutAcls}) {
        SCOPED_TRACE(writer.withoutAcls ? "without ACLs" : "with ACLs");
        const std::string plain = makeFile("a.ini", kOwner.uid, kFileGroup, 0640);
        ASSERT_EQ(writeAs(writer, plain), 0);
        expectWritten(plain, kOwner.uid, kFileGroup, 0640);
    }

    if (!takesAcls())
        GTEST_SKIP() << kNoAcls << " (files without one passed)";
    const std::string withAcl =
        makeFile("b.ini", kOwner.uid, kFileGroup, 0600, "user::rw-,user:34567:rw-,group::---,mask::rw-,other::---");
    const std::string granted = aclOf(withAcl);
    ASSERT_EQ(writeAs(service, withAcl), 0);
    expectWritten(withAcl, kOwner.uid, kFileGroup, 0660);
    EXPECT_EQ(aclOf(withAcl), granted);
}

// --- Other attributes -----------------------------------------------------------------

constexpr const char* kNoAttributes = "needs attributes: the test folder's file system keeps no such attribute";

// A tag of the user's or a security label on the file is kept by every
// save: a new file renamed over the name gets it; where the writer may
// not give it (a label only the system's administrator sets), the file is
// rewritten in place and keeps it.
struct AttributeCase {
    const char* name;
    const char* attribute;
    Writer writer;
    bool renamed;  // else rewritten in place
};

void PrintTo(const AttributeCase& c, std::ostream* out) { *out << c.name; }

class AttributesAsRoot : public AccessAsRoot, public ::testing::WithParamInterface<AttributeCase> {};

TEST_P(AttributesAsRoot, FileKeepsItsAttributeWhoeverSavesIt)
{
    const AttributeCase& c = GetParam();
    ::chmod(folder_.c_str(), 0777);
    const std::string path = makeFile("a.ini", kOwner.uid, kFileGroup, 0660);
    const std::string value = "kept since the first save";
    if (::setxattr(path.c_str(), c.attribute, value.data(), value.size(), 0) != 0) {
        ASSERT_EQ(errno, ENOTSUP) << std::strerror(errno);
        GTEST_SKIP() << kNoAttributes << " (" << c.attribute << ")";
    }
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    ASSERT_EQ(writeAs(c.writer, path), 0);
    expectWritten(path, kOwner.uid, kFileGroup, 0660);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino != before.st_ino, c.renamed);
    std::string kept(value.size() + 1, '\0');
    const ssize_t size = ::getxattr(path.c_str(), c.attribute, kept.data(), kept.size());
    ASSERT_GE(size, 0) << c.attribute << ": " << std::strerror(errno);
    kept.resize(static_cast<std::size_t>(size));
    EXPECT_EQ(kept, value);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, AttributesAsRoot,
    ::testing::Values(AttributeCase{"OwnersSaveRenamesWithTheTag", "user.tag", {{kOwner.uid, {kFileGroup}}}, true},
                      AttributeCase{"MembersSaveKeepsTheTagInPlace", "user.tag", {kFileGroupMember}, false},
                      AttributeCase{"RootsSaveRenamesWithTheLabel", "security.launcher-test", kRoot, true},
                      AttributeCase{"LabelTheOwnerMayNotGiveKeepsTheFileInPlace", "security.launcher-test",
                                    {{kOwner.uid, {kFileGroup}}}, false}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace gui::platform
