#pragma once
// The one stored account: an INI file below the run directory, section
// "yh", the account under "zh" and the stored password form under "mm".
#include <sys/types.h>

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "gui/runtime/Operations.h"

namespace loginpad::account {

// Below the run directory; an INI file despite its name. Its folder is
// part of the package and is never created here.
inline constexpr std::string_view kAccountFile = "\\Orv_zandline\\Orv_Data.dll";
inline constexpr std::string_view kSection = "yh";
inline constexpr std::string_view kAccountKey = "zh";
inline constexpr std::string_view kPasswordKey = "mm";

struct StoredAccount {
    std::string account;
    std::string password;  // stored password form, or a clear password of an older file
    friend bool operator==(const StoredAccount&, const StoredAccount&) = default;
};

// The file's path on this system, built anew for every use from the run
// directory as the system gave it (which may hold a backslash of its own).
std::string accountFilePath(const gui::Operations& ops);

// Reads the stored account as often as the login window's timer asks, but
// reads the file itself only when it changed: another file in its place,
// another size, another modification or change time; then both values come
// from one reading. A missing file or key, or anything but a regular file in
// the file's place, gives the empty text.
class AccountReader {
public:
    StoredAccount read(gui::Operations& ops);

private:
    struct Identity {
        std::string path;
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};
        friend bool operator==(const Identity& a, const Identity& b)
        {
            return a.path == b.path && a.exists == b.exists && a.device == b.device && a.inode == b.inode &&
                   a.size == b.size && a.modified.tv_sec == b.modified.tv_sec &&
                   a.modified.tv_nsec == b.modified.tv_nsec && a.changed.tv_sec == b.changed.tv_sec &&
                   a.changed.tv_nsec == b.changed.tv_nsec;
        }
    };
    static Identity identify(const std::string& path);

    std::optional<Identity> seen_;
    StoredAccount values_;
};

// Writes both values into the file at path (as accountFilePath gives it) in
// one replacement of the file, so the file holds the old account or the new
// one whatever happens meanwhile. False when the folder is missing, the file
// may not be written or something else than a file stands in its place; the
// file is then unchanged.
bool storeAccount(std::string_view path, const StoredAccount& account);

} // namespace loginpad::account
