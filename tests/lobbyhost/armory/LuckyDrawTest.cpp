// The lucky draw: the gift page's draw button opens the window, "开始" shows
// the waiting text, blocks a second and shows the highest prize whose draw
// hit; the draws come from the program's never-seeded random sequence.
#include <gtest/gtest.h>

#include <QtCore/qnamespace.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "ArmoryDriver.h"
#include "lobbyhost/catalogue/Windows.h"
#include "lobbyhost/handlers/LuckyDraw.h"
#include "tests/lobbyhost/RecordingOperations.h"

namespace lobbyhost::testing {
namespace {

using Stack = std::vector<gui::WindowId>;

constexpr const char* kWaiting = "正在抽取中......";
const std::array<const char*, 5> kPrizeTexts{
    "OrvellZand单机版提醒您：恭喜你抽中的是：黄金AK",
    "OrvellZand单机版提醒您：恭喜你抽中的是：黄金M4",
    "OrvellZand单机版提醒您：恭喜你抽中的是：黄金RPK",
    "OrvellZand单机版提醒您：恭喜你抽中的是：黄金沙鹰",
    "OrvellZand单机版提醒您：您抽中的是最垃圾的鸟阻！o(∩_∩)o 哈哈",
};
const std::array<const char*, 5> kPrizePictures{"prize_1.jpg", "prize_2.jpg", "prize_3.jpg", "prize_4.jpg",
                                                "prize_5.jpg"};

// The draw's rule, written out on its own: the C runtime's
// sequence (state from 1, state * 214013 + 2531011, bits 16-30) taken into
// 1..5, one draw for each prize k = 1..5; the highest k that hit is shown.
class DrawRule {
public:
    std::optional<int> nextPress()
    {
        std::optional<int> shown;
        for (int k = 1; k <= 5; ++k) {
            state_ = state_ * 214013u + 2531011u;
            const int r = 1 + static_cast<int>((state_ >> 16) & 0x7fffu) % 5;
            if (r == k)
                shown = k;
        }
        return shown;
    }

private:
    std::uint32_t state_ = 1;
};

std::vector<std::optional<int>> firstPresses(int count)
{
    DrawRule rule;
    std::vector<std::optional<int>> results;
    for (int i = 0; i < count; ++i)
        results.push_back(rule.nextPress());
    return results;
}

void openLuckyDraw(Session& s)
{
    s.click(win::kGiftPack, "按钮1");
    ASSERT_EQ(s.activeWindow(), win::kLuckyDraw);
}

std::string resultLine(const Session& s)
{
    return std::get<std::string>(s.property(win::kLuckyDraw, "透明标签1", gui::prop::kCaption));
}

// The prize picture lies at (17, 46); without a picture it is a black field.
std::optional<int> shownPrize(const Session& s)
{
    std::optional<int> found;
    for (int k = 1; k <= 5; ++k)
        if (showsPicture(s, win::kLuckyDraw, 17, 46, kPrizePictures[static_cast<std::size_t>(k - 1)])) {
            EXPECT_FALSE(found.has_value()) << "two prizes look alike";
            found = k;
        }
    return found;
}

bool pictureIsEmpty(const Session& s)
{
    for (int x : {17, 100, 166, 316})
        for (int y : {46, 100, 165})
            if (s.pixel(win::kLuckyDraw, x, y) != Session::Pixel{0, 0, 0})
                return false;
    return true;
}

TEST(LuckyDraw, TheRuleGivesTheKnownFirstResults)
{
    // The first presses after start end with prizes 5, 5, 1, 3 and 4.
    const auto results = firstPresses(5);
    EXPECT_EQ(results, (std::vector<std::optional<int>>{5, 5, 1, 3, 4}));
}

// The fixed sequence through the real button: each press ends as the rule
// says; closing and reopening the window does not restart the sequence but
// clears the result line and the picture; a press without a hit leaves the
// waiting text and whatever picture the window showed.
TEST(LuckyDraw, PressesFollowTheFixedSequenceAcrossReopenedWindows)
{
    constexpr int kPresses = 15;
    const auto results = firstPresses(kPresses);
    const std::ptrdiff_t firstMiss =
        std::ranges::find_if(results, [](const std::optional<int>& r) { return !r; }) - results.begin();
    ASSERT_LT(firstMiss, kPresses - 1) << "the presses must include one without a hit";
    // Reopen once early, and again just before the first press without a hit,
    // so that press meets a fresh window.
    const std::set<std::ptrdiff_t> reopenBefore{std::ptrdiff_t{5}, firstMiss};
    bool missAfterHit = false;

    runLobbyhost([&](Session& s) {
        enterLobby(s);
        s.click(win::kLobby, "图形按钮2");
        openLuckyDraw(s);
        std::optional<int> picture;  // what the current window shows
        for (std::ptrdiff_t i = 0; i < kPresses; ++i) {
            SCOPED_TRACE("press " + std::to_string(i + 1));
            if (reopenBefore.contains(i)) {
                s.click(win::kLuckyDraw, "按钮2");
                ASSERT_FALSE(s.isLoaded(win::kLuckyDraw));
                openLuckyDraw(s);
                EXPECT_EQ(resultLine(s), "");
                EXPECT_TRUE(pictureIsEmpty(s));
                picture.reset();
            }
            const auto pressedAt = s.now();
            s.click(win::kLuckyDraw, "按钮1");
            EXPECT_EQ(s.now() - pressedAt, 1000ms);
            const std::optional<int> expected = results[static_cast<std::size_t>(i)];
            if (expected) {
                picture = expected;
                EXPECT_EQ(resultLine(s), kPrizeTexts[static_cast<std::size_t>(*expected - 1)]);
            } else {
                missAfterHit = missAfterHit || picture.has_value();
                EXPECT_EQ(resultLine(s), kWaiting);
            }
            if (picture) {
                EXPECT_EQ(shownPrize(s), picture);
            } else {
                EXPECT_TRUE(pictureIsEmpty(s));
            }
        }
        EXPECT_EQ(s.loadedWindows(), (Stack{win::kWelcome, win::kLobby, win::kGiftPack, win::kLuckyDraw}));
    });
    EXPECT_TRUE(missAfterHit) << "the presses must include a miss after a hit in the same window";
}

TEST(LuckyDraw, WindowIsModalAboveTheGiftPageAndEveryWayOfClosingReturnsToIt)
{
    runLobbyhost([](Session& s) {
        enterLobby(s);
        s.click(win::kLobby, "图形按钮2");
        const Stack gift{win::kWelcome, win::kLobby, win::kGiftPack};
        for (const auto& close : std::vector<std::function<void()>>{
                 [&s] { s.click(win::kLuckyDraw, "按钮2"); },
                 [&s] { s.pressKey(win::kLuckyDraw, kEscapeKey); },
                 [&s] { s.closeBox(win::kLuckyDraw); },
             }) {
            openLuckyDraw(s);
            EXPECT_EQ(s.loadedWindows(), (Stack{win::kWelcome, win::kLobby, win::kGiftPack, win::kLuckyDraw}));
            EXPECT_FALSE(s.isEnabled(win::kGiftPack));
            s.click(win::kGiftPack, "图形按钮15");  // ignored: the gift page is disabled
            close();
            EXPECT_EQ(s.loadedWindows(), gift);
            EXPECT_EQ(s.activeWindow(), win::kGiftPack);
        }
        EXPECT_TRUE(s.startedProcesses().empty());
    });
}

// The draw's steps in order, with the random numbers scripted.
class ScriptedDraws : public RecordingOperations {
public:
    explicit ScriptedDraws(std::vector<int> draws) : draws_(std::move(draws)) {}
    std::vector<std::string> steps;

    using RecordingOperations::WriteProperty;
    int RandomBetween(int lower, int upper) override
    {
        EXPECT_EQ(lower, 1);
        EXPECT_EQ(upper, 5);
        steps.push_back("draw");
        return draws_.at(next_++);
    }
    void SleepMs(int ms) override { steps.push_back("sleep " + std::to_string(ms)); }
    void WriteProperty(gui::ControlRef control, int index, const gui::Value& value) override
    {
        EXPECT_EQ(control.window, win::kLuckyDraw);
        steps.push_back((index == gui::prop::kCaption ? "text " : "picture ") + std::get<std::string>(value));
    }

private:
    std::vector<int> draws_;
    std::size_t next_ = 0;
};

TEST(LuckyDraw, ShowsTheWaitingTextFirstThenEveryHitInTurnSoTheHighestStays)
{
    const std::string waiting = std::string("text ") + kWaiting;
    const auto hit = [](int k) {
        return std::vector<std::string>{std::string("picture ") + kPrizePictures[static_cast<std::size_t>(k - 1)],
                                        std::string("text ") + kPrizeTexts[static_cast<std::size_t>(k - 1)]};
    };
    struct Case {
        const char* name;
        std::vector<int> draws;
        std::vector<int> hits;
    };
    const std::vector<Case> cases{
        {"no hit", {2, 3, 4, 5, 1}, {}},
        {"draws for 2 and 4 hit", {3, 2, 1, 4, 3}, {2, 4}},
        {"every draw hits", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        {"only prize 5", {5, 5, 5, 5, 5}, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDraws ops(c.draws);
        runLuckyDraw(ops);
        std::vector<std::string> expected{waiting, "sleep 1000"};
        std::size_t nextHit = 0;
        for (int k = 1; k <= 5; ++k) {
            expected.push_back("draw");
            if (nextHit < c.hits.size() && c.hits[nextHit] == k) {
                const auto writes = hit(k);
                expected.insert(expected.end(), writes.begin(), writes.end());
                ++nextHit;
            }
        }
        EXPECT_EQ(ops.steps, expected);
        EXPECT_TRUE(ops.calls.empty()) << "no window is loaded or closed by a draw";
    }
}

} // namespace
} // namespace lobbyhost::testing
