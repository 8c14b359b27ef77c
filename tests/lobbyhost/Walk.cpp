#include "Walk.h"

#include <gtest/gtest.h>

#include "lobbyhost/Program.h"
#include "lobbyhost/catalogue/Windows.h"

namespace lobbyhost::testing {

void walk(const std::function<void(Session&)>& script, std::vector<NavigationAction> extra)
{
    gui::testing::Driver driver(withActions(makeProgram(), std::move(extra)));
    driver.run(script);
}

void chooseSwitch(Session& s, gui::WindowId page)
{
    s.chooseItem(page, "组合框2", 0);
}

void enterLobby(Session& s)
{
    s.click(win::kWelcome, "图形按钮4");
    ASSERT_EQ(s.loadedWindows(), (std::vector<gui::WindowId>{win::kWelcome, win::kLobby}));
    ASSERT_EQ(s.activeWindow(), win::kLobby);
}

} // namespace lobbyhost::testing
