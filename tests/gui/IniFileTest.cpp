// Profile files: Windows semantics, GBK on disk, safe rewrites.
#include "gui/platform/IniFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <ostream>
#include <sstream>

#include "ChildProcess.h"
#include "gui/platform/Gbk.h"
#include "gui/testing/Driver.h"
#include "gui/testing/FileStandIns.h"

namespace gui::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using gui::testing::becomeUser;
using gui::testing::inChild;
using gui::testing::Refusal;
using gui::testing::refuseSystemCalls;
using gui::testing::StandIn;
using gui::testing::StandInCase;

class IniFileTest : public ::testing::Test {
protected:
    std::string file(const std::string& name = "a.ini") const { return (dir_.path() / name).string(); }
    void put(const std::string& bytes, const std::string& name = "a.ini") const
    {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::string get(const std::string& name = "a.ini") const
    {
        std::ifstream in(file(name), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return std::move(bytes).str();
    }
    mode_t modeOf(const std::string& name = "a.ini") const
    {
        struct stat info {};
        ::stat(file(name).c_str(), &info);
        return info.st_mode & 07777;
    }
    std::vector<std::string> filesInDir() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    gui::testing::RunDirectory dir_;
};

struct ReadCase {
    const char* name;
    std::string content;  // GBK bytes (ASCII here, or converted below)
    const char* section;
    const char* key;
    const char* expected;
};

class IniReadTest : public IniFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(IniReadTest, FindsWhatWindowsFinds)
{
    const ReadCase& c = GetParam();
    put(c.content);
    EXPECT_EQ(readIniItem(file(), c.section, c.key, "dflt"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniReadTest,
    ::testing::Values(
        ReadCase{"Plain", "[yh]\r\nzh=player\r\nmm=secret\r\n", "yh", "mm", "secret"},
        ReadCase{"CaseAndBlanks", "  [ YH ]  \n  ZH =  player one  \n", "yh", "zh", "player one"},
        ReadCase{"FirstSectionWins", "[a]\nk=1\n[a]\nk=2\n", "a", "k", "1"},
        ReadCase{"KeyOfOtherSection", "[a]\nk=1\n[b]\nj=2\n", "a", "j", "dflt"},
        ReadCase{"QuotesStripped", "[a]\nk=\"quoted value\"\n", "a", "k", "quoted value"},
        ReadCase{"OneQuoteKept", "[a]\nk=\"half\n", "a", "k", "\"half"},
        ReadCase{"EmptyValue", "[a]\nk=\n", "a", "k", ""},
        ReadCase{"MissingSection", "[a]\nk=1\n", "b", "k", "dflt"},
        ReadCase{"OddLines", "garbage before\n[a\nk=1\n=novalue\n;k=comment\nnoequals\n[]\n", "a", "k", "1"},
        ReadCase{"KeysBeforeAnySection", "k=0\n[a]\n", "a", "k", "dflt"},
        ReadCase{"NoFinalNewline", "[a]\nk=last", "a", "k", "last"},
        ReadCase{"NulEndsTheValue", std::string("[a]\nk=x\0y\n", 10), "a", "k", "x"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(IniFileTest, BlankSectionOrKeyGivesEmptyTextWithoutTouchingTheFile)
{
    put("[a]\nk=1\n");
    EXPECT_EQ(readIniItem(file(), "", "k", "dflt"), "");
    EXPECT_EQ(readIniItem(file(), "  \t", "k", "dflt"), "");
    EXPECT_EQ(readIniItem(file(), "a", " ", "dflt"), "");
    EXPECT_EQ(readIniItem("   ", "a", "k", "dflt"), "");
    EXPECT_EQ(readIniItem(file(), "\t a", "\x01k", "dflt"), "1");  // leading blanks and control characters skipped
}

TEST_F(IniFileTest, MissingFileGivesTheDefault)
{
    EXPECT_EQ(readIniItem(file("none.ini"), "a", "k", "dflt"), "dflt");
    EXPECT_EQ(readIniItem(file("none.ini"), "a", "k", ""), "");
}

TEST_F(IniFileTest, TextIsGbkOnDiskAndUtf8InMemory)
{
    ASSERT_TRUE(writeIniItem(file(), "yh", "zh", "玩家一"));
    EXPECT_EQ(get(), "[yh]\r\nzh=" + utf8ToGbk("玩家一") + "\r\n");
    EXPECT_EQ(get().find("玩家"), std::string::npos);
    EXPECT_EQ(readIniItem(file(), "yh", "zh", ""), "玩家一");
    // Chinese section and key names too, matched through GBK.
    ASSERT_TRUE(writeIniItem(file(), "用户", "名字", "值"));
    EXPECT_EQ(readIniItem(file(), "用户", "名字", ""), "值");
}

TEST_F(IniFileTest, GbkTrailBytesAreNotFoldedAsLetters)
{
    // "慰" and "玈" differ only where a GBK trail byte looks like 'A' or 'a'.
    const std::string upper = gbkToUtf8("\x81\x41"), lower = gbkToUtf8("\x81\x61");
    ASSERT_NE(upper, lower);
    ASSERT_TRUE(writeIniItem(file(), "s", upper, "1"));
    EXPECT_EQ(readIniItem(file(), "s", lower, "none"), "none");
    EXPECT_EQ(readIniItem(file(), "S", upper, "none"), "1");
}

TEST_F(IniFileTest, InvalidGbkReadsAsReplacementNeverFails)
{
    put("[a]\nk=ok\xff\x81\n");
    EXPECT_EQ(readIniItem(file(), "a", "k", ""), "ok??");
}

TEST_F(IniFileTest, OverlongValueIsCutAtACharacterBoundary)
{
    std::string value(kMaxIniValueBytes - 1, 'x');
    value += "\xc4\xe3";  // one GBK character across the limit
    value += std::string(100, 'y');
    put("[a]\nk=" + value + "\n");
    const std::string read = readIniItem(file(), "a", "k", "");
    EXPECT_EQ(read, std::string(kMaxIniValueBytes - 1, 'x'));
}

TEST_F(IniFileTest, WritesUpdateInPlaceAndKeepTheRest)
{
    put("; comment\n[a]\nk=1\nother=2\n\n[b]\nx=y\n");
    ASSERT_TRUE(writeIniItem(file(), "A", "K", "3"));
    ASSERT_TRUE(writeIniItem(file(), "a", "new", "4"));
    ASSERT_TRUE(writeIniItem(file(), "c", "z", "5"));
    EXPECT_EQ(get(), "; comment\n[a]\nK=3\nother=2\nnew=4\r\n\n[b]\nx=y\n[c]\r\nz=5\r\n");
}

TEST_F(IniFileTest, LeftOutValueDeletesKeyAndLeftOutKeyDeletesSection)
{
    put("[a]\nk=1\nj=2\n[b]\nx=y\n");
    ASSERT_TRUE(writeIniItem(file(), "a", "k", std::nullopt));
    EXPECT_EQ(get(), "[a]\nj=2\n[b]\nx=y\n");
    ASSERT_TRUE(writeIniItem(file(), "a", std::nullopt, std::nullopt));
    EXPECT_EQ(get(), "[b]\nx=y\n");
    ASSERT_TRUE(writeIniItem(file(), "none", "k", std::nullopt));
    EXPECT_EQ(get(), "[b]\nx=y\n");
}

TEST_F(IniFileTest, MissingFolderFailsAndCreatesNothing)
{
    EXPECT_FALSE(writeIniItem(file("sub/a.ini"), "a", "k", "v"));
    EXPECT_FALSE(fs::exists(dir_.path() / "sub"));
}

// Paths are this system's: a backslash is a byte of a folder's name.
TEST_F(IniFileTest, BackslashIsPartOfAName)
{
    fs::create_directories(dir_.path() / "pf\\inner");
    fs::create_directories(dir_.path() / "pf" / "inner");
    put("[yh]\r\nzh=decoy\r\n", "pf/inner/a.ini");
    const std::string path = (dir_.path() / "pf\\inner" / "a.ini").string();
    ASSERT_TRUE(writeIniItem(path, "yh", "zh", "me"));
    EXPECT_EQ(readIniItem(path, "yh", "zh", ""), "me");
    EXPECT_EQ(get("pf\\inner/a.ini"), "[yh]\r\nzh=me\r\n");
    EXPECT_EQ(get("pf/inner/a.ini"), "[yh]\r\nzh=decoy\r\n");
}

TEST_F(IniFileTest, LineBreaksCannotAddKeysOrSections)
{
    put("[yh]\nzh=me\n");
    const std::string before = get();
    EXPECT_FALSE(writeIniItem(file(), "yh", "zh", "x\r\nmm=injected"));
    EXPECT_FALSE(writeIniItem(file(), "yh", "zh", "x\n[other]"));
    EXPECT_FALSE(writeIniItem(file(), "yh", "k\nmm", "1"));
    EXPECT_FALSE(writeIniItem(file(), "yh", "mm=x", "1"));
    EXPECT_FALSE(writeIniItem(file(), "yh]\n[z", "k", "1"));
    EXPECT_EQ(get(), before);
    EXPECT_EQ(readIniItem(file(), "yh", "mm", "none"), "none");
}

TEST_F(IniFileTest, SeveralKeysGoInOneRewriteOrNotAtAll)
{
    put("[yh]\nzh=old\nmm=old\n");
    const std::array entries{IniEntry{"zh", "new"}, IniEntry{"mm", "x"}, IniEntry{"extra", "1"}};
    ASSERT_TRUE(writeIniItems(file(), "yh", entries));
    EXPECT_EQ(get(), "[yh]\nzh=new\nmm=x\nextra=1\r\n");
    const std::array bad{IniEntry{"zh", "newer"}, IniEntry{"mm", "a\nzh=injected"}};
    EXPECT_FALSE(writeIniItems(file(), "yh", bad));
    EXPECT_EQ(get(), "[yh]\nzh=new\nmm=x\nextra=1\r\n");
    EXPECT_FALSE(writeIniItems(file("sub/a.ini"), "yh", entries));
    EXPECT_FALSE(fs::exists(dir_.path() / "sub"));
}

TEST_F(IniFileTest, FolderInTheFilesPlaceReadsAsMissingAndRefusesWrites)
{
    fs::create_directories(dir_.path() / "a.ini" / "x");
    EXPECT_EQ(readIniItem(file(), "a", "k", "default"), "default");
    EXPECT_FALSE(writeIniItem(file(), "a", "k", "v"));
    EXPECT_TRUE(fs::is_directory(dir_.path() / "a.ini" / "x"));
}

TEST_F(IniFileTest, RewriteLeavesNoTemporaryFileBehind)
{
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(writeIniItem(file(), "a", "k", std::to_string(i)));
    EXPECT_EQ(filesInDir(), (std::vector<std::string>{"a.ini", "recorder.log"}));
}

TEST_F(IniFileTest, UnwritableFolderFailsAndKeepsTheOldFile)
{
    // A plain file where the folder should be refuses every user, root
    // included (permissions would not stop root).
    put("[a]\nk=old\n", "notadir");
    EXPECT_FALSE(writeIniItem(file("notadir/a.ini"), "a", "k", "new"));
    EXPECT_EQ(get("notadir"), "[a]\nk=old\n");
    EXPECT_EQ(filesInDir(), (std::vector<std::string>{"notadir", "recorder.log"}));
}

// --- Line endings -----------------------------------------------------------------

// A file as lines and the ending after each ("" for a last line without one).
struct LinedFile {
    std::vector<std::string> lines;
    std::vector<std::string> endings;

    std::string bytes() const
    {
        std::string out;
        for (std::size_t i = 0; i < lines.size(); ++i)
            out += lines[i] + endings[i];
        return out;
    }
};

struct EndingCase {
    std::string name;
    LinedFile file;
};

void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

// The endings of files written on any system: LF, CRLF, a lone CR, and all
// three mixed; with a line break after the last line or without one. In
// each, the section [s] and its key k present, the key missing (the section
// first or last in the file) or the section missing.
std::vector<EndingCase> endingCases()
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> styles{
        {"LF", {"\n"}}, {"CRLF", {"\r\n"}}, {"CR", {"\r"}}, {"Mixed", {"\r", "\n", "\r\n"}}};
    const std::vector<std::pair<std::string, std::vector<std::string>>> layouts{
        {"KeyPresent", {"[s]", "a=1", "k=old", "[t]", "b=2"}},
        {"KeyMissingSectionFirst", {"[s]", "a=1", "[t]", "b=2"}},
        {"KeyMissingSectionLast", {"[t]", "b=2", "[s]", "a=1"}},
        {"SectionMissing", {"[t]", "b=2"}}};
    std::vector<EndingCase> cases;
    for (const auto& [style, endings] : styles)
        for (const auto& [layout, lines] : layouts)
            for (const bool finalBreak : {true, false}) {
                LinedFile file{lines, {}};
                for (std::size_t i = 0; i < lines.size(); ++i)
                    file.endings.push_back(endings[i % endings.size()]);
                if (!finalBreak)
                    file.endings.back().clear();
                cases.push_back({style + "_" + layout + (finalBreak ? "" : "_NoFinalBreak"), std::move(file)});
            }
    return cases;
}

// What writing s.k=v makes of the file: the key's line gets the new text,
// or a new line follows the section's last one (a new section, the file's
// last line); every other byte stays, and the line before an added one
// gets a line break if it has none.
std::string afterWritingKey(LinedFile file)
{
    const auto at = [&file](const std::string& line) {
        return std::find(file.lines.begin(), file.lines.end(), line) - file.lines.begin();
    };
    const auto addAfter = [&file](std::ptrdiff_t index, std::vector<std::string> lines) {
        std::string& ending = file.endings[static_cast<std::size_t>(index)];
        if (ending.empty())
            ending = "\r\n";
        const auto where = static_cast<std::size_t>(index + 1);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            file.lines.insert(file.lines.begin() + static_cast<std::ptrdiff_t>(where + i), lines[i]);
            file.endings.insert(file.endings.begin() + static_cast<std::ptrdiff_t>(where + i), "\r\n");
        }
    };
    if (const auto key = at("k=old"); key < std::ssize(file.lines))
        file.lines[static_cast<std::size_t>(key)] = "k=v";
    else if (at("[s]") < std::ssize(file.lines))
        addAfter(at("a=1"), {"k=v"});
    else
        addAfter(std::ssize(file.lines) - 1, {"[s]", "k=v"});
    return file.bytes();
}

class LineEndings : public IniFileTest, public ::testing::WithParamInterface<EndingCase> {};

// Reading and writing agree on where a line ends: after a write every other
// key reads as before, the written key reads back, and the other lines keep
// their bytes.
TEST_P(LineEndings, AWriteKeepsEveryOtherLineAndReadsBack)
{
    const LinedFile& lined = GetParam().file;
    put(lined.bytes());
    const auto has = [&lined](const char* line) {
        return std::find(lined.lines.begin(), lined.lines.end(), line) != lined.lines.end();
    };
    const std::string a = has("a=1") ? "1" : "none";
    EXPECT_EQ(readIniItem(file(), "s", "a", "none"), a);
    EXPECT_EQ(readIniItem(file(), "t", "b", "none"), "2");
    EXPECT_EQ(readIniItem(file(), "s", "k", "none"), has("k=old") ? "old" : "none");

    ASSERT_TRUE(writeIniItem(file(), "s", "k", "v"));
    EXPECT_EQ(get(), afterWritingKey(lined));
    EXPECT_EQ(readIniItem(file(), "s", "k", "none"), "v");
    EXPECT_EQ(readIniItem(file(), "s", "a", "none"), a);
    EXPECT_EQ(readIniItem(file(), "t", "b", "none"), "2");
}

INSTANTIATE_TEST_SUITE_P(Files, LineEndings, ::testing::ValuesIn(endingCases()),
                         [](const auto& p) { return p.param.name; });

// A line that ends in a lone CR as the file's last byte: a line added after
// it starts a line of its own.
TEST_F(IniFileTest, LastLineEndingInALoneCrIsALineOfItsOwn)
{
    put("[s]\r\na=1\r");
    ASSERT_TRUE(writeIniItem(file(), "s", "k", "v"));
    EXPECT_EQ(get(), "[s]\r\na=1\rk=v\r\n");
    EXPECT_EQ(readIniItem(file(), "s", "a", "none"), "1");

    put("[t]\r\nb=2\r");
    ASSERT_TRUE(writeIniItem(file(), "s", "k", "v"));
    EXPECT_EQ(get(), "[t]\r\nb=2\r[s]\r\nk=v\r\n");
    EXPECT_EQ(readIniItem(file(), "t", "b", "none"), "2");
    EXPECT_EQ(readIniItem(file(), "s", "k", "none"), "v");
}

// The file is read in pieces; a CRLF that the end of one piece cuts in two
// is still one line ending, and a CR at that place is one of its own.
TEST_F(IniFileTest, LineEndingsWhereOneReadEnds)
{
    constexpr std::size_t kReadBytes = 64 * 1024;  // the reader's buffer
    for (const char* filler : {";", " "}) {
        for (const std::string ending : {"\r\n", "\r"}) {
            // The filler line's CR is the last byte of the first read.
            const std::string head = "[s]\r\n";
            const std::string fill = filler + std::string(kReadBytes - head.size() - 2, filler[0]);
            const std::string content = head + fill + ending + "a=1\r\n";
            ASSERT_EQ(content[kReadBytes - 1], '\r');
            put(content);
            EXPECT_EQ(readIniItem(file(), "s", "a", "none"), "1") << filler << " " << ending.size();
            ASSERT_TRUE(writeIniItem(file(), "s", "k", "v"));
            EXPECT_EQ(get(), content + "k=v\r\n");
            ASSERT_TRUE(writeIniItem(file(), "s", "a", "2"));
            EXPECT_EQ(get(), head + fill + ending + "a=2\r\nk=v\r\n");
        }
    }
}

// --- Things that are no file ------------------------------------------------

// Runs step, which must not wait on what stands at path. Should it wait on a
// FIFO after all, the test fails naming the step, then lets it go on as a
// writer that comes and goes would.
template <typename Step>
auto withoutWaiting(const char* step, const fs::path& path, Step fn)
{
    auto result = std::async(std::launch::async, fn);
    if (result.wait_for(60s) != std::future_status::ready) {
        ADD_FAILURE() << step << " waits on " << path;
        if (const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0)
            ::close(fd);
    }
    return result.get();
}

class StandInTest : public IniFileTest, public ::testing::WithParamInterface<StandInCase> {};

TEST_P(StandInTest, ReadsAsMissingAndIsNotWrittenOver)
{
    const StandIn kind = GetParam().kind;
    gui::testing::placeStandIn(kind, file());
    const auto before = gui::testing::snapshotFolder(dir_.path());
    const auto path = file();
    EXPECT_EQ(withoutWaiting("reading a key", path, [&] { return readIniItem(path, "yh", "zh", "none"); }), "none");
    const std::array<std::string_view, 2> keys{"zh", "mm"};
    EXPECT_EQ(withoutWaiting("reading keys", path, [&] { return readIniItems(path, "yh", keys); }),
              (std::vector<std::string>{"", ""}));
    EXPECT_FALSE(withoutWaiting("writing a key", path, [&] { return writeIniItem(path, "yh", "zh", "1"); }));
    EXPECT_FALSE(withoutWaiting("deleting a key", path, [&] { return writeIniItem(path, "yh", "zh", std::nullopt); }));
    EXPECT_FALSE(withoutWaiting("deleting a section", path,
                                [&] { return writeIniItem(path, "yh", std::nullopt, std::nullopt); }));
    EXPECT_TRUE(gui::testing::isStandIn(kind, file()));
    EXPECT_EQ(gui::testing::snapshotFolder(dir_.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StandInTest, ::testing::ValuesIn(gui::testing::allStandIns()),
                         [](const auto& p) { return std::string(p.param.name); });

// --- Large files ----------------------------------------------------------------

constexpr std::size_t k20MB = 20u << 20;

std::size_t statusKiB(const char* field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.starts_with(std::string(field) + ":"))
            return std::stoul(line.substr(line.find(':') + 1));
    return 0;
}

// How far the process's resident memory rose above where it was while step
// ran: the kernel's peak mark is set back to the present first.
template <typename Step>
std::size_t peakGrowthMiB(Step step)
{
    {
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5" << std::flush;
        EXPECT_TRUE(reset.good()) << "cannot set back the peak mark";
    }
    const std::size_t before = statusKiB("VmHWM");
    step();
    return (statusKiB("VmHWM") - before) / 1024;
}

// Copying such a file whole into memory, as a reader may, takes 20 MiB and
// more; reading it line by line takes a fixed few buffers.
constexpr std::size_t kBoundMiB = 8;

struct LargeReadCase {
    const char* name;
    std::string head, repeated, tail;  // the file: head, repeated up to 20 MB, tail
    std::string expected;
};

void PrintTo(const LargeReadCase& c, std::ostream* out) { *out << c.name; }

class LargeFileRead : public IniFileTest, public ::testing::WithParamInterface<LargeReadCase> {};

TEST_P(LargeFileRead, IsReadLineByLineInBoundedMemory)
{
    const LargeReadCase& c = GetParam();
    {
        std::ofstream out(file(), std::ios::binary);
        out << c.head;
        std::string chunk;
        while (chunk.size() < 64 * 1024)
            chunk += c.repeated;
        for (std::size_t written = 0; written < k20MB; written += chunk.size())
            out << chunk;
        out << c.tail;
    }
    std::string value;
    EXPECT_LT(peakGrowthMiB([&] { value = readIniItem(file(), "yh", "zh", "none"); }), kBoundMiB);
    EXPECT_EQ(value, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LargeFileRead,
    ::testing::Values(LargeReadCase{"EmptyLinesThenTheSection", "", "\r\n", "[yh]\r\nzh=found\r\n", "found"},
                      // The line is cut, and its value with it.
                      LargeReadCase{"OneEndlessLine", "[yh]\r\nzh=", "x", "", std::string(kMaxIniValueBytes, 'x')},
                      LargeReadCase{"EndlessLineBeforeTheSection", "", "x", "\n[yh]\nzh=after\n", "after"},
                      LargeReadCase{"EndlessSectionName", "[", "y", "]\nzh=1\n[yh]\nzh=2\n", "2"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(IniFileTest, LargeFileIsRewrittenInBoundedMemory)
{
    const std::string head = "[yh]\r\nzh=1\r\n";
    std::string middle;
    while (middle.size() < k20MB)
        middle += std::string(1023, 'x') + "\n";
    const std::string tail = "[b]\r\nk=2\r\n";
    put(head + middle + tail);
    const std::array entries{IniEntry{"zh", "2"}, IniEntry{"mm", "new"}};
    bool written = false;
    EXPECT_LT(peakGrowthMiB([&] { written = writeIniItems(file(), "yh", entries); }), kBoundMiB);
    ASSERT_TRUE(written);
    // The new key goes after the section's last line, the long ones included.
    EXPECT_TRUE(get() == "[yh]\r\nzh=2\r\n" + middle + "mm=new\r\n" + tail);
    EXPECT_EQ(filesInDir(), (std::vector<std::string>{"a.ini", "recorder.log"}));
}

// Beyond a sane size, a read looks no further and a write refuses to copy.
TEST_F(IniFileTest, FileBeyondTheLimitIsReadOnlyUpToItAndNotRewritten)
{
    put("[yh]\r\nzh=near\r\n");
    fs::resize_file(file(), kMaxIniFileBytes);  // a hole of zero bytes
    {
        std::ofstream out(file(), std::ios::binary | std::ios::app);
        out << "\n[far]\nk=1\n";
    }
    const auto size = fs::file_size(file());
    EXPECT_EQ(readIniItem(file(), "yh", "zh", "none"), "near");
    EXPECT_EQ(readIniItem(file(), "far", "k", "none"), "none");
    EXPECT_FALSE(writeIniItem(file(), "yh", "zh", "new"));
    EXPECT_EQ(fs::file_size(file()), size);
    EXPECT_EQ(readIniItem(file(), "yh", "zh", "none"), "near");
    EXPECT_EQ(filesInDir(), (std::vector<std::string>{"a.ini", "recorder.log"}));
}

// --- Permissions ------------------------------------------------------------------

TEST_F(IniFileTest, ReplacedFileKeepsItsPermissionBits)
{
    for (const mode_t mode : {0600, 0640, 0604, 0666, 0755}) {
        put("[a]\nk=1\n");
        ::chmod(file().c_str(), mode);
        ASSERT_TRUE(writeIniItem(file(), "a", "k", "2"));
        EXPECT_EQ(modeOf(), mode) << std::oct << mode;
    }
    // A new owner does not inherit a set-user-ID bit.
    ::chmod(file().c_str(), 04755);
    ASSERT_TRUE(writeIniItem(file(), "a", "k", "3"));
    EXPECT_EQ(modeOf(), 0755u);
}

// Root passes every permission check; a file that no permission bit lets
// anybody write is read-only to root as well, as to everybody.
TEST_F(IniFileTest, FileNobodyMayWriteIsNotReplaced)
{
    put("[a]\r\nk=old\r\n");
    ::chmod(file().c_str(), 0444);
    const auto before = gui::testing::snapshotFolder(dir_.path());
    EXPECT_FALSE(writeIniItem(file(), "a", "k", "new"));
    EXPECT_FALSE(writeIniItem(file(), "a", "k", std::nullopt));
    EXPECT_FALSE(writeIniItem(file(), "a", std::nullopt, std::nullopt));
    EXPECT_FALSE(writeIniItems(file(), "b", std::array{IniEntry{"k", "v"}}));
    EXPECT_EQ(gui::testing::snapshotFolder(dir_.path()), before);
}

// In a folder everybody may write, the rename alone would go through; the
// file's own permission bits must decide. As root the writer is a child
// that became user nobody; otherwise it is the file's owner, whose own
// permission bits forbid writing while others' allow it.
TEST_F(IniFileTest, FileTheUserMayNotWriteIsNotReplaced)
{
    const bool root = ::geteuid() == 0;
    const fs::path folder = dir_.path() / "shared";
    fs::create_directory(folder);
    ::chmod(dir_.path().c_str(), 0711);
    ::chmod(folder.c_str(), 0777);
    const std::string target = (folder / "a.ini").string();
    std::ofstream(target, std::ios::binary) << "[a]\r\nk=old\r\n";
    ::chmod(target.c_str(), root ? 0644 : 0464);
    const auto before = gui::testing::snapshotFolder(folder);

    EXPECT_EQ(inChild("writing", [&] {
        if (root && !becomeUser(65534, 65534))
            return 100;
        int result = 0;
        if (!writeIniItem(target, "a", "k", "new"))
            result |= 1;  // refused
        if (writeIniItem((folder / "own.ini").string(), "a", "k", "1"))
            result |= 2;  // while the folder takes a new file
        return result;
    }), 3);
    EXPECT_TRUE(fs::remove(folder / "own.ini"));
    EXPECT_EQ(gui::testing::snapshotFolder(folder), before);
}

// A written file keeps its owner, group and bits, whoever writes it: a
// new file is renamed over it where the writer may give that file both
// (root any owner and group, an owner a group he is in), else the file is
// rewritten in place. A writer other than root is a child that became
// user 12345.
struct OwnerCase {
    const char* name;
    uid_t writer;               // 0: root
    std::vector<gid_t> groups;  // the writer's other groups
    uid_t uid;                  // the file's owner and group
    gid_t gid;
    mode_t mode;
    mode_t folderMode;  // the folder is root's, in the file's group
    bool throughLink;   // written through a link of yet another owner
    bool renamed;       // else rewritten in place
};

void PrintTo(const OwnerCase& c, std::ostream* out) { *out << c.name; }

class OwnerAsRoot : public IniFileTest, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(OwnerAsRoot, ReplacedFileKeepsWhatTheWriterMayKeep)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: giving files to other users";  // words ./test counts apart
    const OwnerCase& c = GetParam();
    const fs::path folder = dir_.path() / "shared";
    fs::create_directory(folder);
    ::chmod(dir_.path().c_str(), 0711);
    ASSERT_EQ(::chown(folder.c_str(), 0, c.gid), 0);
    ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
    const std::string target = (folder / "a.ini").string();
    std::ofstream(target, std::ios::binary) << "[a]\r\nk=old\r\n";
    ASSERT_EQ(::chown(target.c_str(), c.uid, c.gid), 0);
    ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
    std::string path = target;
    if (c.throughLink) {
        path = (folder / "link.ini").string();
        fs::create_symlink("a.ini", path);
        ASSERT_EQ(::lchown(path.c_str(), 34567, 45678), 0);
    }

    struct stat before {};
    ASSERT_EQ(::stat(target.c_str(), &before), 0);

    EXPECT_EQ(inChild("writing", [&] {
        if (c.writer != 0 && !becomeUser(c.writer, c.writer, c.groups))
            return 100;
        return writeIniItem(path, "a", "k", "new") ? 0 : 1;
    }), 0);
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, c.uid);
    EXPECT_EQ(info.st_gid, c.gid);
    EXPECT_EQ(info.st_mode & 07777, c.mode);
    EXPECT_EQ(info.st_ino != before.st_ino, c.renamed);
    EXPECT_EQ(readIniItem(path, "a", "k", ""), "new");
    EXPECT_EQ(fs::is_symlink(path), c.throughLink);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, OwnerAsRoot,
    ::testing::Values(OwnerCase{"RootKeepsAnyOwner", 0, {}, 12345, 23456, 0640, 0755, false, true},
                      OwnerCase{"ThroughALinkTheFileItLeadsTo", 0, {}, 12345, 23456, 0604, 0755, true, true},
                      OwnerCase{"OwnerKeepsHisOtherGroup", 12345, {23456}, 12345, 23456, 0640, 0770, false, true},
                      OwnerCase{"OwnerKeepsAGroupHeIsNotIn", 12345, {}, 12345, 23456, 0640, 0777, false, false},
                      OwnerCase{"MemberKeepsTheOwner", 12345, {23456}, 12346, 23456, 0660, 0770, false, false},
                      OwnerCase{"OutsiderKeepsTheOwner", 12345, {}, 23456, 23456, 0666, 0777, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

// --- Links and new files ------------------------------------------------------------

// A file kept elsewhere (a synced folder, say) through a link, or a chain
// of links: the file it leads to is replaced, in its own folder, and keeps
// its bits; the links stay as they are.
TEST_F(IniFileTest, WriteThroughALinkReplacesTheFileItLeadsTo)
{
    fs::create_directories(dir_.path() / "synced");
    fs::create_directories(dir_.path() / "game");
    put("[yh]\r\nzh=old\r\n", "synced/data.ini");
    ::chmod(file("synced/data.ini").c_str(), 0640);
    fs::create_symlink("data.ini", dir_.path() / "synced" / "current.ini");
    fs::create_symlink("../synced/current.ini", dir_.path() / "game" / "a.ini");

    ASSERT_TRUE(writeIniItem(file("game/a.ini"), "yh", "zh", "new"));
    EXPECT_EQ(get("synced/data.ini"), "[yh]\r\nzh=new\r\n");
    EXPECT_EQ(modeOf("synced/data.ini"), 0640u);
    EXPECT_EQ(fs::read_symlink(dir_.path() / "game" / "a.ini"), "../synced/current.ini");
    EXPECT_EQ(fs::read_symlink(dir_.path() / "synced" / "current.ini"), "data.ini");
    EXPECT_EQ(gui::testing::snapshotFolder(dir_.path() / "game").size(), 1u);
    EXPECT_EQ(gui::testing::snapshotFolder(dir_.path() / "synced").size(), 2u);
    EXPECT_TRUE(writeIniItem(file("game/a.ini"), "yh", "zh", std::nullopt));
    EXPECT_EQ(get("synced/data.ini"), "[yh]\r\n");
}

// --- Files rewritten in place -------------------------------------------------------

ino_t inodeOf(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// A file with a second name is rewritten in place, longer and shorter: a
// new file under one name would leave the old content under the other.
// A file with one name is replaced by a new one, which a crash cannot
// leave incomplete.
TEST_F(IniFileTest, FileWithASecondNameIsRewrittenInPlaceAndStaysOneFile)
{
    put("[a]\r\nk=old\r\nlong=" + std::string(100, 'x') + "\r\n");
    fs::create_directory(dir_.path() / "backup");
    const std::string second = file("backup/a.ini");
    fs::create_hard_link(file(), second);
    const ino_t inode = inodeOf(file());

    ASSERT_TRUE(writeIniItem(file(), "a", "k", "new"));
    ASSERT_TRUE(writeIniItem(file(), "a", "long", std::nullopt));
    EXPECT_EQ(get(), "[a]\r\nk=new\r\n");
    EXPECT_EQ(get("backup/a.ini"), "[a]\r\nk=new\r\n");
    EXPECT_EQ(inodeOf(file()), inode);
    EXPECT_EQ(inodeOf(second), inode);
    EXPECT_EQ(fs::hard_link_count(file()), 2u);
    EXPECT_EQ(filesInDir(), (std::vector<std::string>{"a.ini", "backup", "recorder.log"}));

    fs::remove(second);
    ASSERT_TRUE(writeIniItem(file(), "a", "k", "renamed"));
    EXPECT_NE(inodeOf(file()), inode);
}

// A rewrite in place that fails says so and leaves no copy. Where the
// disk is full, it fails before anything is written over.
struct InPlaceFailureCase {
    const char* name;
    long call;  // refused with error
    int error;
    bool fileWhole;
};

void PrintTo(const InPlaceFailureCase& c, std::ostream* out) { *out << c.name; }

class InPlaceFailure : public IniFileTest, public ::testing::WithParamInterface<InPlaceFailureCase> {};

TEST_P(InPlaceFailure, IsReportedAndLeavesNoCopy)
{
    const InPlaceFailureCase& c = GetParam();
    put("[a]\r\nk=old\r\n");
    fs::create_hard_link(file(), file("b.ini"));
    EXPECT_EQ(inChild("writing", [&] {
        if (!refuseSystemCalls({{c.call}}, c.error))
            return 100;
        return writeIniItem(file(), "a", "k", "a longer value") ? 1 : 0;
    }), 0);
    EXPECT_EQ(filesInDir(), (std::vector<std::string>{"a.ini", "b.ini", "recorder.log"}));
    if (c.fileWhole) {
        EXPECT_EQ(get(), "[a]\r\nk=old\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Calls, InPlaceFailure,
                         ::testing::Values(InPlaceFailureCase{"NoRoomToReserve", SYS_fallocate, ENOSPC, true},
                                           InPlaceFailureCase{"NoRoomToWrite", SYS_pwrite64, ENOSPC, false},
                                           InPlaceFailureCase{"CutFails", SYS_ftruncate, EIO, false},
                                           InPlaceFailureCase{"FlushFails", SYS_fsync, EIO, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// A new file is made as any program makes one: what the umask allows of
// 0666. (It may hold a password's hash: under umask 077 nobody else reads
// it.) A replaced file keeps its own bits, whatever the umask, and its
// temporary copy is at no moment open to more users than the file: it is
// made for its owner alone and gets the file's bits (as bits, or as an
// ACL) only then. (A writer who may change neither, nor remove files,
// leaves the copy as it was made.)
TEST_F(IniFileTest, NewFileGetsWhatTheUmaskAllowsAndACopyNoMoreThanItsFile)
{
    struct Umask {
        explicit Umask(mode_t mask) : old(::umask(mask)) {}
        ~Umask() { ::umask(old); }
        mode_t old;
    };
    for (const mode_t mask : {0000, 0002, 0022, 0077}) {
        const Umask scoped(mask);
        fs::remove(file());
        ASSERT_TRUE(writeIniItem(file(), "a", "k", "1")) << std::oct << mask;
        EXPECT_EQ(modeOf(), 0666u & ~mask) << std::oct << mask;
        for (const mode_t mode : {0646, 0600}) {
            ::chmod(file().c_str(), mode);
            ASSERT_TRUE(writeIniItem(file(), "a", "k", "2")) << std::oct << mask << " " << mode;
            EXPECT_EQ(modeOf(), mode) << std::oct << mask << " " << mode;
        }

        const auto changeBitsOrRemove = {Refusal{SYS_fchmod}, Refusal{SYS_fchmodat}, Refusal{SYS_fsetxattr},
#ifdef SYS_unlink
                                         Refusal{SYS_unlink},
#endif
                                         Refusal{SYS_unlinkat}};
        EXPECT_EQ(inChild("writing without changing permissions", [&] {
            return refuseSystemCalls(changeBitsOrRemove, EPERM) && !writeIniItem(file(), "a", "k", "3") ? 0 : 1;
        }), 0) << std::oct << mask;
        const std::vector<std::string> names = filesInDir();
        ASSERT_EQ(names.size(), 3u) << std::oct << mask;
        const std::string& copy = names[0];
        ASSERT_TRUE(copy.starts_with(".ini-")) << copy;
        EXPECT_EQ(modeOf(copy), 0600u) << std::oct << mask;
        EXPECT_EQ(fs::file_size(file(copy)), 0u);
        fs::remove(file(copy));
        EXPECT_EQ(get(), "[a]\r\nk=2\r\n");
    }
}

// --- Temporary files --------------------------------------------------------------

// A write killed halfway leaves its temporary file, unlocked (the kernel
// drops a dead process's locks); the next write in that folder removes it,
// but nothing else: not a temporary file a running write holds, nor
// anything whose name, or kind, only resembles one.
TEST_F(IniFileTest, NextWriteRemovesWhatKilledWritesLeftAndNothingElse)
{
    const auto plain = [&](const char* name) { put("[a]\r\nk=half\r\n", name); };
    plain(".ini-Ab12Cd");  // left by a killed write
    plain(".ini-0zZ9aA");
    plain(".ini-Ef34Gh");  // a write going on in another process
    const int running = ::open(file(".ini-Ef34Gh").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(running, LOCK_EX | LOCK_NB), 0);
    for (const char* name : {".ini-Ab12C", ".ini-Ab12Cde", "x.ini-Ab12Cd", ".ini-Ab_2Cd", ".INI-Ab12Cd", "target"})
        plain(name);
    fs::create_directory(dir_.path() / ".ini-Dir123");
    fs::create_symlink("target", dir_.path() / ".ini-Lnk123");
    gui::testing::placeStandIn(StandIn::Fifo, file(".ini-Fifo12"));

    ASSERT_TRUE(writeIniItem(file(), "a", "k", "1"));
    EXPECT_EQ(filesInDir(), (std::vector<std::string>{".INI-Ab12Cd", ".ini-Ab12C", ".ini-Ab12Cde", ".ini-Ab_2Cd",
                                                      ".ini-Dir123", ".ini-Ef34Gh", ".ini-Fifo12", ".ini-Lnk123",
                                                      "a.ini", "recorder.log", "target", "x.ini-Ab12Cd"}));
    ::close(running);
    ASSERT_TRUE(writeIniItem(file(), "a", "k", "2"));
    EXPECT_FALSE(fs::exists(file(".ini-Ef34Gh")));
}

// Names of temporary files need no random bytes: where a sandbox or an
// old kernel refuses getrandom, writes go on, one after another in one
// folder.
TEST_F(IniFileTest, WritesGoOnWhereTheSystemGivesNoRandomBytes)
{
    EXPECT_EQ(inChild("writing without random bytes", [&] {
        if (!refuseSystemCalls({{SYS_getrandom}}, ENOSYS))
            return 100;
        for (int i = 0; i < 20; ++i) {
            const std::string value = std::to_string(i);
            if (!writeIniItem(file(), "a", "k", value) || readIniItem(file(), "a", "k", "") != value)
                return 1;
        }
        return 0;
    }), 0);
    EXPECT_EQ(filesInDir(), (std::vector<std::string>{"a.ini", "recorder.log"}));
}

// Every descriptor a write opens is closed on exec from its first moment,
// so that a program another thread starts meanwhile gets none of them. In
// a child where every call that would open one without close-on-exec
// fails, writes go on as before, and remove what a killed write left.
TEST_F(IniFileTest, WriteOpensNoDescriptorThatAStartedProgramWouldGet)
{
    put("[a]\r\nk=half\r\n", ".ini-Ab12Cd");
    const auto openWithoutCloseOnExec = {Refusal{SYS_openat, 2, O_CLOEXEC, 0},
#ifdef SYS_open
                                         Refusal{SYS_open, 1, O_CLOEXEC, 0},
                                         Refusal{SYS_dup2},
#endif
                                         Refusal{SYS_dup}, Refusal{SYS_dup3, 2, O_CLOEXEC, 0},
                                         Refusal{SYS_fcntl, 1, ~0u, F_DUPFD}};
    EXPECT_EQ(inChild("writing with close-on-exec descriptors only", [&] {
        if (!refuseSystemCalls(openWithoutCloseOnExec, EMFILE))
            return 100;
        const bool written = writeIniItem(file(), "a", "k", "1") && writeIniItem(file(), "a", "j", "2");
        return written && readIniItem(file(), "a", "k", "") == "1" ? 0 : 1;
    }), 0);
    EXPECT_EQ(filesInDir(), (std::vector<std::string>{"a.ini", "recorder.log"}));
    EXPECT_EQ(get(), "[a]\r\nk=1\r\nj=2\r\n");
}

TEST(Gbk, RoundTripsAndReplacesWhatItCannotHold)
{
    EXPECT_EQ(gbkToUtf8(utf8ToGbk("团队竞技模式 abc")), "团队竞技模式 abc");
    EXPECT_EQ(utf8ToGbk("😀x"), "?x");           // no GBK form
    EXPECT_EQ(utf8ToGbk("\xff" "a"), "?a");      // not UTF-8
    EXPECT_EQ(gbkToUtf8("a\x81"), "a?");         // cut in the middle of a character
}

} // namespace
} // namespace gui::platform
