#include "ArmoryGiftActions.h"

#include <array>

#include "Binding.h"
#include "HandlerIds.h"
#include "lobbyhost/catalogue/Windows.h"

namespace lobbyhost {

namespace {

using K = NavigationKind;

// The armory's more-weapons button and its back icon freeze the program for
// this long before they act.
constexpr int kPauseMs = 500;

constexpr std::array kActions{
    // The converter road: page 2 and the menu open above the armory page that
    // asks for them; the menu stays open through any number of launches.
    NavigationAction{win::kArmory, "图形按钮11", K::Open, win::kArmoryPage2},
    NavigationAction{win::kArmory, "按钮1", K::FrozenOpen, win::kConverterMenu, kPauseMs},
    NavigationAction{win::kArmoryPage2, "按钮1", K::Open, win::kConverterMenu},
    NavigationAction{win::kConvertDoneNotice, "图形按钮1", K::Close},

    // Page 2 shows the armory's top bar too; its icons act as they do on the
    // armory, each for its own page: the back icon returns to the weapons tab.
    NavigationAction{win::kArmoryPage2, "图形按钮10", K::Open, win::kGiftPack},
    NavigationAction{win::kArmoryPage2, "图形按钮16", K::Open, win::kSystemMenu},
    NavigationAction{win::kArmoryPage2, "图形按钮15", K::DelayedClose, 0, kPauseMs},

    // The gift page's draw button and the lucky-draw window's "退出".
    NavigationAction{win::kGiftPack, "按钮1", K::Open, win::kLuckyDraw},
    NavigationAction{win::kLuckyDraw, "按钮2", K::Close},
};

} // namespace

std::span<const NavigationAction> armoryGiftActionTable() { return kActions; }

void bindArmoryGiftActions(gui::Catalogue& catalogue)
{
    for (std::size_t i = 0; i < kActions.size(); ++i)
        bindClicked(catalogue, kActions[i].window, kActions[i].control, handlerId(HandlerFamily::ArmoryGiftActions, i));
}

} // namespace lobbyhost
