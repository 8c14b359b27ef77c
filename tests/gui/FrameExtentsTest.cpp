// Which frame extents reported by a window manager are taken as a frame
// around a window of a given outer size.
#include <gtest/gtest.h>

#include <climits>

#include "gui/runtime/FrameExtents.h"

namespace gui {
namespace {

TEST(FrameExtents, OnlyAFrameThatLeavesAClientAreaIsTaken)
{
    // Extents as read from 32-bit cardinals: 0x80000000 and 0xFFFFFFCE
    // arrive as INT_MIN and -50.
    struct Case {
        const char* what;
        QMargins frame;  // left, top, right, bottom
        bool taken;
    };
    const QSize outer(608, 543);
    const Case cases[] = {
        {"a usual frame", {3, 26, 3, 3}, true},
        {"no frame", {0, 0, 0, 0}, true},
        {"one pixel of width left", {300, 0, 307, 0}, true},
        {"one pixel of height left", {0, 271, 0, 271}, true},
        {"the whole width", {300, 0, 308, 0}, false},
        {"the whole height", {0, 271, 0, 272}, false},
        {"5000 on every side", {5000, 5000, 5000, 5000}, false},
        {"0x80000000 on every side", {INT_MIN, INT_MIN, INT_MIN, INT_MIN}, false},
        {"INT_MAX on every side (no overflow)", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, false},
        {"-50 on every side", {-50, -50, -50, -50}, false},
        {"one side negative", {3, 26, 3, -1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plausibleFrame(c.frame, outer), c.taken) << c.what;
}

} // namespace
} // namespace gui
