#include "AccountFile.h"

#include <sys/stat.h>

#include <array>

#include "gui/platform/IniFile.h"
#include "gui/platform/LocalPath.h"

namespace loginpad::account {

namespace {

// File times move in steps of the kernel's clock tick: a file changed again
// within the same step as our read looks unchanged. A file changed in the
// last moments is therefore read again until its time lies safely behind.
bool recentlyChanged(const timespec& changed)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec - changed.tv_sec < 2;
}

} // namespace

std::string accountFilePath(const gui::Operations& ops)
{
    const std::string runDirectory = ops.GetRunDirectory();
    return gui::platform::localPath(runDirectory + std::string(kAccountFile), runDirectory);
}

AccountReader::Identity AccountReader::identify(const std::string& path)
{
    Identity identity;
    identity.path = path;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return identity;
    identity.exists = true;
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    identity.size = info.st_size;
    identity.modified = info.st_mtim;
    identity.changed = info.st_ctim;
    return identity;
}

StoredAccount AccountReader::read(gui::Operations& ops)
{
    const std::string path = accountFilePath(ops);
    const Identity before = identify(path);
    if (seen_ && *seen_ == before)
        return values_;
    constexpr std::array keys{kAccountKey, kPasswordKey};
    auto values = gui::platform::readIniItems(path, kSection, keys);
    values_.account = std::move(values[0]);
    values_.password = std::move(values[1]);
    // Changed while being read, or too recently to tell: read again next time.
    if (const Identity after = identify(path); after == before && !(after.exists && recentlyChanged(after.changed)))
        seen_ = after;
    else
        seen_.reset();
    return values_;
}

bool storeAccount(std::string_view path, const StoredAccount& account)
{
    const std::array entries{gui::platform::IniEntry{kAccountKey, account.account},
                             gui::platform::IniEntry{kPasswordKey, account.password}};
    return gui::platform::writeIniItems(path, kSection, entries);
}

} // namespace loginpad::account
