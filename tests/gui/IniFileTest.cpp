// Profile files: Windows semantics, GBK on disk, safe rewrites.
#include "gui/platform/IniFile.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "gui/platform/Gbk.h"
#include "gui/testing/Driver.h"

namespace gui::platform {
namespace {

namespace fs = std::filesystem;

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
        return std::string(std::istreambuf_iterator<char>(in), {});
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

TEST_F(IniFileTest, BackslashPathsWork)
{
    fs::create_directory(dir_.path() / "Orv_zandline");
    const std::string path = dir_.path().string() + "\\Orv_zandline\\Orv_Data.dll";
    ASSERT_TRUE(writeIniItem(path, "yh", "zh", "me"));
    EXPECT_EQ(readIniItem(path, "yh", "zh", ""), "me");
    EXPECT_TRUE(fs::exists(dir_.path() / "Orv_zandline" / "Orv_Data.dll"));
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

TEST(Gbk, RoundTripsAndReplacesWhatItCannotHold)
{
    EXPECT_EQ(gbkToUtf8(utf8ToGbk("团队竞技模式 abc")), "团队竞技模式 abc");
    EXPECT_EQ(utf8ToGbk("😀x"), "?x");           // no GBK form
    EXPECT_EQ(utf8ToGbk("\xff" "a"), "?a");      // not UTF-8
    EXPECT_EQ(gbkToUtf8("a\x81"), "a?");         // cut in the middle of a character
}

} // namespace
} // namespace gui::platform
