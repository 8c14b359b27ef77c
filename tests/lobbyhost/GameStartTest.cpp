// The start button of every room page, pressed in a run directory whose
// folder name holds blanks and Chinese characters, with recorder programs
// standing in for the converters and the engine.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <tuple>

#include "Walk.h"
#include "lobbyhost/catalogue/RoomTable.h"
#include "lobbyhost/catalogue/Windows.h"

namespace lobbyhost::testing {
namespace {

using gui::testing::RunDirectory;

// The product folder as delivered.
const std::string kProductFolder = "OrvellZand单机版V1.7 新版《Ashfall》";

enum class Pause { None, Sleep, Delay };

// One room page's start data. mode and map are the indexes that openRoom takes, mapConverter is
// the file started second, and players and engineMap fill in the engine's arguments.
struct Room {
    gui::WindowId page;
    int mode;
    int map;
    const char* mapConverter;  // file in the run directory
    Pause pause;
    const char* players;
    const char* engineMap;  // the engine's last argument
};

void PrintTo(const Room& room, std::ostream* os)
{
    *os << std::hex << "0x" << room.page;
}

// What every start button starts, one row per room page.
const Room kRooms[] = {
    {0x520100a3, 0, 0, "YunShuChuang.exe", Pause::Delay, "16", "Orv_YunShuChuan.exe"},
    {0x52010455, 0, 1, "LeiTingShangZhuan.exe", Pause::Sleep, "16", "Orv_LeiTingShanZhuan.exe"},
    {0x5201022e, 0, 2, "BoSiXiaoZhen.exe", Pause::Delay, "16", "Orv_BoSiXiaoZhen.exe"},
    {0x520104b9, 0, 3, "FiQiCangKu.exe", Pause::Sleep, "16", "Orv_FeiQiCangKu.exe"},
    {0x52010491, 0, 4, "HuoCheZhan.exe", Pause::Sleep, "16", "Orv_HuoCheZhan.exe"},
    {0x520101db, 0, 5, "JinZiTa.exe", Pause::Delay, "16", "Orv_JinZiTa.exe"},
    {0x52010508, 0, 6, "JuChang.exe", Pause::Sleep, "16", "Orv_JuChang.exe"},
    {0x5201047d, 0, 7, "JunShiJiDi.exe", Pause::Sleep, "16", "Orv_JunShiJiDi.exe"},
    {0x520105e5, 0, 8, "LongCheng.exe", Pause::Sleep, "16", "Orv_LongCheng.exe"},
    {0x520101bf, 0, 9, "SaiCheZhiCheng.exe", Pause::Delay, "16", "Orv_SaiCheZhiCheng.exe"},
    {0x52010405, 0, 10, "ShaMo1-TD.exe", Pause::Sleep, "16", "Orv_ShaMo-TD.exe"},
    {0x52010213, 0, 11, "YeDaoZhiDian.exe", Pause::Delay, "12", "Orv_YeDaoZhiDian.exe"},
    {0x52010114, 1, 0, "DiXiaYanJiuSuo.exe", Pause::Delay, "16", "Orv_DiXiaYanJiuSuoxin.exe"},
    {0x52010692, 1, 1, "DiXiaYanJiuSuo.exe", Pause::Sleep, "16", "Orv_DiXiaYanJiuSuo.exe"},
    {0x520100f8, 2, 0, "ShaMoHui.exe", Pause::Delay, "16", "Orv_ShaMoHui.exe"},
    {0x520103cf, 2, 1, "HeiSeChengZheng.exe", Pause::Sleep, "16", "Orv_HeiSeChengZhen.exe"},
    {0x520104a5, 2, 2, "XingNianGuangChang.exe", Pause::Sleep, "16", "Orv_XinNianGuangChang.exe"},
    {0x520104f5, 2, 3, "GongDianSuo.exe", Pause::Sleep, "16", "Orv_GongDianSuo.exe"},
    {0x520104e1, 2, 4, "HuangJinZhiGuo.exe", Pause::Sleep, "16", "Orv_HuangJingZhiGuo.exe"},
    {0x520101a2, 3, 0, "SiWangShiZi.exe", Pause::None, "16", "Orv_SiWanShiZi.exe"},
    {0x520101f7, 3, 1, "XianZhan.exe", Pause::Delay, "16", "Orv_XiangZhan.exe"},
    {0x52010168, 4, 0, "JingJiChang.exe", Pause::Delay, "16", "Orv_JinJiChang.exe"},
    {0x52010185, 4, 1, "ShouWangZhiCheng.exe", Pause::None, "16", "Orv_ShouWangZhiCheng.exe"},
    {0x52010441, 4, 2, "SiWangSuiDao.exe", Pause::None, "16", "Orv_SiWangSuiDao.exe"},
    {0x520100df, 5, 0, "13HaoDiQu.exe", Pause::None, "12", "Orv_13HaoDiQu.exe"},
    {0x5201042d, 5, 1, "SiWangZhongXing.exe", Pause::None, "16", "Orv_ShiWangZhongXin.exe"},
    {0x5201014b, 5, 2, "ShengHuaJinZiTa.exe", Pause::Delay, "16", "Orv-ShengHuaJinZiTa.exe"},
    {0x52010419, 5, 3, "ShengHuaGangKou.exe", Pause::Sleep, "16", "Orv_ShengHuaGangKou.exe"},
    {0x520105c8, 5, 4, "YanFaJiDi.exe", Pause::Delay, "16", "Orv_YanFaJiDi.exe"},
    {0x520104cd, 5, 5, "MingShengGuJi.exe", Pause::Sleep, "16", "Orv_MingShengGuJi.exe"},
    {0x52010ad1, 6, 0, "13HaoDiQu.exe", Pause::None, "12", "Orv_13HaoDiQu.exe"},
    {0x52010b6d, 6, 1, "SiWangZhongXing.exe", Pause::Delay, "16", "Orv_ShiWangZhongXin.exe"},
    {0x52010b47, 6, 2, "ShengHuaJinZiTa.exe", Pause::None, "16", "Orv-ShengHuaJinZiTa.exe"},
    {0x52010b21, 6, 3, "ShengHuaGangKou.exe", Pause::Delay, "16", "Orv_ShengHuaGangKou.exe"},
    {0x52010b8f, 6, 4, "YanFaJiDi.exe", Pause::Delay, "16", "Orv_YanFaJiDi.exe"},
    {0x52010bc8, 6, 5, "MingShengGuJi.exe", Pause::Delay, "16", "Orv_MingShengGuJi.exe"},
    {0x520103f1, 6, 6, "ShengHuaJiaoDouChang.exe", Pause::Sleep, "16", "Orv_ShengHuaJiaoDouChang.exe"},
    {0x52010469, 7, 0, "ShenMiYingDi.exe", Pause::Sleep, "16", "Orv_ShenMiYingDi_night.exe"},
};

// The three programs of a room as the run directory holds them, and what
// each is started with.
struct Programs {
    // The expected file names, the command lines handed to the system, and the engine's arguments
    // as its recorder sees them.
    std::filesystem::path runDirectory;
    std::string modeFile, mapFile;
    std::string modeLine, mapLine, engineLine;      // command lines as handed to the system
    std::vector<std::string> engineArguments;
};

// Builds every expected string from a room row. Each part is joined with a backslash, and only the
// program part is quoted. For example, players "12" and engineMap "Orv_YeDaoZhiDian.exe" give a
// line ending in "\" +maxplayers 12 +map Orv_YeDaoZhiDian.exe".
Programs programsOf(const RunDirectory& root, const Room& room)
{
    Programs p;
    p.runDirectory = root.path() / kProductFolder;
    const std::string dir = p.runDirectory.string();
    p.modeFile = modeNames()[static_cast<std::size_t>(room.mode)] + ".exe";
    p.mapFile = room.mapConverter;
    p.modeLine = '"' + dir + '\\' + p.modeFile + '"';
    p.mapLine = '"' + dir + '\\' + p.mapFile + '"';
    p.engineLine = '"' + dir + "\\cstrike\" +maxplayers " + room.players + " +map " + room.engineMap;
    // The engine line split at its blanks. These are the arguments the recorded engine start must
    // show, while both converters start with none.
    p.engineArguments = {"+maxplayers", room.players, "+map", room.engineMap};
    return p;
}

// The command lines in the order the session issued them.
std::vector<std::string> lines(const std::vector<gui::testing::StartedProcess>& started)
{
    std::vector<std::string> result;
    for (const auto& process : started)
        result.push_back(process.commandLine);
    return result;
}

// (program relative to the root, arguments, current directory)
using Recorded = std::tuple<std::string, std::vector<std::string>, std::string>;

// A room row paired with whether its three programs are placed. Combine turns the 38 rows into 76
// cases.
class StartButton : public ::testing::TestWithParam<std::tuple<Room, bool>> {};

// Two presses in a row, as a double click gives them: the second waits
// through a SleepMs pause and is handled inside a DelayMs pause, where it
// runs its own start to the end before the first goes on to the engine.
TEST_P(StartButton, StartsTheConvertersPausesStartsTheEngineAndStopsTheMusic)
{
    const auto& [room, programsPlaced] = GetParam();
    RunDirectory root;
    const Programs p = programsOf(root, room);
    std::filesystem::create_directories(p.runDirectory);
    if (programsPlaced) {
        // The two converters and the engine program get recorders in the product folder. Without
        // them every start fails, but the command lines must still be issued.
        for (const std::string& file : {p.modeFile, p.mapFile, std::string("cstrike.exe")})
            root.placeRecorder(kProductFolder + "/" + file);
    }
    // The three command lines that a single press issues, in order.
    const std::vector<std::string> once{p.modeLine, p.mapLine, p.engineLine};

    walkIn(p.runDirectory, [&](Session& s) {
        enterLobby(s);
        openRoom(s, room.mode, room.map);
        ASSERT_EQ(s.activeWindow(), room.page);
        // The window stack is saved here, so the check after the presses can show that starting a
        // game opens or closes no window.
        const auto stack = s.loadedWindows();
        ASSERT_TRUE(s.soundPlaying());
        const auto pressed = s.now();

        s.doubleClick(room.page, "图形按钮1");
        switch (room.pause) {
        case Pause::None:
            EXPECT_EQ(s.now() - pressed, 0ms);
            break;
        case Pause::Sleep:
            // Nothing ran during either pause: the second press waited for the first start to end.
            EXPECT_EQ(s.now() - pressed, 1000ms);
            break;
        case Pause::Delay:
            // The second press ran inside the first press's delay. Both converter pairs have
            // started, but no engine yet, and the music and the active page are unchanged.
            EXPECT_EQ(lines(s.startedProcesses()),
                      (std::vector<std::string>{p.modeLine, p.mapLine, p.modeLine, p.mapLine}));
            EXPECT_TRUE(s.soundPlaying());
            EXPECT_EQ(s.activeWindow(), room.page);
            // Both delays began at the same moment, so at 499 ms only the four converters have
            // run. At 500 ms both engine lines follow.
            s.advance(499ms);
            EXPECT_EQ(s.startedProcesses().size(), 4u);
            s.advance(1ms);
            break;
        }
        // With Delay both engines come after all four converters. Otherwise a press's three lines
        // simply repeat once for the second press.
        std::vector<std::string> expected = once;
        if (room.pause == Pause::Delay)
            expected = {p.modeLine, p.mapLine, p.modeLine, p.mapLine, p.engineLine, p.engineLine};
        else
            expected.insert(expected.end(), once.begin(), once.end());
        const auto started = s.startedProcesses();
        EXPECT_EQ(lines(started), expected);
        for (const auto& process : started)
            EXPECT_EQ(process.started, programsPlaced) << process.commandLine;

        // After both starts the music is off, no message box has appeared, and the window stack
        // and the active page are as they were before the presses.
        EXPECT_FALSE(s.soundPlaying());
        EXPECT_TRUE(s.messageBoxes().empty());
        EXPECT_EQ(s.loadedWindows(), stack);
        EXPECT_EQ(s.activeWindow(), room.page);
    });

    // A multiset compares the recorded starts without their order while still counting duplicates.
    // Each program is expected twice, once per press, with paths relative to the root.
    std::multiset<Recorded> recorded;
    for (const RunDirectory::Start& start : root.starts())
        recorded.insert({start.program, start.args, start.cwd});
    std::multiset<Recorded> expected;
    if (programsPlaced) {
        const std::string cwd = p.runDirectory.string();
        for (int press = 0; press < 2; ++press) {
            expected.insert({kProductFolder + "/" + p.modeFile, {}, cwd});
            expected.insert({kProductFolder + "/" + p.mapFile, {}, cwd});
            expected.insert({kProductFolder + "/cstrike.exe", p.engineArguments, cwd});
        }
    }
    EXPECT_EQ(recorded, expected);
}

// Test names read like "Page520100a3", with "WithoutPrograms" added when no recorders are placed.
INSTANTIATE_TEST_SUITE_P(Rooms, StartButton, ::testing::Combine(::testing::ValuesIn(kRooms), ::testing::Bool()),
                         [](const auto& p) {
                             std::ostringstream name;
                             name << "Page" << std::hex << std::get<0>(p.param).page
                                  << (std::get<1>(p.param) ? "" : "WithoutPrograms");
                             return name.str();
                         });

TEST(StartButtonTable, CoversEveryRoomPageOnce)
{
    // Each row must match roomPageOf for its mode and map. The number of distinct pages must equal
    // the number of room rows.
    std::set<gui::WindowId> pages;
    for (const Room& room : kRooms) {
        EXPECT_EQ(roomPageOf(room.mode, room.map), room.page);
        pages.insert(room.page);
    }
    EXPECT_EQ(pages.size(), roomRows().size());
}

// The back icon is acted on inside a DelayMs pause: the room closes at
// once; the start goes on to the engine, and only then does the dialog
// below it close. The music stays off back in the lobby.
TEST(StartButtonPause, BackIconInsideTheDelayLeavesTheRoomAndTheEngineStillStarts)
{
    // The first row has a Delay pause, which the back-icon press needs so that it falls inside the
    // pause.
    const Room& transport = kRooms[0];
    ASSERT_EQ(transport.pause, Pause::Delay);
    RunDirectory root;
    const Programs p = programsOf(root, transport);
    std::filesystem::create_directories(p.runDirectory);
    walkIn(p.runDirectory, [&](Session& s) {
        enterLobby(s);
        openRoom(s, 0, 0);
        s.click(transport.page, "图形按钮1");
        s.click(transport.page, "图形按钮15");
        // The room page has already closed, leaving the create-room dialog on top of the stack.
        // Only the two converters have started, and the music is still playing.
        EXPECT_EQ(s.loadedWindows(),
                  (std::vector<gui::WindowId>{win::kWelcome, win::kLobby, win::kFirstCreateRoomDialog}));
        EXPECT_EQ(s.startedProcesses().size(), 2u);
        EXPECT_TRUE(s.soundPlaying());
        s.advance(500ms);
        // When the delay ends the engine starts, the dialog closes, and the music stops.
        EXPECT_EQ(lines(s.startedProcesses()), (std::vector<std::string>{p.modeLine, p.mapLine, p.engineLine}));
        EXPECT_EQ(s.loadedWindows(), (std::vector<gui::WindowId>{win::kWelcome, win::kLobby}));
        EXPECT_FALSE(s.soundPlaying());
        // A further minute back in the lobby never turns the music on again.
        s.advance(60s);
        EXPECT_FALSE(s.soundPlaying());
    });
}

} // namespace
} // namespace lobbyhost::testing
