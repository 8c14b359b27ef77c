#pragma once
// The users that tests of shared files write and open as (children of a
// test run as root take their uids), and the folder they share.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "gui/testing/Driver.h"

namespace gui::testing {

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
const User kOwnGroupMember{45680, {kOwner.uid}};  // of the owner's primary group
const User kOutsider{56789, {}};

// A test that runs as root only, and skips otherwise in words that ./test
// counts apart from other skips. Its files go into folder_, root's and
// 0755 until the test says otherwise, below a run directory that every
// user may pass through.
class SharedFolderAsRoot : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root: writing as other users and opening as them";
        ::chmod(dir_.path().c_str(), 0711);
        folder_ = dir_.path() / "shared";
        std::filesystem::create_directory(folder_);
        ::chmod(folder_.c_str(), 0755);
    }

    RunDirectory dir_;
    std::filesystem::path folder_;
};

} // namespace gui::testing
