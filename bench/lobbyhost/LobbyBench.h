#pragma once
// The one lobbyhost program that every benchmark of this folder drives. A
// benchmark starts and ends with the lobby on top.
#include "gui/testing/Driver.h"

namespace lobbyhost::bench {

inline constexpr int kEscape = 0x01000000;  // Qt::Key_Escape

gui::testing::Session& session();

// The room page whose start button the benchmarks press: one that starts
// the engine straight after the map converter, so no pause is measured.
inline constexpr gui::WindowId kStartRoom = 0x520101a2;  // 歼灭模式 / 死亡十字

} // namespace lobbyhost::bench
