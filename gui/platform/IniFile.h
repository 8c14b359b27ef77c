#pragma once
// Profile (INI) files with the semantics of the Windows profile functions:
// sections and keys match without regard to ASCII case, the first match wins,
// values are trimmed and lose one pair of surrounding quotes. Files are GBK
// on disk; texts are UTF-8 here. Paths may use '\' (mapped to '/').
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace gui::platform {

inline constexpr std::size_t kMaxIniValueBytes = 10239;  // of GBK text

// The value under section and key, or defaultValue when the file, the
// section or the key is missing. Leading blanks and control characters of
// path, section and key are skipped; when one of them is then empty the
// result is the empty text and the file is not touched.
std::string readIniItem(std::string_view path, std::string_view section, std::string_view key,
                        std::string_view defaultValue);

// Writes value under section and key, creating the file but not its folder.
// No value deletes the key; no key deletes the section. The file is replaced
// as a whole (new file, then rename), so a failed write leaves the old file.
// A section, key or value with a line break (or a key with '=', a section
// with ']') is refused, because it would add lines of its own.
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
