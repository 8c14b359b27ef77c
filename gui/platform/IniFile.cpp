#include "IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "Gbk.h"

namespace gui::platform {
namespace {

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

std::string localPath(std::string_view path)
{
    std::string p(skipLeading(path));
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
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

// One line of the file, with its own line ending kept so that a rewrite
// changes nothing but the line it has to.
struct Line {
    std::string text;
    std::string ending;
};

std::vector<Line> splitLines(const std::string& bytes)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t nl = bytes.find('\n', start);
        const std::size_t next = nl == std::string::npos ? bytes.size() : nl + 1;
        std::size_t textEnd = nl == std::string::npos ? bytes.size() : nl;
        if (textEnd > start && bytes[textEnd - 1] == '\r')
            --textEnd;
        // The ending is the line's own bytes after its text: "", "\n", "\r" or "\r\n".
        lines.push_back(Line{bytes.substr(start, textEnd - start), bytes.substr(textEnd, next - textEnd)});
        start = next;
    }
    return lines;
}

std::optional<std::string> sectionName(std::string_view line)
{
    line = trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    line.remove_prefix(1);
    const std::size_t close = line.find(']');
    return std::string(trim(line.substr(0, close)));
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

struct Layout {
    std::optional<std::size_t> section;  // index of the section's header line
    std::size_t sectionEnd = 0;          // first line after the section
    std::optional<std::size_t> key;      // index of the key's line
};

Layout locate(const std::vector<Line>& lines, std::string_view section)
{
    Layout layout;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i].text);
        if (!name)
            continue;
        if (layout.section) {
            layout.sectionEnd = i;
            return layout;
        }
        if (sameName(*name, section))
            layout.section = i;
    }
    layout.sectionEnd = lines.size();
    return layout;
}

void findKey(const std::vector<Line>& lines, Layout& layout, std::string_view key)
{
    if (!layout.section)
        return;
    for (std::size_t i = *layout.section + 1; i < layout.sectionEnd; ++i) {
        const auto kv = keyValue(lines[i].text);
        if (kv && sameName(kv->first, key)) {
            layout.key = i;
            return;
        }
    }
}

std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    try {
        return std::string(std::istreambuf_iterator<char>(in), {});
    } catch (const std::ios_base::failure&) {  // a folder in the file's place, or a read error
        return std::nullopt;
    }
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

// Writes the whole file under a temporary name in the same folder and
// renames it over the old one, so readers see the old or the new file only.
bool replaceFile(const std::string& path, const std::string& bytes)
{
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    std::string temp = dir + "/.ini-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    struct stat old {};
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    bool ok = ::fchmod(fd, mode) == 0;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

std::string join(const std::vector<Line>& lines)
{
    std::string out;
    for (const Line& line : lines)
        out += line.text + line.ending;
    return out;
}

} // namespace

std::string readIniItem(std::string_view path, std::string_view section, std::string_view key,
                        std::string_view defaultValue)
{
    section = skipLeading(section);
    key = skipLeading(key);
    const std::string file = localPath(path);
    if (file.empty() || section.empty() || key.empty())
        return {};
    const auto bytes = readFile(file);
    if (!bytes)
        return std::string(defaultValue);
    const std::vector<Line> lines = splitLines(*bytes);
    const std::string gbkSection(trim(utf8ToGbk(section)));
    const std::string gbkKey(trim(utf8ToGbk(key)));
    Layout layout = locate(lines, gbkSection);
    findKey(lines, layout, gbkKey);
    if (!layout.key)
        return std::string(defaultValue);
    std::string_view value = unquote(keyValue(lines[*layout.key].text)->second);
    value = value.substr(0, value.find('\0'));  // the value is a C string to the reader
    return gbkToUtf8(cutGbk(value, kMaxIniValueBytes));
}

namespace {

// Sets key to value in section, adding the key (and the section) as needed.
void setEntry(std::vector<Line>& lines, const std::string& gbkSection, const std::string& gbkKey,
              std::string_view value)
{
    Layout layout = locate(lines, gbkSection);
    findKey(lines, layout, gbkKey);
    const std::string entry = gbkKey + "=" + utf8ToGbk(value);
    if (layout.key) {
        lines[*layout.key].text = entry;
    } else if (layout.section) {
        // After the section's last non-blank line.
        std::size_t at = layout.sectionEnd;
        while (at > *layout.section + 1 && trim(lines[at - 1].text).empty())
            --at;
        if (lines[at - 1].ending.empty())
            lines[at - 1].ending = "\r\n";
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), Line{entry, "\r\n"});
    } else {
        if (!lines.empty() && lines.back().ending.empty())
            lines.back().ending = "\r\n";
        lines.push_back(Line{"[" + gbkSection + "]", "\r\n"});
        lines.push_back(Line{entry, "\r\n"});
    }
}

bool validSection(std::string_view section)
{
    return !section.empty() && !hasLineBreak(section) && section.find(']') == std::string_view::npos;
}

bool validKey(std::string_view key)
{
    return !key.empty() && !hasLineBreak(key) && key.find('=') == std::string_view::npos;
}

// The file's lines, or nothing when it is there but cannot be read.
std::optional<std::vector<Line>> currentLines(const std::string& file)
{
    if (const auto existing = readFile(file))
        return splitLines(*existing);
    if (::access(file.c_str(), F_OK) == 0)
        return std::nullopt;
    return std::vector<Line>{};
}

} // namespace

bool writeIniItem(std::string_view path, std::string_view section, std::optional<std::string_view> key,
                  std::optional<std::string_view> value)
{
    section = skipLeading(section);
    if (key)
        key = skipLeading(*key);
    const std::string file = localPath(path);
    if (file.empty() || !validSection(section) || (key && !validKey(*key)))
        return false;
    if (value && hasLineBreak(*value))
        return false;
    if (key && value)
        return writeIniItems(path, section, std::array{IniEntry{*key, *value}});

    auto lines = currentLines(file);
    if (!lines)
        return false;
    const std::string gbkSection(trim(utf8ToGbk(section)));
    const std::string gbkKey = key ? std::string(trim(utf8ToGbk(*key))) : std::string();
    Layout layout = locate(*lines, gbkSection);
    findKey(*lines, layout, gbkKey);

    if (!key) {  // delete the section
        if (!layout.section)
            return true;
        lines->erase(lines->begin() + static_cast<std::ptrdiff_t>(*layout.section),
                     lines->begin() + static_cast<std::ptrdiff_t>(layout.sectionEnd));
    } else {  // delete the key
        if (!layout.key)
            return true;
        lines->erase(lines->begin() + static_cast<std::ptrdiff_t>(*layout.key));
    }
    return replaceFile(file, join(*lines));
}

bool writeIniItems(std::string_view path, std::string_view section, std::span<const IniEntry> entries)
{
    section = skipLeading(section);
    const std::string file = localPath(path);
    if (file.empty() || !validSection(section))
        return false;
    for (const IniEntry& entry : entries)
        if (!validKey(skipLeading(entry.key)) || hasLineBreak(entry.value))
            return false;

    auto lines = currentLines(file);
    if (!lines)
        return false;
    const std::string gbkSection(trim(utf8ToGbk(section)));
    for (const IniEntry& entry : entries)
        setEntry(*lines, gbkSection, std::string(trim(utf8ToGbk(skipLeading(entry.key)))), entry.value);
    return replaceFile(file, join(*lines));
}

} // namespace gui::platform
