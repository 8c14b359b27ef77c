// The drop-down list of a combo box is at least 160 pixels high.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>

#include "FixtureProgram.h"
#include "gui/runtime/RealClock.h"
#include "gui/runtime/Runtime.h"
#include "gui/runtime/WindowWidget.h"

namespace {

TEST(ComboList, DropsDownAtLeast160Pixels)
{
    int argc = 1;
    char arg0[] = "combo";
    char* argv[] = {arg0, nullptr};
    QApplication app(argc, argv);
    gui::RealClock clock;
    gui::RuntimeOptions options;
    options.clock = &clock;
    options.audioOutput = false;
    gui::Runtime runtime(fixture::makeProgram(), options);
    ASSERT_TRUE(runtime.start());
    auto* combo = qobject_cast<QComboBox*>(runtime.findLoaded(fixture::kMain)->widget->control("组合框1")->widget);
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    QWidget* list = combo->view()->window();
    EXPECT_TRUE(list->isVisible());
    EXPECT_GE(list->height(), 160);
    combo->hidePopup();
}

} // namespace
