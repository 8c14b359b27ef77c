#pragma once
// Profile (INI) files with the semantics of the Windows profile functions:
// sections and keys match without regard to ASCII case, the first match wins,
// values are trimmed and lose one pair of surrounding quotes. Files are GBK
// on disk; texts are UTF-8 here. Paths are this system's paths: a path built
// from the run directory and a literal in Windows form goes through
// localPath (LocalPath.h) first.
//
// Files come from outside and may be anything: only regular files are read
// (anything else in the file's place reads as missing and is not written
// over), and they are read line by line, so memory does not grow with the
// file.
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gui::platform {

inline constexpr std::size_t kMaxIniValueBytes = 10239;  // of GBK text

// A line is read up to this many bytes, room for a key, blanks and quotes
// around the longest value; the rest of a longer line is skipped unread
// into memory, and the line means what its first bytes say.
inline constexpr std::size_t kMaxIniLineBytes = 64 * 1024;

// A read looks at no more of a file than this; a write refuses a larger
// file rather than copy it.
inline constexpr std::uint64_t kMaxIniFileBytes = 64 * 1024 * 1024;

// A save locks the file (flock) from its read until its write is done, so
// that saves take turns. It waits for the lock this long at most in all:
// anybody who may read the file may hold a lock on it, for as long as he
// likes, and the window that saves does not answer while it waits.
inline constexpr std::chrono::milliseconds kIniLockWait{3000};

// The value under section and key, or defaultValue when the file, the
// section or the key is missing. Leading blanks and control characters of
// path, section and key are skipped; when one of them is then empty the
// result is the empty text and the file is not touched.
std::string readIniItem(std::string_view path, std::string_view section, std::string_view key,
                        std::string_view defaultValue);

// The values of several keys of one section, as readIniItem gives each with
// the empty text as default, in one reading of the file.
std::vector<std::string> readIniItems(std::string_view path, std::string_view section,
                                      std::span<const std::string_view> keys);

// Writes value under section and key, creating the file but not its folder.
// No value deletes the key; no key deletes the section. The file is replaced
// as a whole (FileReplacement.h): a failed write leaves the old file, but
// for one rewritten in place (where the writer cannot give a new file its
// owner, group and other attributes, or it has a second name), which it may
// leave incomplete. The file keeps its permission bits or ACL, its owner
// and group, and a symbolic link keeps leading to it. A file swapped for
// another, or changed, between the read and the write is not written, nor
// is a file the user may not write (mayReplace), nor one whose lock another
// process held for longer than kIniLockWait. A save that waited while
// another save replaced the file saves the file now at the name, as that
// save left it. A section, key or value with a line break (or a key with
// '=', a section with ']') is refused, because it would add lines of its
// own.
bool writeIniItem(std::string_view path, std::string_view section, std::optional<std::string_view> key,
                  std::optional<std::string_view> value);

struct IniEntry {
    std::string_view key;
    std::string_view value;
};

// Writes several keys of one section as writeIniItem does, in one
// replacement of the file: a reader, or a crash in the middle, sees either
// all of the new values or none of them.
bool writeIniItems(std::string_view path, std::string_view section, std::span<const IniEntry> entries);

} // namespace gui::platform
