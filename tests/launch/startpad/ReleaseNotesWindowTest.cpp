// The window as the user sees it: the release notes in the label, the two
// buttons bound to their handlers.
#include <gtest/gtest.h>

#include <string>

#include "gui/testing/Driver.h"
#include "launch/startpad/Program.h"
#include "launch/startpad/catalogue/Ids.h"
#include "launch/startpad/catalogue/ReleaseNotes.h"

namespace startpad {
namespace {

using gui::testing::Driver;
using gui::testing::Session;

TEST(ReleaseNotesWindow, LabelShowsTheLinesJoinedByCrLf)
{
    // No run directory here: the program runs as startpad shows itself at start-up.
    Driver(makeProgram()).run([](Session& session) {
        ASSERT_TRUE(session.isLoaded(kReleaseNotesWindow.window));
        EXPECT_EQ(session.activeWindow(), kReleaseNotesWindow.window);
        const auto caption = std::get<std::string>(session.property(kReleaseNotesWindow.window, "标签1",
                                                                    gui::prop::kCaption));
        const auto lines = releaseNoteLines();
        ASSERT_EQ(lines.size(), 24u);
        // at walks the caption; each line must appear at at, with CRLF between lines but not after
        // the last. Lines "a" and "bc" give "a\r\nbc", and at ends at 5, the caption's size.
        std::size_t at = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i + 1);
            ASSERT_EQ(caption.compare(at, lines[i].size(), lines[i]), 0);
            at += lines[i].size();
            if (i + 1 < lines.size()) {
                ASSERT_EQ(caption.compare(at, 2, "\r\n"), 0);
                at += 2;
            }
        }
        EXPECT_EQ(at, caption.size()) << "no line break after the last line";
        // Spot-checks one line's exact text, index 16 being the seventeenth line.
        EXPECT_EQ(lines[16], "十三、记分牌实现真正计分（团队模式和挑战模式除外。。。");
        EXPECT_FALSE(session.ended());
    });
}

} // namespace
} // namespace startpad
