#include "IniFile.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <thread>

#include "FileReplacement.h"
#include "Gbk.h"
#include "LineReader.h"

namespace gui::platform {
namespace {

constexpr std::size_t kCopyBytes = 64 * 1024;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view skipLeading(std::string_view s)
{
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
        s.remove_prefix(1);
    return s;
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Compares GBK texts, folding the case of ASCII letters only: the second
// byte of a double-byte character may look like a letter and must not fold.
bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    bool trail = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (!trail) {
            if (x < 0x80 && x >= 'A' && x <= 'Z')
                x = static_cast<unsigned char>(x + 32);
            if (y < 0x80 && y >= 'A' && y <= 'Z')
                y = static_cast<unsigned char>(y + 32);
        }
        if (x != y)
            return false;
        trail = !trail && x >= 0x81 && x <= 0xFE;
    }
    return true;
}

std::optional<std::string_view> sectionName(std::string_view line)
{
    line = trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    line.remove_prefix(1);
    return trim(line.substr(0, line.find(']')));
}

// Key and value of a "key=value" line; comment lines have none.
std::optional<std::pair<std::string_view, std::string_view>> keyValue(std::string_view line)
{
    line = trim(line);
    if (line.empty() || line.front() == ';')
        return std::nullopt;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return std::pair{trim(line.substr(0, eq)), trim(line.substr(eq + 1))};
}

// Cuts GBK text to at most max bytes without splitting a character.
std::string_view cutGbk(std::string_view text, std::size_t max)
{
    if (text.size() <= max)
        return text;
    std::size_t i = 0;
    while (i < max) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t width = (c >= 0x81 && c <= 0xFE) ? 2 : 1;
        if (i + width > max)
            break;
        i += width;
    }
    return text.substr(0, i);
}

std::string_view unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

std::string gbkName(std::string_view utf8) { return std::string(trim(utf8ToGbk(utf8))); }

// --- Where a section lies -----------------------------------------------------

struct KeyLine {
    std::uint64_t start = 0;
    std::uint64_t textEnd = 0;
    std::uint64_t end = 0;
    std::string value;  // GBK, trimmed, as far as the line was read
};

// Offsets are bytes from the start of the file.
struct SectionScan {
    bool failed = false;
    bool found = false;
    std::uint64_t start = 0;         // the section's header line
    std::uint64_t end = 0;           // just past the section: the next header, or the end of what was read
    std::uint64_t afterContent = 0;  // just past the section's last non-blank line (its header when it has none)
    bool contentEnded = true;        // that line has a line ending
    bool lastEnded = true;           // the last line read has one (or there was none)
    std::vector<std::optional<KeyLine>> keys;  // the first line of each key asked for
};

// Reads the file up to the end of the first section of that name: later
// sections of the same name count for nothing, nor do keys before the
// first header.
SectionScan scanSection(int fd, std::uint64_t maxBytes, std::string_view gbkSection,
                        std::span<const std::string> gbkKeys)
{
    SectionScan scan;
    scan.keys.resize(gbkKeys.size());
    // Blank lines mean nothing here but where the file ends.
    LineReader reader(fd, kMaxIniLineBytes, maxBytes, true);
    FileLine line;
    while (reader.next(line)) {
        if (const auto name = sectionName(line.text)) {
            if (scan.found) {
                scan.end = line.start;
                return scan;
            }
            if (sameName(*name, gbkSection)) {
                scan.found = true;
                scan.start = line.start;
                scan.afterContent = line.end;
                scan.contentEnded = line.ended();
            }
            continue;
        }
        if (!scan.found)
            continue;
        if (!line.blank) {
            scan.afterContent = line.end;
            scan.contentEnded = line.ended();
        }
        if (const auto kv = keyValue(line.text))
            for (std::size_t i = 0; i < gbkKeys.size(); ++i)
                if (!scan.keys[i] && sameName(kv->first, gbkKeys[i]))
                    scan.keys[i] = KeyLine{line.start, line.textEnd, line.end, std::string(kv->second)};
    }
    scan.failed = reader.failed();
    scan.end = reader.offset();
    scan.lastEnded = reader.lastEnded();
    return scan;
}

// The values of keys, nothing for each that is missing.
std::vector<std::optional<std::string>> readValues(const std::string& file, std::string_view section,
                                                   std::span<const std::string_view> keys)
{
    std::vector<std::optional<std::string>> values(keys.size());
    const RegularFile opened = openRegularFile(file);
    if (opened.status != RegularFile::Status::Opened)
        return values;
    std::vector<std::string> gbkKeys;
    for (std::string_view key : keys)
        gbkKeys.push_back(gbkName(key));
    const SectionScan scan = scanSection(opened.fd.get(), kMaxIniFileBytes, gbkName(section), gbkKeys);
    if (scan.failed)
        return values;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!scan.keys[i])
            continue;
        std::string_view value = unquote(scan.keys[i]->value);
        value = value.substr(0, value.find('\0'));  // the value is a C string to the reader
        values[i] = gbkToUtf8(cutGbk(value, kMaxIniValueBytes));
    }
    return values;
}

// --- Rewriting ----------------------------------------------------------------

// remove bytes at a place of the old file give way to insert.
struct Edit {
    std::uint64_t at = 0;
    std::uint64_t remove = 0;
    std::string insert;
};

using Clock = std::chrono::steady_clock;

// The longest pause between two tries for a lock.
constexpr auto kLongestLockPause = std::chrono::milliseconds(25);

// Takes the lock (flock) of fd, trying again after pauses that grow from
// 1 ms, as a database's busy timeout does, until deadline: a blocking lock
// would wait for as long as anybody who may read the file keeps his. False
// when the deadline passed. Where the file system takes no locks for a
// file opened for reading (ENOLCK, or EBADF on NFS), true: the file is
// written without one.
bool lockBy(int fd, Clock::time_point deadline)
{
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return true;
        const auto now = Clock::now();
        if (now >= deadline)
            return false;
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, kLongestLockPause);
    }
}

// Whether the file opened is still the one at its name: a save that
// renamed its new file over the name leaves the file it replaced without
// a name.
bool stillAtName(const std::string& file, const struct stat& opened)
{
    struct stat named {};
    return opened.st_nlink > 0 && ::stat(file.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

// The file to be rewritten: missing (then written anew), or a regular file
// that can be read and is not too large to copy. Nothing otherwise.
//
// A file is locked before it is read, and stays locked until the write is
// done: another save of it waits, then reads what this one wrote. Where
// this one renamed a new file over the name, the waiting save finds the
// file it locked without a name, and takes its turn on the file now at
// the name. All of that within kIniLockWait; after it, nothing.
std::optional<RegularFile> existingFile(const std::string& file)
{
    const auto deadline = Clock::now() + kIniLockWait;
    for (;;) {
        RegularFile old = openRegularFile(file);
        if (old.status == RegularFile::Status::Refused)
            return std::nullopt;
        if (old.status != RegularFile::Status::Opened)
            return old;
        if (!lockBy(old.fd.get(), deadline))
            return std::nullopt;
        // As it is now that no other save changes it.
        if (::fstat(old.fd.get(), &old.info) != 0 || static_cast<std::uint64_t>(old.info.st_size) > kMaxIniFileBytes)
            return std::nullopt;
        if (stillAtName(file, old.info))
            return old;
        if (Clock::now() >= deadline)
            return std::nullopt;
    }
}

bool isOpened(const RegularFile& file) { return file.status == RegularFile::Status::Opened; }

SectionScan scanExisting(const RegularFile& old, std::string_view gbkSection, std::span<const std::string> gbkKeys)
{
    if (isOpened(old))
        return scanSection(old.fd.get(), static_cast<std::uint64_t>(old.info.st_size), gbkSection, gbkKeys);
    SectionScan scan;
    scan.keys.resize(gbkKeys.size());
    return scan;
}

bool copyRange(const RegularFile& old, std::uint64_t from, std::uint64_t to, std::vector<char>& buffer,
               FileReplacement& out)
{
    while (from < to) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), to - from));
        const ssize_t n = ::pread(old.fd.get(), buffer.data(), want, static_cast<off_t>(from));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || !out.write({buffer.data(), static_cast<std::size_t>(n)}))
            return false;
        from += static_cast<std::uint64_t>(n);
    }
    return true;
}

// Replaces the file by the old one with the edits applied, streaming: the
// old file is copied through a fixed buffer. The file keeps what it
// grants, its owner and group (FileReplacement::start); a file made anew
// gets what the umask allows.
bool rewrite(const std::string& file, const RegularFile& old, std::vector<Edit> edits)
{
    const bool exists = isOpened(old);
    if (exists && !mayReplace(file, old.info))
        return false;
    auto replacement = FileReplacement::start(file, exists ? &old : nullptr);
    if (!replacement)
        return false;
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at < b.at; });
    std::vector<char> buffer(exists ? kCopyBytes : 0);
    std::uint64_t at = 0;
    for (const Edit& edit : edits) {
        if (!copyRange(old, at, edit.at, buffer, *replacement) || !replacement->write(edit.insert))
            return false;
        at = edit.at + edit.remove;
    }
    if (exists && !copyRange(old, at, static_cast<std::uint64_t>(old.info.st_size), buffer, *replacement))
        return false;
    return replacement->commit();
}

bool validSection(std::string_view section)
{
    return !section.empty() && !hasLineBreak(section) && section.find(']') == std::string_view::npos;
}

bool validKey(std::string_view key)
{
    return !key.empty() && !hasLineBreak(key) && key.find('=') == std::string_view::npos;
}

} // namespace

std::string readIniItem(std::string_view path, std::string_view section, std::string_view key,
                        std::string_view defaultValue)
{
    section = skipLeading(section);
    key = skipLeading(key);
    const std::string file(skipLeading(path));
    if (file.empty() || section.empty() || key.empty())
        return {};
    const std::array keys{key};
    return readValues(file, section, keys)[0].value_or(std::string(defaultValue));
}

std::vector<std::string> readIniItems(std::string_view path, std::string_view section,
                                      std::span<const std::string_view> keys)
{
    section = skipLeading(section);
    const std::string file(skipLeading(path));
    std::vector<std::string> result(keys.size());
    if (file.empty() || section.empty())
        return result;
    std::vector<std::string_view> asked;
    for (std::string_view key : keys)
        asked.push_back(skipLeading(key));
    auto values = readValues(file, section, asked);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (!asked[i].empty() && values[i])
            result[i] = std::move(*values[i]);
    return result;
}

bool writeIniItem(std::string_view path, std::string_view section, std::optional<std::string_view> key,
                  std::optional<std::string_view> value)
{
    section = skipLeading(section);
    if (key)
        key = skipLeading(*key);
    const std::string file(skipLeading(path));
    if (file.empty() || !validSection(section) || (key && !validKey(*key)))
        return false;
    if (value && hasLineBreak(*value))
        return false;
    if (key && value)
        return writeIniItems(path, section, std::array{IniEntry{*key, *value}});

    const auto old = existingFile(file);
    if (!old)
        return false;
    std::vector<std::string> gbkKeys;
    if (key)
        gbkKeys.push_back(gbkName(*key));
    const SectionScan scan = scanExisting(*old, gbkName(section), gbkKeys);
    if (scan.failed)
        return false;
    if (!key)  // delete the section
        return !scan.found || rewrite(file, *old, {Edit{scan.start, scan.end - scan.start, {}}});
    const auto& line = scan.keys[0];  // delete the key
    return !line || rewrite(file, *old, {Edit{line->start, line->end - line->start, {}}});
}

bool writeIniItems(std::string_view path, std::string_view section, std::span<const IniEntry> entries)
{
    section = skipLeading(section);
    const std::string file(skipLeading(path));
    if (file.empty() || !validSection(section))
        return false;
    for (const IniEntry& entry : entries)
        if (!validKey(skipLeading(entry.key)) || hasLineBreak(entry.value))
            return false;

    // One line per key: several entries of one key give the last one's
    // line, in the place of the first.
    std::vector<std::string> keys;
    std::vector<std::string> lines;
    for (const IniEntry& entry : entries) {
        std::string key = gbkName(skipLeading(entry.key));
        std::string line = key + "=" + utf8ToGbk(entry.value);
        const auto same = std::find_if(keys.begin(), keys.end(), [&](const std::string& k) { return sameName(k, key); });
        if (same != keys.end()) {
            lines[static_cast<std::size_t>(same - keys.begin())] = std::move(line);
            continue;
        }
        keys.push_back(std::move(key));
        lines.push_back(std::move(line));
    }

    const auto old = existingFile(file);
    if (!old)
        return false;
    const std::string gbkSection = gbkName(section);
    const SectionScan scan = scanExisting(*old, gbkSection, keys);
    if (scan.failed)
        return false;
    std::vector<Edit> edits;
    std::string added;  // the keys the section does not have yet, after its last non-blank line
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (const auto& line = scan.keys[i])
            edits.push_back(Edit{line->start, line->textEnd - line->start, lines[i]});
        else
            added += lines[i] + "\r\n";
    }
    if (!added.empty() && scan.found)
        edits.push_back(Edit{scan.afterContent, 0, (scan.contentEnded ? "" : "\r\n") + added});
    else if (!added.empty())
        edits.push_back(Edit{scan.end, 0, (scan.lastEnded ? "" : "\r\n") + ("[" + gbkSection + "]\r\n") + added});
    return rewrite(file, *old, std::move(edits));
}

} // namespace gui::platform
