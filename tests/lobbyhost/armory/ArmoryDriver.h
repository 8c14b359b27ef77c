#pragma once
// Runs lobbyhost under the test driver for the armory and gift tests, and
// reads pictures as the windows paint them.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "gui/testing/Driver.h"

namespace gui::testing {
inline void PrintTo(const Session::Pixel& p, std::ostream* os)
{
    *os << "rgb(" << p.r << ", " << p.g << ", " << p.b << ")";
}
} // namespace gui::testing

namespace lobbyhost::testing {

using namespace std::chrono_literals;
using gui::testing::Session;

inline constexpr int kEscapeKey = 0x01000000;  // Qt::Key_Escape

// Runs the program in the run directory given (a fresh temporary one when empty).
void runLobbyhost(const std::function<void(Session&)>& script, const std::filesystem::path& runDirectory = {});

// The program with the welcome window's refresh button (stored without a
// handler) made to load, modally, whichever window `target` names when it is
// clicked: a way to reach any of the 87 windows directly.
gui::Program withWindowOpener(gui::Program program, std::shared_ptr<std::atomic<gui::WindowId>> target);

// From the bare welcome window into the lobby, then the armory.
void enterLobby(Session& s);
void enterArmory(Session& s);

// The colour of one point of a picture of the program.
Session::Pixel colourOf(std::string_view asset, int x, int y);

// A few points spread over a picture, with its colours there.
struct PictureSample {
    int x, y;
    Session::Pixel colour;
};
std::vector<PictureSample> samplesOf(std::string_view asset);

// True when the window shows the picture with its top-left corner at (left, top).
bool showsPicture(const Session& s, gui::WindowId window, int left, int top, std::string_view asset);

} // namespace lobbyhost::testing
