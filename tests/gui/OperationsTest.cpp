// Programs started, time, message boxes, music, random numbers and the
// native-window calls, as handlers use them.
#include <gtest/gtest.h>

#include <QtCore/qnamespace.h>

#include <filesystem>
#include <fstream>

#include "FixtureProgram.h"
#include "gui/testing/Driver.h"

namespace {

using namespace fixture;
using namespace std::chrono_literals;
using gui::Operations;
using gui::Value;
using gui::testing::Driver;
using gui::testing::RunDirectory;
using gui::testing::Session;

// Runs one handler body on a click of the main window's button.
template <typename Body>
void onButton(const RunDirectory& dir, Body body, const std::function<void(Session&)>& after = {})
{
    // The lambda captures body by reference and passes on the Operations it receives, so the
    // caller's body runs as the main button's handler; the folder given here is the one the
    // handler's GetRunDirectory reports, which is where the launch cases below find their
    // programs.
    Driver driver(makeProgram({{kMainButton, [&](Operations& ops) { body(ops); }}}), {.runDirectory = dir.path()});
    driver.run([&](Session& s) {
        // The after callback runs in the same session right after the click, so it still sees the
        // session's records of message boxes and started processes; an empty function skips it.
        s.click(kMain, "按钮1");
        if (after)
            after(s);
    });
}

// --- RunProgram ---

struct LaunchCase {
    // The name becomes the instantiated test's suffix through the name generator below, so it has
    // to be a valid gtest name of letters, digits and underscores.
    const char* name;
    const char* place;    // where the recorder copy lies, relative to the run directory
    const char* literal;  // what the handler appends to "\"" + run directory
    // These are the arguments the recorder copy reports receiving, after the command line has been
    // split at blanks and unquoted.
    std::vector<std::string> args;
};

class RunProgramLaunch : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(RunProgramLaunch, StartsTheProgramInTheRunDirectory)
{
    const LaunchCase& c = GetParam();
    RunDirectory dir;
    dir.placeRecorder(c.place);
    bool started = false;
    std::string commandLine;
    onButton(dir, [&](Operations& ops) {
        // The command line is a quote, then the run directory as it stands, then the literal,
        // whose own backslashes become separators.
        commandLine = "\"" + ops.GetRunDirectory() + c.literal;
        started = ops.RunProgram(commandLine);
    }, [&](Session& s) {
        // The session keeps one entry for each RunProgram call, with its exact command line and
        // whether the start succeeded.
        ASSERT_EQ(s.startedProcesses().size(), 1u);
        EXPECT_EQ(s.startedProcesses()[0].commandLine, commandLine);
        EXPECT_TRUE(s.startedProcesses()[0].started);
    });
    EXPECT_TRUE(started);
    // Each recorder copy notes its start: its place relative to the run directory, its arguments
    // and its working directory.
    const auto starts = dir.starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].program, c.place);
    EXPECT_EQ(starts[0].args, c.args);
    // The working directory is the run directory and not the program's own folder: in
    // BlanksInFolder the program lies in a subfolder, yet its cwd is still dir.path().
    EXPECT_EQ(starts[0].cwd, dir.path().string());
}

// ExeAppendedAndArguments names cstrike without .exe, and .exe is appended to the quoted name
// only; the last argument keeps its own .exe. In QuotedArguments the literal's a\\\"b, three
// backslashes before a quote, becomes a\"b, because each pair gives one backslash and the third
// escapes the quote.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, RunProgramLaunch,
    ::testing::Values(
        LaunchCase{"ChineseName", "团队竞技模式.exe", "\\团队竞技模式.exe\"", {}},
        LaunchCase{"BlanksInFolder", "OrvellZand单机版V1.7 新版《Ashfall》/loginpad.exe",
                   "\\OrvellZand单机版V1.7 新版《Ashfall》\\loginpad.exe\"", {}},
        LaunchCase{"ExeAppendedAndArguments", "cstrike.exe", "\\cstrike\" +maxplayers 16 +map Orv_YanFaJiDi.exe",
                   {"+maxplayers", "16", "+map", "Orv_YanFaJiDi.exe"}},
        LaunchCase{"QuotedArguments", "tool.exe", "\\tool.exe\" \"two words\" a\\\\\\\"b", {"two words", "a\\\"b"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RunProgram, MissingProgramReportsFalseAndShowsNothing)
{
    RunDirectory dir;
    bool started = true;
    // The program does not exist. RunProgram returns false and shows no message box, but the
    // attempt is still recorded, with started set to false.
    onButton(dir, [&](Operations& ops) { started = ops.RunProgram("\"" + ops.GetRunDirectory() + "\\刀锋.exe\""); },
             [](Session& s) {
                 EXPECT_TRUE(s.messageBoxes().empty());
                 ASSERT_EQ(s.startedProcesses().size(), 1u);
                 EXPECT_FALSE(s.startedProcesses()[0].started);
             });
    EXPECT_FALSE(started);
}

TEST(RunProgram, ANonExecutableFileIsNotStarted)
{
    RunDirectory dir;
    // The file has the .exe name but holds text, so it cannot be executed, and RunProgram reports
    // false even though the file exists.
    std::ofstream(dir.path() / "data.exe") << "not a program";
    bool started = true;
    onButton(dir, [&](Operations& ops) { started = ops.RunProgram("\"" + ops.GetRunDirectory() + "\\data.exe\""); });
    EXPECT_FALSE(started);
}

TEST(RunProgram, RunDirectoryWithAQuoteIsRefused)
{
    RunDirectory outer;
    // "a\" b" would end the quoted path at "a"; the literal would then name
    // the program "a" in outer with arguments of its own.
    const auto quoted = outer.path() / "a\" b";
    std::filesystem::create_directory(quoted);
    // a.exe in outer is what a misread command line would start, and x.exe in the quoted folder is
    // what the literal names. Neither one may start.
    outer.placeRecorder("a.exe");
    outer.placeRecorder("a\" b/x.exe");
    bool started = true;
    Driver driver(makeProgram({{kMainButton, [&](Operations& ops) { started = ops.RunProgram("\"" + ops.GetRunDirectory() + "\\x.exe\""); }}}),
                  {.runDirectory = quoted});
    driver.run([](Session& s) { s.click(kMain, "按钮1"); });
    EXPECT_FALSE(started);
    // outer's starts() also lists copies in its subfolders, as the nested launch case shows, so an
    // empty list proves that neither a.exe nor x.exe ran.
    EXPECT_TRUE(outer.starts().empty());
}

TEST(RunProgram, WaitReturnsAfterTheProgramEnded)
{
    RunDirectory dir;
    dir.placeRecorder("w.exe");
    std::size_t startsWhenReturned = 0;
    onButton(dir, [&](Operations& ops) {
        // The second argument makes RunProgram wait. The quoted name w gets .exe appended, and
        // done is its single argument.
        ASSERT_TRUE(ops.RunProgram("\"" + ops.GetRunDirectory() + "\\w\" done", true));
        // recorder.log gets one line per start. Finding that line as soon as RunProgram returns
        // shows the call waited for the program's run.
        std::ifstream log(dir.path() / "recorder.log");
        std::string line;
        while (std::getline(log, line))
            ++startsWhenReturned;
    });
    EXPECT_EQ(startsWhenReturned, 1u);
}

// Each start gives the program its start-up work before the handler goes
// on, so programs started one after another work one after another. The
// wait is real time: the virtual clock of the test does not move.
TEST(RunProgram, WaitsForEachProgramsStartUpWorkOnTheRealClock)
{
    RunDirectory dir;
    dir.placeSlowStarter("first.exe");
    dir.placeSlowStarter("second.exe");
    onButton(dir, [&](Operations& ops) {
        EXPECT_TRUE(ops.RunProgram("\"" + ops.GetRunDirectory() + "\\first.exe\""));
        EXPECT_TRUE(ops.RunProgram("\"" + ops.GetRunDirectory() + "\\second.exe\""));
    }, [](Session& s) { EXPECT_EQ(s.now(), 0ms); });
    std::vector<std::string> order;
    // The notes come in the order the slow starters wrote them. The first program's begin and
    // ready both come before the second's begin, so the second start came only after the first's
    // start-up work.
    for (const RunDirectory::StartupNote& note : dir.startupNotes())
        order.push_back(note.moment + " " + note.program);
    EXPECT_EQ(order, (std::vector<std::string>{"begin first.exe", "ready first.exe", "begin second.exe",
                                               "ready second.exe"}));
}

// --- Time ---

TEST(Time, SleepAndDelayIgnoreZeroAndNegative)
{
    RunDirectory dir;
    std::vector<long> times;
    onButton(dir, [&](Operations& ops) {
        // Zero and negative durations return at once, so the clock checked in the callback below
        // still reads 0ms.
        ops.SleepMs(-5);
        ops.DelayMs(0);
        ops.DelayMs(-1);
    }, [](Session& s) { EXPECT_EQ(s.now(), 0ms); });
}

TEST(Time, SleepMsLetsTheTimePassWithoutRunningAnything)
{
    RunDirectory dir;
    int ticks = 0;
    Driver driver(makeProgram({
        {kMainButton, [&](Operations& ops) {
             // SleepMs moves the virtual clock 300ms forward without handling events, so the
             // timer's handler can only run after this handler returns.
             ops.SleepMs(300);
             EXPECT_EQ(ticks, 0);  // nothing ran meanwhile
         }},
        {kMainTimer, [&](Operations&) { ++ticks; }},
    }));
    driver.run([&](Session& s) {
        s.click(kMain, "按钮1");
        EXPECT_EQ(s.now(), 300ms);
        EXPECT_EQ(ticks, 1);  // missed ticks merge into one
    });
}

TEST(Time, DelayMsKeepsTheWindowsWorking)
{
    std::vector<std::string> trace;
    Driver driver(makeProgram({
        {kMainButton, [&](Operations& ops) {
             trace.push_back("delay");
             ops.DelayMs(3500);
             trace.push_back("delay over");
         }},
        {kMainPicBtn, [&](Operations&) { trace.push_back("clicked meanwhile"); }},
    }));
    driver.run([&](Session& s) {
        s.click(kMain, "按钮1");
        // DelayMs handles events while it waits, so after 3000ms the click below reaches its own
        // handler while the button's handler is still inside the delay.
        s.advance(3000ms);
        s.click(kMain, "图形按钮1");
        // There are two entries because only 3000 of the 3500ms have passed and "delay over" has
        // not been written yet.
        EXPECT_EQ(trace.size(), 2u);
        // The last 500ms brings the clock to exactly 3500ms, which ends the delay, and the
        // button's handler then records "delay over".
        s.advance(500ms);
        EXPECT_EQ(s.now(), 3500ms);
    });
    EXPECT_EQ(trace, (std::vector<std::string>{"delay", "clicked meanwhile", "delay over"}));
}

// --- Message boxes ---

TEST(MessageBox, ShowsValuesAsTextWithTheDefaultCaption)
{
    RunDirectory dir;
    std::vector<int> results;
    Driver driver(makeProgram({{kMainButton, [&](Operations& ops) {
        // Each call blocks the handler until the session answers it, so the boxes appear one after
        // another and answerMessageBox takes them in this order.
        results.push_back(ops.ShowMessageBox(true));
        results.push_back(ops.ShowMessageBox(42, 4, "问题"));
        results.push_back(ops.ShowMessageBox(std::string("文本"), 1 | 0x30));
    }}}));
    driver.run([&](Session& s) {
        s.click(kMain, "按钮1");
        // Given no button, the answer to this default-style box is kOk, as the results show.
        s.answerMessageBox();
        s.answerMessageBox(gui::msgbox::kYes);
        // Style 1 | 0x30 has only OK and Cancel buttons. Answering Yes throws, and the box stays
        // open for the Cancel below, which is what the handler gets.
        EXPECT_THROW(s.answerMessageBox(gui::msgbox::kYes), gui::testing::DriverError);  // OK/Cancel box
        s.answerMessageBox(gui::msgbox::kCancel);
        const auto boxes = s.messageBoxes();
        ASSERT_EQ(boxes.size(), 3u);
        EXPECT_EQ(boxes[0].text, "真");
        EXPECT_EQ(boxes[0].caption, "信息：");
        EXPECT_EQ(boxes[1].text, "42");
        EXPECT_EQ(boxes[1].caption, "问题");
        // The style is kept exactly as given: 1 | 0x30 is 0x31.
        EXPECT_EQ(boxes[2].style, 0x31);
    });
    EXPECT_EQ(results, (std::vector<int>{gui::msgbox::kOk, gui::msgbox::kYes, gui::msgbox::kCancel}));
}

TEST(ToText, NumbersTextsAndBools)
{
    EXPECT_EQ(gui::ToText(Value(-12)), "-12");
    EXPECT_EQ(gui::ToText(Value(std::string("字"))), "字");
    EXPECT_EQ(gui::ToText(Value(false)), "假");
    // BitOr combines every argument: 1 | 2 is 3, and with 0x80000 that makes 0x80003.
    EXPECT_EQ(gui::BitOr(1, 2, 0x80000), 0x80003);
}

// --- Music ---

TEST(Music, PlaysWithItsWindowAndStops)
{
    Driver driver(makeProgram({
        {kMainButton, [](Operations& ops) { ops.LoadWindow(ref(kMusic), std::nullopt, false); }},
        {kMainPicBtn, [](Operations& ops) { ops.StopSound(); }},
    }));
    driver.run([&](Session& s) {
        EXPECT_FALSE(s.soundPlaying());
        s.click(kMain, "按钮1");
        EXPECT_TRUE(s.soundPlaying());
        s.click(kMain, "图形按钮1");
        EXPECT_FALSE(s.soundPlaying());
        // Escape closes the music window. The next click loads a new instance, and its music plays
        // again.
        s.pressKey(kMusic, Qt::Key_Escape);
        s.click(kMain, "按钮1");  // a fresh instance starts it again
        EXPECT_TRUE(s.soundPlaying());
        s.pressKey(kMusic, Qt::Key_Escape);  // destroying its window stops it
        EXPECT_FALSE(s.soundPlaying());
    });
}

TEST(Assets, BrokenPicturesAndMusicNeverCrash)
{
    Driver driver(makeProgram({{kMainButton, [](Operations& ops) { ops.LoadWindow(ref(kBroken), std::nullopt, false); }}}));
    driver.run([&](Session& s) {
        s.click(kMain, "按钮1");
        EXPECT_TRUE(s.isLoaded(kBroken));
        EXPECT_FALSE(s.soundPlaying());  // broken.wav: nothing to play
        s.advance(1000ms);
        s.pressKey(kBroken, Qt::Key_Escape);
        // After a second with the broken window open and then its closing, the program is still
        // running.
        EXPECT_FALSE(s.ended());
    });
}

// --- Random numbers ---

TEST(RandomBetween, SameSequenceInEveryRun)
{
    std::vector<std::vector<int>> runs;
    for (int run = 0; run < 2; ++run) {
        std::vector<int> draws;
        Driver driver(makeProgram({{kMainButton, [&](Operations& ops) {
            for (int i = 0; i < 3; ++i)
                draws.push_back(ops.RandomBetween(1, 5));
        }}}));
        driver.run([](Session& s) { s.click(kMain, "按钮1"); });
        runs.push_back(draws);
    }
    // The expected draws are fixed raw values taken modulo the range's width of 5, plus the lower
    // bound 1, which gives 2, 3 and 5.
    EXPECT_EQ(runs[0], (std::vector<int>{1 + 41 % 5, 1 + 18467 % 5, 1 + 6334 % 5}));
    EXPECT_EQ(runs[1], runs[0]);
}

// --- Native windows ---

constexpr int kGwlExStyle = -20;
// These are Win32's extended-style index and layered bit, in the form GetWindowLongA and
// SetWindowLongA take them.
constexpr int kWsExLayered = 0x80000;

TEST(NativeWindow, ColourKeyMakesKeyPixelsSeeThrough)
{
    int previous = -1, handle = 0;
    Driver driver(makeProgram({
        {kMainButton, [](Operations& ops) { ops.LoadWindow(ref(kKeyed), std::nullopt, false); }},
        {kKeyedCreated, [&](Operations& ops) {
             handle = ops.GetWindowHandle(ref(kKeyed));
             const int style = ops.GetWindowLongA(handle, kGwlExStyle);
             // SetWindowLongA returns the style as it was before the change, so previous is
             // checked after the run to show the layered bit was absent.
             previous = ops.SetWindowLongA(handle, kGwlExStyle, gui::BitOr(style, kWsExLayered));
             EXPECT_EQ(ops.GetWindowLongA(handle, kGwlExStyle), style | kWsExLayered);
             // Magenta is the key colour, 200 the alpha, and flag 1 uses the key colour only, so
             // pure magenta pixels become see-through while the others stay solid. The result 1
             // means the call succeeded.
             EXPECT_EQ(ops.SetLayeredWindowAttributes(handle, 0xFF00FF, 200, 1), 1);
         }},
    }));
    driver.run([&](Session& s) {
        s.click(kMain, "按钮1");
        EXPECT_TRUE(s.seeThrough(kKeyed, 50, 50));   // magenta background
        EXPECT_FALSE(s.seeThrough(kKeyed, 50, 10));  // the white title label
        EXPECT_FALSE(s.seeThrough(kMain, 50, 50));   // not layered
    });
    EXPECT_NE(handle, 0);
    EXPECT_EQ(previous & kWsExLayered, 0);
}

TEST(NativeWindow, LayeredAttributesNeedTheLayeredStyle)
{
    int result = -1;
    onButton(RunDirectory(), [&](Operations& ops) {
        // The main window never got the layered style, so the call refuses it and returns 0.
        result = ops.SetLayeredWindowAttributes(ops.GetWindowHandle(ref(kMain)), 0xFF00FF, 0, 1);
        // Handle 0 names no window, and reading its style gives 0.
        EXPECT_EQ(ops.GetWindowLongA(0, kGwlExStyle), 0);
        EXPECT_EQ(ops.GetWindowHandle(ref(kPageB)), 0);  // not loaded
    });
    EXPECT_EQ(result, 0);
}

TEST(NativeWindow, CaptionDragMovesTheWindowUntilRelease)
{
    Driver driver(makeProgram({
        {kMainButton, [](Operations& ops) { ops.LoadWindow(ref(kKeyed), std::nullopt, false); }},
        {kKeyedLabelDown, [](Operations& ops) { ops.SendWindowMessage(ref(kKeyed), 0xA1, 2, 0); }},
    }));
    driver.run([&](Session& s) {
        s.click(kMain, "按钮1");
        const auto [x, y] = s.windowPosition(kKeyed);
        s.press(kKeyed, "透明标签1");
        s.moveMouseBy(30, 20);
        EXPECT_EQ(s.windowPosition(kKeyed), (std::pair{x + 30, y + 20}));
        s.moveMouseBy(-10, 5);
        s.release();
        // Moves add up: +30,+20 and then -10,+5 make +20,+25, and the release leaves the window at
        // that place.
        EXPECT_EQ(s.windowPosition(kKeyed), (std::pair{x + 20, y + 25}));
    });
}

TEST(NativeWindow, ScreenSizeAndWindowPositionProperties)
{
    onButton(RunDirectory(), [](Operations& ops) {
        EXPECT_EQ(ops.ScreenWidth(), 800);  // the offscreen screen
        EXPECT_EQ(ops.ScreenHeight(), 800);
        // Left and top set the window's position, and reading them back gives the same numbers.
        ops.WriteProperty(ref(kMain), gui::prop::kLeft, 10);
        ops.WriteProperty(ref(kMain), gui::prop::kTop, 20);
        EXPECT_EQ(ops.ReadProperty(ref(kMain), gui::prop::kLeft), Value(10));
        EXPECT_EQ(ops.ReadProperty(ref(kMain), gui::prop::kTop), Value(20));
        ops.WriteProperty(ref(kMain), gui::prop::kPositionState, 2);
        EXPECT_EQ(ops.ReadProperty(ref(kMain), gui::prop::kPositionState), Value(2));
    });
}

// --- Profile files ---

// Only the literal after the run directory has its backslashes turned into
// separators; one in the run directory's own name stays part of the name.
TEST(ProfileFiles, RunDirectoryWithABackslashHoldsTheFile)
{
    RunDirectory outer;
    // pf\inner is a single folder with a backslash in its name. pf/inner/cfg next to it is the
    // folder that converting the whole path would reach, so it has to stay empty.
    const std::filesystem::path inner = outer.path() / "pf\\inner";
    const std::filesystem::path lookAlike = outer.path() / "pf" / "inner" / "cfg";
    std::filesystem::create_directories(inner / "cfg");
    std::filesystem::create_directories(lookAlike);
    Driver driver(makeProgram({{kMainButton,
                                [](Operations& ops) {
                                    // Only \cfg\a.ini becomes /cfg/a.ini, while the run directory
                                    // keeps its backslash, so the file is written under the folder
                                    // named pf\inner.
                                    const std::string file = ops.GetRunDirectory() + "\\cfg\\a.ini";
                                    EXPECT_TRUE(ops.WriteIniItem(file, "s", "k", "v"));
                                    EXPECT_EQ(ops.ReadIniItem(file, "s", "k"), "v");
                                }}}),
                  {.runDirectory = inner});
    driver.run([](Session& s) { s.click(kMain, "按钮1"); });
    EXPECT_TRUE(std::filesystem::is_regular_file(inner / "cfg" / "a.ini"));
    EXPECT_TRUE(std::filesystem::is_empty(lookAlike));
}

TEST(WebAddress, IsHandedToTheBrowserNotRun)
{
    onButton(RunDirectory(), [](Operations& ops) { ops.OpenWebAddress("http://example.invalid/help"); },
             [](Session& s) {
                 // The address is recorded among the session's opened addresses, and no process
                 // start is recorded for it.
                 EXPECT_EQ(s.openedAddresses(), std::vector<std::string>{"http://example.invalid/help"});
                 EXPECT_TRUE(s.startedProcesses().empty());
             });
}

} // namespace
