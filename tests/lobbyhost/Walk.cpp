/*
 * Runs each script against a freshly built lobbyhost under the GUI test driver and provides the
 * navigation helpers the walk tests share. walk and walkIn differ only in the driver options they
 * pass. enterLobby, openDialog and openRoom end with ASSERT_* checks, and in gtest these return
 * only from the helper itself. openRoom therefore checks HasFatalFailure after calling openDialog,
 * so it does not go on clicking on a page that never opened.
 */
#include "Walk.h"

#include <gtest/gtest.h>

#include "lobbyhost/Program.h"
#include "lobbyhost/catalogue/RoomTable.h"
#include "lobbyhost/catalogue/Windows.h"

namespace lobbyhost::testing {

void walk(const std::function<void(Session&)>& script)
{
    // A new program and driver for every walk, so no window stack, timer or sound carries over
    // from one test to the next.
    gui::testing::Driver driver(makeProgram());
    driver.run(script);
}

void walkIn(const std::filesystem::path& runDirectory, const std::function<void(Session&)>& script)
{
    gui::testing::Driver driver(makeProgram(), {.runDirectory = runDirectory});
    driver.run(script);
}

void chooseMode(Session& s, gui::WindowId page, int mode)
{
    s.chooseItem(page, "组合框1", mode);
}

void chooseMap(Session& s, gui::WindowId page, int map)
{
    s.chooseItem(page, "组合框2", map);
}

void enterLobby(Session& s)
{
    // The welcome window's 图形按钮4 leads to the lobby; the assertions require exactly welcome plus
    // lobby, with the lobby active.
    s.click(win::kWelcome, "图形按钮4");
    ASSERT_EQ(s.loadedWindows(), (std::vector<gui::WindowId>{win::kWelcome, win::kLobby}));
    ASSERT_EQ(s.activeWindow(), win::kLobby);
}

void openDialog(Session& s, int mode, int map)
{
    s.click(win::kLobby, "图形按钮19");
    // Mode 0 is the first dialog itself, so the mode box is used only for another mode. The map is
    // then chosen on dialogOf(mode, 0), because a mode choice opens that mode's first map. For
    // example, openDialog(s, 5, 2) goes first dialog → dialogOf(5, 0) → dialogOf(5, 2).
    if (mode != 0)
        chooseMode(s, win::kFirstCreateRoomDialog, mode);
    if (map != 0)
        chooseMap(s, dialogOf(mode, 0).value(), map);
    ASSERT_EQ(s.activeWindow(), dialogOf(mode, map).value());
}

void openRoom(Session& s, int mode, int map)
{
    // Some pairs have no dialog: 救世主模式's 生化角斗场 (6, 6) is one. For such a pair, openRoom(s, 6, 6)
    // opens dialogOf(6, 0), confirms into roomPageOf(6, 0), then picks map 6 in the room's box.
    const bool hasDialog = dialogOf(mode, map).has_value();
    openDialog(s, mode, hasDialog ? map : 0);
    if (::testing::Test::HasFatalFailure())
        return;
    s.click(dialogOf(mode, hasDialog ? map : 0).value(), "图形按钮1");
    if (!hasDialog)
        chooseMap(s, roomPageOf(mode, 0).value(), map);
    ASSERT_EQ(s.activeWindow(), roomPageOf(mode, map).value());
}

} // namespace lobbyhost::testing
