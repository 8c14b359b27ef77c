// Chinese captions in the stored faces render with real glyphs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include "gui/runtime/ControlFactory.h"

namespace {

TEST(Fonts, StoredFacesHaveChineseGlyphs)
{
    int argc = 1;
    char arg0[] = "fonts";
    char* argv[] = {arg0, nullptr};
    // Font metrics need a QApplication, so it is created before any font is built or measured.
    QApplication app(argc, argv);
    gui::installFontSubstitutions();
    // The empty face name checks that even a font with no face still renders the character 进.
    for (const char* face : {"宋体", "黑体", ""}) {
        const QFont font = gui::toQFont(gui::Font{face, 16, 700});
        EXPECT_EQ(font.pixelSize(), 16);
        EXPECT_TRUE(font.bold());
        EXPECT_TRUE(QFontMetrics(font).inFontUcs4(U'进')) << face;
    }
}

} // namespace
