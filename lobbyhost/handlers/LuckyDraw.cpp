/*
 * Drives the lucky-draw window's result line and prize picture from random draws. The only binding
 * ties the window's button to LuckyDraw handler index 0, which is the one index dispatch accepts.
 */
#include "LuckyDraw.h"

#include <string>

#include "Binding.h"
#include "HandlerIds.h"
#include "lobbyhost/catalogue/LuckyDraw.h"

namespace lobbyhost {

namespace {
constexpr int kSuspenseMs = 1000;
} // namespace

void runLuckyDraw(gui::Operations& ops)
{
    ops.WriteProperty(lucky::kResultLine, gui::prop::kCaption, std::string(lucky::kDrawingText));
    ops.SleepMs(kSuspenseMs);
    const int count = static_cast<int>(lucky::kPrizes.size());
    for (int k = 1; k <= count; ++k) {
        // Each k gets its own draw from 1 to count. With five prizes, a draw of 2 at k=2 and of 4
        // at k=4 shows prize 4 last.
        if (ops.RandomBetween(1, count) != k)
            continue;
        const lucky::Prize& prize = lucky::kPrizes[static_cast<std::size_t>(k - 1)];
        ops.WriteProperty(lucky::kPrizePicture, gui::prop::kNormalPicture, std::string(prize.picture));
        ops.WriteProperty(lucky::kResultLine, gui::prop::kCaption, std::string(prize.text));
    }
}

void bindLuckyDraw(gui::Catalogue& catalogue)
{
    bindClicked(catalogue, win::kLuckyDraw, "按钮1", handlerId(HandlerFamily::LuckyDraw, 0));
}

} // namespace lobbyhost
