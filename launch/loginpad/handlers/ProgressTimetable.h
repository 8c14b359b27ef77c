#pragma once
// The progress display's timetable: how long each percent value stays.
#include <span>

namespace loginpad {

struct ProgressStep {
    int firstPercent;
    int lastPercent;
    int waitMs;  // after each value of the range
};

inline constexpr ProgressStep kProgressTimetable[] = {
    {0, 0, 1000}, {1, 63, 100}, {64, 64, 2000}, {65, 65, 2500}, {66, 99, 100}, {100, 100, 2000},
};

inline constexpr int kProgressFirstWaitMs = 1500;  // before the texts appear
inline constexpr int kProgressStartingWaitMs = 2000;  // "正在启动游戏中" before lobbyhost starts
inline constexpr int kNoticeWaitMs = 3500;

// Where the launch notice stands: this far from the screen's right and
// bottom edges.
inline constexpr int kNoticeRightGap = 4;
inline constexpr int kNoticeBottomGap = 38;

} // namespace loginpad
