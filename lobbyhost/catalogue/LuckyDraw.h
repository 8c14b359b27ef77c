#pragma once
// The lucky draw's data: the five prizes, the waiting text, and the two
// controls of the lucky-draw window that a draw writes.
#include <array>
#include <string_view>

#include "Windows.h"
#include "gui/model/Ids.h"

namespace lobbyhost::lucky {

struct Prize {
    std::string_view picture;  // 300 x 120 JPEG, constant bytes of the program
    std::string_view text;
};

// Prize k (1 to 5) is kPrizes[k - 1].
inline constexpr std::array<Prize, 5> kPrizes{{
    {"prize_1.jpg", "OrvellZand单机版提醒您：恭喜你抽中的是：黄金AK"},
    {"prize_2.jpg", "OrvellZand单机版提醒您：恭喜你抽中的是：黄金M4"},
    {"prize_3.jpg", "OrvellZand单机版提醒您：恭喜你抽中的是：黄金RPK"},
    {"prize_4.jpg", "OrvellZand单机版提醒您：恭喜你抽中的是：黄金沙鹰"},
    {"prize_5.jpg", "OrvellZand单机版提醒您：您抽中的是最垃圾的鸟阻！o(∩_∩)o 哈哈"},
}};

inline constexpr std::string_view kDrawingText = "正在抽取中......";

// Stored order of the lucky-draw window: 按钮2 "退出", 透明标签1 (the result
// line), 图形按钮1 (the prize picture), 按钮1 "开始".
inline constexpr int kResultLineIndex = 1;
inline constexpr int kPrizePictureIndex = 2;

inline constexpr gui::ControlRef kResultLine{win::kLuckyDraw,
                                             gui::generatedControlId(win::kLuckyDraw, kResultLineIndex)};
inline constexpr gui::ControlRef kPrizePicture{win::kLuckyDraw,
                                               gui::generatedControlId(win::kLuckyDraw, kPrizePictureIndex)};

} // namespace lobbyhost::lucky
