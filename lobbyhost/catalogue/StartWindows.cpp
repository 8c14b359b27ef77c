// The start window and the small windows of the welcome road: its notice,
// the system menu and the exit confirmation.
#include "PageHeader.h"
#include "SingleWindows.h"
#include "Styles.h"
#include "WindowFrame.h"
#include "Windows.h"

namespace lobbyhost {

using gui::Cursor;

gui::WindowDefinition welcomeWindow()
{
    // The list is tied to the window id; finish is later called on the moved list, so the list is
    // not used after that.
    ControlList list(win::kWelcome);
    // A single image with no hover or pressed picture, unlike the pictures3 buttons below.
    list.add({.name = "图形按钮4",  // the one row of the server list: enters the lobby
              .rect = {268, 126, 249, 22},
              .props = style::picture("welcome_server_row.jpg"),
              .cursor = Cursor::Hand});
    // Shown at natural size from the top-left corner rather than stretched.
    list.add({.name = "图片框1",
              .rect = {17, 408, 224, 168},
              .props = gui::PicBoxProps{"welcome_picture.jpg", gui::PictureMode::NaturalTopLeft}});
    list.add({.name = "图形按钮3",
              .rect = {594, 516, 178, 47},
              .props = style::pictures3("welcome_enter"),
              .cursor = Cursor::Hand});
    // The refresh button has no handler: clicking it does nothing.
    list.add({.name = "图形按钮2",
              .rect = {474, 517, 107, 46},
              .props = style::pictures3("welcome_refresh"),
              .cursor = Cursor::Hand});
    // The close icon of the art opens the system menu; it keeps the arrow cursor.
    list.add({.name = "图形按钮1", .rect = {739, 12, 41, 39}, .props = style::pictures3("welcome_close")});

    // All four greeting labels share the 14-point bold Song font in orange, so only the caption
    // varies.
    const auto greeting = [](const char* caption) { return style::text(caption, style::kSong14Bold, style::kOrange); };
    // Labels are added from 20 down to 17, bottom line first; their y positions run 230, 206, 181,
    // 156.
    list.add({.name = "透明标签20", .rect = {31, 230, 196, 24}, .props = greeting("希望各位玩家在此游戏快乐！")});
    list.add({.name = "透明标签19", .rect = {30, 206, 182, 24}, .props = greeting("新版 《Ashfall》")});
    list.add({.name = "透明标签18", .rect = {31, 181, 192, 24}, .props = greeting("欢迎来到OrvellZand单机版V1.7")});
    list.add({.name = "透明标签17", .rect = {31, 156, 101, 24}, .props = greeting("亲爱的玩家：")});
    list.add(welcomeLine({56, 80, 163, 16}));

    // makeWindow adds centring, Esc to close and looping of welcome.wav; 799 by 599 is the outer
    // size.
    return makeWindow({.id = win::kWelcome,
                       .title = "OrvellZand单机版V1.7 新版《Ashfall》",
                       .width = 799,
                       .height = 599,
                       .backgroundPicture = "welcome_bg.jpg",
                       .music = "welcome.wav"},
                      std::move(list).finish());
}

gui::WindowDefinition welcomeNotice()
{
    ControlList list(win::kWelcomeNotice);
    list.add({.name = "图形按钮1",
              .rect = {122, 161, 70, 29},
              .props = style::pictures3("notice_ok"),
              .cursor = Cursor::Hand});
    // No title, music or task-bar entry; the OK button is its only control.
    return makeWindow(
        {.id = win::kWelcomeNotice, .width = 309, .height = 192, .backgroundPicture = "welcome_notice_bg.jpg"},
        std::move(list).finish());
}

gui::WindowDefinition systemMenu()
{
    ControlList list(win::kSystemMenu);
    // Buttons are added right to left: cancel, back, end.
    list.add({.name = "图形按钮3",
              .rect = {305, 462, 70, 29},
              .props = style::pictures3("sysmenu_cancel"),
              .cursor = Cursor::Hand});
    list.add({.name = "图形按钮2",
              .rect = {144, 462, 159, 30},
              .props = style::pictures3("sysmenu_back"),
              .cursor = Cursor::Hand});
    list.add({.name = "图形按钮1",
              .rect = {38, 462, 104, 29},
              .props = style::pictures3("sysmenu_end"),
              .cursor = Cursor::Hand});
    return makeWindow({.id = win::kSystemMenu, .width = 408, .height = 506, .backgroundPicture = "sysmenu_bg.jpg"},
                      std::move(list).finish());
}

gui::WindowDefinition exitConfirm()
{
    ControlList list(win::kExitConfirm);
    // Plain text buttons with tab stops instead of picture buttons, set on a teal background
    // rather than a picture.
    list.add(
        {.name = "按钮2", .rect = {168, 216, 80, 40}, .props = gui::ButtonProps{"取消", {}, false}, .tabStop = true});
    list.add(
        {.name = "按钮1", .rect = {40, 216, 80, 40}, .props = gui::ButtonProps{"结束", {}, false}, .tabStop = true});
    // The only window in this file that shows in the task bar.
    return makeWindow(
        {.id = win::kExitConfirm, .width = 330, .height = 273, .background = style::kTeal, .inTaskBar = true},
        std::move(list).finish());
}

} // namespace lobbyhost
