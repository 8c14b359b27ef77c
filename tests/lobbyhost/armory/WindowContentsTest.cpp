// Every one of the 87 windows, loaded by the runtime, shows every control of
// its definition at its place with its size and text; the armory's and the
// gift page's windows show exactly the controls designed for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>

#include "ArmoryDriver.h"
#include "DesignedContents.h"
#include "gui/runtime/Operations.h"
#include "lobbyhost/Program.h"
#include "lobbyhost/catalogue/Windows.h"

namespace lobbyhost::testing {
namespace {

// Only buttons, transparent labels and labels give a caption here; every other kind gives nullopt,
// and the caller then skips the caption check for that control.
std::optional<std::string> captionOf(const gui::ControlProps& props)
{
    if (const auto* p = std::get_if<gui::ButtonProps>(&props))
        return p->caption;
    if (const auto* p = std::get_if<gui::TransLabelProps>(&props))
        return p->caption;
    if (const auto* p = std::get_if<gui::LabelProps>(&props))
        return p->caption;
    return std::nullopt;
}

// std::get throws if the property holds no int, and gtest reports that as a failure of the running
// test.
int number(const gui::Value& value) { return std::get<int>(value); }

// Compares every control of the stored definition with what the runtime shows, exactly and with no
// slack. A missing control ends the check of this window at once, because ASSERT returns only from
// this helper and the loop over windows goes on.
void expectShownAsStored(const Session& s, const gui::WindowDefinition& window)
{
    for (const gui::ControlDefinition& control : window.controls) {
        SCOPED_TRACE(control.name);
        ASSERT_TRUE(s.controlExists(window.id, control.name));
        EXPECT_EQ(number(s.property(window.id, control.name, gui::prop::kLeft)), control.rect.left);
        EXPECT_EQ(number(s.property(window.id, control.name, gui::prop::kTop)), control.rect.top);
        EXPECT_EQ(number(s.property(window.id, control.name, gui::prop::kWidth)), control.rect.width);
        EXPECT_EQ(number(s.property(window.id, control.name, gui::prop::kHeight)), control.rect.height);
        EXPECT_EQ(std::get<bool>(s.property(window.id, control.name, gui::prop::kVisible)), control.visible);
        if (const auto caption = captionOf(control.props)) {
            EXPECT_EQ(std::get<std::string>(s.property(window.id, control.name, gui::prop::kCaption)), *caption);
        }
    }
}

// The position may differ from the design by up to slackX and slackY pixels: designed left 215
// with slackX 1 accepts 214 to 216. The size must match exactly, and the caption is checked only
// where the design gives a text.
void expectShownAsDesigned(const Session& s, gui::WindowId window)
{
    for (const ExpectedControl& e : expectedContents()) {
        if (e.window != window)
            continue;
        SCOPED_TRACE(std::string(e.name));
        ASSERT_TRUE(s.controlExists(window, e.name));
        EXPECT_LE(std::abs(number(s.property(window, e.name, gui::prop::kLeft)) - e.rect.left), e.slackX);
        EXPECT_LE(std::abs(number(s.property(window, e.name, gui::prop::kTop)) - e.rect.top), e.slackY);
        EXPECT_EQ(number(s.property(window, e.name, gui::prop::kWidth)), e.rect.width);
        EXPECT_EQ(number(s.property(window, e.name, gui::prop::kHeight)), e.rect.height);
        if (e.text) {
            EXPECT_EQ(std::get<std::string>(s.property(window, e.name, gui::prop::kCaption)), e.text);
        }
    }
}

TEST(WindowContents, EveryWindowShowsItsControlsAtTheirPlacesWithTheirTexts)
{
    // Each window's id is stored here before the welcome window's 图形按钮2 is clicked. The test then
    // expects exactly that window to become active, so the click opens whatever this holds.
    auto target = std::make_shared<std::atomic<gui::WindowId>>(0);
    const gui::Program program = withWindowOpener(makeProgram(), target);
    const gui::Catalogue catalogue = program.catalogue;
    ASSERT_EQ(catalogue.windows.size(), 87u);
    const auto designed = designedWindows();

    gui::testing::Driver(program).run([&](Session& s) {
        int shown = 0;
        for (const gui::WindowDefinition& window : catalogue.windows) {
            SCOPED_TRACE(::testing::Message() << std::hex << window.id);
            // The welcome window is the start window and is already shown, so it is neither opened
            // nor closed.
            if (window.id != win::kWelcome) {
                target->store(window.id);
                s.click(win::kWelcome, "图形按钮2");
                ASSERT_EQ(s.activeWindow(), window.id);
            }
            expectShownAsStored(s, window);
            // Only windows listed by designedWindows() also get the design comparison; all others
            // are checked against their stored definition alone.
            if (std::ranges::find(designed, window.id) != designed.end())
                expectShownAsDesigned(s, window.id);
            ++shown;
            if (window.id != win::kWelcome) {
                // Escape must leave only the welcome window loaded, so every window is opened from
                // the same stack.
                s.pressKey(window.id, kEscapeKey);
                ASSERT_EQ(s.loadedWindows(), std::vector<gui::WindowId>{win::kWelcome});
            }
        }
        // An ASSERT in the script lambda leaves it before this line, so the count confirms that
        // all 87 iterations ran through.
        EXPECT_EQ(shown, 87);
    });
}

} // namespace
} // namespace lobbyhost::testing
