// Combo boxes as built: the drop-down list is at least 160 pixels high, and
// every box built, in any window and at any time, has one and the same
// black-on-white palette.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>

#include <optional>
#include <string>
#include <string_view>

#include "FixtureProgram.h"
#include "gui/runtime/WindowWidget.h"
#include "gui/testing/RealToolkitRun.h"

namespace {

QComboBox* mainCombo(gui::testing::RealToolkitRun& run)
{
    return qobject_cast<QComboBox*>(run.window(fixture::kMain).control("组合框1")->widget);
}

TEST(ComboList, DropsDownAtLeast160Pixels)
{
    gui::testing::RealToolkitRun run(fixture::makeProgram());
    QComboBox* combo = mainCombo(run);
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    QWidget* list = combo->view()->window();
    EXPECT_TRUE(list->isVisible());
    EXPECT_GE(list->height(), 160);
    combo->hidePopup();
}

// The style caches what it paints for a combo box under the identity of its
// palette: a box with a palette of its own would leave new cache entries, for
// good, every time its window is built. The boxes are black on white also
// where the application's palette is not (a dark desktop, say).
class ComboColours : public ::testing::TestWithParam<const char*> {};

TEST_P(ComboColours, EveryBuildSharesOnePalette)
{
    gui::testing::RealToolkitRun run(fixture::makeProgram());
    if (std::string_view(GetParam()) == "dark")
        QApplication::setPalette(QPalette(Qt::white, Qt::black, Qt::gray, Qt::darkGray, Qt::gray, Qt::white,
                                          Qt::white, Qt::black, Qt::black));
    gui::Runtime& runtime = run.runtime();
    // Keeps the program going while the start window is rebuilt.
    ASSERT_TRUE(runtime.LoadWindow(fixture::ref(fixture::kPageA), std::nullopt, false));
    std::optional<qint64> first;
    for (int build = 2; build <= 4; ++build) {
        SCOPED_TRACE(build);
        runtime.UnloadWindow(fixture::ref(fixture::kMain), true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(runtime.findLoaded(fixture::kMain), nullptr);
        ASSERT_TRUE(runtime.LoadWindow(fixture::ref(fixture::kMain), std::nullopt, false));
        const QPalette palette = mainCombo(run)->palette();
        EXPECT_EQ(palette.cacheKey(), first.value_or(palette.cacheKey()));
        first = palette.cacheKey();
        EXPECT_EQ(palette.color(QPalette::Text), QColor(Qt::black));
        EXPECT_EQ(palette.color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(palette.color(QPalette::Base), QColor(Qt::white));
    }
}

INSTANTIATE_TEST_SUITE_P(ApplicationPalette, ComboColours, ::testing::Values("standard", "dark"),
                         [](const auto& p) { return std::string(p.param); });

} // namespace
