// What the window data must hold for the menu to work: every converter
// button bound to its own table entry, the literals well formed for the
// start routine, and ids unique.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "armoryswap/catalogue/ConverterTable.h"
#include "armoryswap/catalogue/Ids.h"
#include "armoryswap/catalogue/Windows.h"
#include "armoryswap/handlers/Handlers.h"

namespace armoryswap {
namespace {

TEST(ArmoryswapCatalogue, EveryConverterButtonStartsItsOwnEntry)
{
    const gui::WindowDefinition menu = converterMenuWindow();
    const auto table = converterTable();
    // The one extra control is the exit button, which is checked below as the last control.
    ASSERT_EQ(menu.controls.size(), table.size() + 1);
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(std::string(table[i].control));
        const gui::ControlDefinition& button = menu.controls[i];
        // Names follow table order from 1, so entry 0 must be 按钮1 and entry 13 按钮14.
        EXPECT_EQ(button.name, "按钮" + std::to_string(i + 1));
        EXPECT_EQ(button.name, table[i].control);
        ASSERT_EQ(button.kind(), gui::ControlKind::Button);
        ASSERT_EQ(button.events.size(), 1u);
        EXPECT_EQ(button.events[0].event, gui::event::kClicked);
        // The handler comes from the index, so reordering the table would rebind the buttons.
        EXPECT_EQ(button.events[0].handler, handler::converterLaunch(i));
        EXPECT_TRUE(button.tabStop);
        EXPECT_EQ(button.cursor, gui::Cursor::Arrow);
    }
    const gui::ControlDefinition& exit = menu.controls.back();
    EXPECT_EQ(exit.name, "按钮51");
    ASSERT_EQ(exit.events.size(), 1u);
    EXPECT_EQ(exit.events[0].handler, handler::kExitMenu);
}

TEST(ArmoryswapCatalogue, LiteralsAreDistinctSingleProgramPaths)
{
    std::set<std::string_view> seen;
    int captionPlusConvert = 0;
    for (const ConverterEntry& entry : converterTable()) {
        SCOPED_TRACE(std::string(entry.control));
        // insert reports false for a repeat, so two entries sharing a literal fail here.
        EXPECT_TRUE(seen.insert(entry.program).second) << "literal used twice";
        ASSERT_TRUE(entry.program.starts_with("\\"));
        EXPECT_TRUE(entry.program.ends_with(".exe"));
        // The literal is the whole program path: no blank, no further
        // backslash, no quote may split or redirect it.
        EXPECT_EQ(entry.program.find_first_of(" \"", 0), std::string_view::npos);
        // The search starts at index 1 to skip the leading backslash, so any further backslash
        // would name a subfolder.
        EXPECT_EQ(entry.program.find('\\', 1), std::string_view::npos);
        // The file name is the literal without its leading backslash: "\a.exe" gives "a.exe".
        EXPECT_EQ(programFileName(entry), entry.program.substr(1));
        // Counts the literals built as backslash, caption and 转换.exe; the other entries name their
        // program some other way.
        if (entry.program == "\\" + std::string(entry.caption) + "转换.exe")
            ++captionPlusConvert;
    }
    // Pins that count, so a changed literal or caption shows up.
    EXPECT_EQ(captionPlusConvert, 37);
}

TEST(ArmoryswapCatalogue, OnlyTwoButtonsUseSongTi12)
{
    const gui::WindowDefinition menu = converterMenuWindow();
    std::set<std::string> songTi;
    for (const gui::ControlDefinition& control : menu.controls) {
        // std::get throws unless the props hold ButtonProps, so every menu control, the exit
        // button included, must carry them.
        const auto& font = std::get<gui::ButtonProps>(control.props).font;
        if (!font.isDefault()) {
            EXPECT_EQ(font, (gui::Font{"宋体", 12, 400}));
            songTi.insert(control.name);
        }
    }
    // The whole set is compared, so a third control with this font or a missing one both fail.
    EXPECT_EQ(songTi, (std::set<std::string>{"按钮2", "按钮14"}));
}

TEST(ArmoryswapCatalogue, ControlIdsAreUniqueInTheProgram)
{
    std::set<gui::ControlId> ids;
    for (const gui::WindowDefinition& window : catalogue().windows)
        for (const gui::ControlDefinition& control : window.controls) {
            // Every id in every window must have 0x16 in its top byte.
            EXPECT_EQ(control.id >> 24, 0x16u);
            // The set spans all windows, so an id may not repeat even across windows.
            EXPECT_TRUE(ids.insert(control.id).second) << control.name;
        }
}

} // namespace
} // namespace armoryswap
