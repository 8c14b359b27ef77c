/*
 * Turns manifest text into Entry records, one for each line that passes every check, and gathers
 * one message for each failing line instead of stopping at the first. Each line is split on tabs.
 * Its extension must name a known format and its file name must be plain. parseSize then reads the
 * size field according to that format into the same Entry. The caller gets both lists and can
 * reject the whole manifest when any error was found.
 */
#include "Manifest.h"

#include <cctype>
#include <cstdio>
#include <sstream>

namespace artgen {
namespace {

std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // When no tab is left, tab - start is huge and substr takes the rest of the line. So a
        // trailing tab yields an empty last field, and two tabs in a row yield an empty middle
        // one.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

std::string extensionOf(const std::string& file)
{
    // "Logo.JPG" gives "jpg"; a name without a dot gives an empty extension, which parseManifest
    // rejects.
    const std::size_t dot = file.rfind('.');
    std::string ext = dot == std::string::npos ? std::string() : file.substr(dot + 1);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

bool parseSize(const std::string& ext, const std::string& size, Entry& e)
{
    // tail catches any text after the expected fields. sscanf then counts one more item and the
    // match fails, so "32x32px" is refused.
    char tail = 0;
    if (ext == "wav")
        return std::sscanf(size.c_str(), "%lld@%d/%d/%d%c", &e.dataBytes, &e.rate, &e.channels, &e.bits, &tail) == 4
            && e.dataBytes >= 0 && e.rate > 0 && (e.channels == 1 || e.channels == 2) && (e.bits == 8 || e.bits == 16);
    if (size.find(" panel ") != std::string::npos) {
        if (ext != "bmp")
            return false;  // only a lossless picture keeps the key colour exact
        e.keyed = true;
        return std::sscanf(size.c_str(), "%dx%d panel %d,%d,%d,%d%c", &e.width, &e.height, &e.panelLeft, &e.panelTop,
                           &e.panelWidth, &e.panelHeight, &tail) == 6
            && e.width > 0 && e.height > 0 && e.width <= 8192 && e.height <= 8192 && e.panelLeft >= 0
            && e.panelTop >= 0 && e.panelWidth > 0 && e.panelHeight > 0 && e.panelLeft + e.panelWidth <= e.width
            && e.panelTop + e.panelHeight <= e.height;
    }
    // "32x32" is a still picture with one frame; "32x32x4" is accepted only for GIF.
    const int n = std::sscanf(size.c_str(), "%dx%dx%d%c", &e.width, &e.height, &e.frames, &tail);
    if (n == 2)
        e.frames = 1;
    else if (n != 3 || ext != "gif")
        return false;
    return e.width > 0 && e.height > 0 && e.width <= 8192 && e.height <= 8192 && e.frames >= 1 && e.frames <= 64;
}

} // namespace

ParseResult parseManifest(const std::string& text)
{
    ParseResult result;
    std::istringstream in(text);
    std::string line;
    // Blank and comment lines are counted too, so each message names the line as it stands in the
    // file.
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Drops the carriage return of CRLF files so it does not end up in the last field.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const auto fields = splitTabs(line);
        const auto fail = [&](const std::string& why) {
            result.errors.push_back("line " + std::to_string(number) + ": " + why);
        };
        if (fields.size() < 2 || fields.size() > 3) {
            fail("expected file<TAB>size<TAB>role");
            continue;
        }
        Entry e;
        e.file = fields[0];
        // The role is optional; without it the placeholder shows the file name.
        e.role = fields.size() == 3 ? fields[2] : std::string();
        const std::string ext = extensionOf(e.file);
        if (ext != "jpg" && ext != "bmp" && ext != "gif" && ext != "ico" && ext != "wav") {
            fail("unknown format of " + e.file);
            continue;
        }
        // This check runs after the extension check, so a name such as a..b.jpg is refused here.
        if (e.file.find('/') != std::string::npos || e.file.find("..") != std::string::npos) {
            fail("asset names are plain file names: " + e.file);
            continue;
        }
        if (!parseSize(ext, fields[1], e)) {
            fail("bad size '" + fields[1] + "' for " + e.file);
            continue;
        }
        result.entries.push_back(std::move(e));
    }
    return result;
}

} // namespace artgen
