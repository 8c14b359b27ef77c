#pragma once
// The lucky draw behind "开始" of the lucky-draw window: for show only, it
// grants, starts and stores nothing.
#include "gui/model/WindowDefinition.h"
#include "gui/runtime/Operations.h"

namespace lobbyhost {

// Shows the waiting text, blocks for a second, then draws once for each
// prize k = 1..5 and shows prize k when the draw equals k, so the highest
// prize that hit stays shown. Without a hit the waiting text and the picture
// of an earlier press in the same window stay.
void runLuckyDraw(gui::Operations& ops);

void bindLuckyDraw(gui::Catalogue& catalogue);

} // namespace lobbyhost
