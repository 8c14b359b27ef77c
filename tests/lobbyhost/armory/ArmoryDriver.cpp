/*
 * Runs lobbyhost under the GUI test driver and gives the armory tests their shared steps: a
 * test-only click handler that opens any chosen window, the clicks from the welcome window into
 * the lobby and armory, and pixel checks against embedded pictures. The picture helpers decode an
 * embedded asset, take its first frame, and either read one pixel or sample sixteen points.
 * showsPicture then shifts those samples by the picture's position and compares each with the
 * pixel the session reports for that window.
 */
#include "ArmoryDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "gui/assets/EmbeddedAssets.h"
#include "gui/assets/Picture.h"
#include "lobbyhost/Program.h"
#include "lobbyhost/catalogue/Ids.h"
#include "lobbyhost/catalogue/Windows.h"

namespace lobbyhost::testing {

void runLobbyhost(const std::function<void(Session&)>& script, const std::filesystem::path& runDirectory)
{
    // A fresh program from makeProgram() is built on each call, so changes one test makes to a
    // program never reach another run.
    gui::testing::Driver driver(makeProgram(), {.runDirectory = runDirectory});
    driver.run(script);
}

gui::Program withWindowOpener(gui::Program program, std::shared_ptr<std::atomic<gui::WindowId>> target)
{
    // The dispatch below catches this id before the program's own dispatch, so it must not equal
    // any handler id the program uses, or that handler would stop running.
    constexpr gui::HandlerId kOpener = 0x7e000000;
    auto welcome = std::ranges::find(program.catalogue.windows, win::kWelcome, &gui::WindowDefinition::id);
    auto refresh = std::ranges::find(welcome->controls, "图形按钮2", &gui::ControlDefinition::name);
    // Adding the click to a button that already has events would mix the opener with existing
    // behaviour, so such a button is refused.
    if (refresh == welcome->controls.end() || !refresh->events.empty())
        throw std::logic_error("the refresh button is missing or no longer free");
    refresh->events.push_back({gui::event::kClicked, kOpener});
    // The target is read at click time through the shared atomic, so a test can change which
    // window opens after the program is built; every other id goes to the original dispatch.
    program.dispatch = [target, real = std::move(program.dispatch)](gui::Operations& ops, gui::HandlerId id) {
        if (id == kOpener)
            ops.LoadWindow(refOf(target->load()), std::nullopt, true);
        else
            real(ops, id);
    };
    return program;
}

void enterLobby(Session& s)
{
    s.click(win::kWelcome, "图形按钮4");
    // An ASSERT in a void helper returns only from the helper; enterArmory goes on after a failure
    // here unless a fatal failure is checked.
    ASSERT_EQ(s.loadedWindows(), (std::vector<gui::WindowId>{win::kWelcome, win::kLobby}));
}

void enterArmory(Session& s)
{
    enterLobby(s);
    s.click(win::kLobby, "图形按钮14");
    ASSERT_EQ(s.loadedWindows(), (std::vector<gui::WindowId>{win::kWelcome, win::kLobby, win::kArmory}));
    ASSERT_EQ(s.activeWindow(), win::kArmory);
}

namespace {

QImage imageOf(std::string_view asset)
{
    // A missing asset and an undecodable one each throw logic_error, so a wrong asset name fails
    // loudly instead of comparing against an empty image.
    const auto bytes = gui::assets::findEmbedded("lobbyhost", asset);
    if (!bytes)
        throw std::logic_error("no such picture: " + std::string(asset));
    const gui::assets::Picture picture = gui::assets::decodePicture(*bytes, asset);
    if (picture.isNull())
        throw std::logic_error("picture does not decode: " + std::string(asset));
    // Only the first frame is used, so an animated picture is compared as its first frame.
    return picture.frames.front().toImage();
}

} // namespace

Session::Pixel colourOf(std::string_view asset, int x, int y)
{
    const QColor c = imageOf(asset).pixelColor(x, y);
    return {c.red(), c.green(), c.blue()};
}

std::vector<PictureSample> samplesOf(std::string_view asset)
{
    const QImage image = imageOf(asset);
    std::vector<PictureSample> samples;
    for (int fx : {1, 3, 5, 7})
        for (int fy : {1, 3, 5, 7}) {
            // Samples sit at the odd eighths of each side, with integer division: for a width of
            // 800, x is 100, 300, 500 and 700, which gives 16 points in all.
            const int x = image.width() * fx / 8;
            const int y = image.height() * fy / 8;
            const QColor c = image.pixelColor(x, y);
            samples.push_back({x, y, {c.red(), c.green(), c.blue()}});
        }
    return samples;
}

bool showsPicture(const Session& s, gui::WindowId window, int left, int top, std::string_view asset)
{
    // Each of the 16 points must match exactly, so any scaling, blending or offset in the window
    // makes the check false.
    return std::ranges::all_of(samplesOf(asset), [&](const PictureSample& p) {
        return s.pixel(window, left + p.x, top + p.y) == p.colour;
    });
}

} // namespace lobbyhost::testing
