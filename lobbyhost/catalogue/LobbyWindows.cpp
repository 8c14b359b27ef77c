// The lobby and its newbie notice.
#include "PageHeader.h"
#include "SingleWindows.h"
#include "Styles.h"
#include "WindowFrame.h"
#include "Windows.h"

namespace lobbyhost {

using gui::Cursor;

// Builds the lobby page. Stored order is stacking order, so controls listed earlier draw above
// later ones; for example, the reminder text draws above the chat panel that holds it.
gui::WindowDefinition lobbyWindow()
{
    ControlList list(win::kLobby);
    list.add(giftIcon("图形按钮2", {296, 15, 103, 34}, "topbar_gift.jpg"));
    // Its parent 图片框1 is added further down; finish resolves parent names only after every control
    // is in, so this forward reference works.
    list.add({.name = "透明标签2",
              .rect = {13, 6, 482, 32},
              .props = style::text("Nerrit提醒您：进入游戏后按+键，增加机器人。救世主按E转换武器。", style::kSong16,
                                   style::kCyan),
              .parent = "图片框1"});
    list.add({.name = "图形按钮1",  // the one row of the room list
              .rect = {271, 123, 496, 28},
              .props = style::picture("lobby_room_row.jpg"),
              .cursor = Cursor::Hand});
    list.add({.name = "图形按钮20",
              .rect = {351, 423, 71, 32},
              .props = style::pictures3("lobby_newbie"),
              .cursor = Cursor::Hand});
    list.add({.name = "图形按钮19",
              .rect = {448, 423, 109, 32},
              .props = style::pictures3("lobby_create"),
              .cursor = Cursor::Hand});
    list.add({.name = "图形按钮18",
              .rect = {562, 423, 88, 31},
              .props = style::pictures3("lobby_quickjoin"),
              .cursor = Cursor::Hand});
    // This is stored after the text it holds so the text draws above it. It must stay a picture
    // box, or finish throws for 透明标签2.
    list.add({.name = "图片框1",  // the chat panel
              .rect = {265, 461, 526, 134},
              .props = gui::PicBoxProps{"lobby_chat.bmp", gui::PictureMode::NaturalTopLeft}});
    list.add({.name = "图形按钮17",
              .rect = {708, 423, 72, 32},
              .props = style::pictures3("lobby_enter"),
              .cursor = Cursor::Hand});
    // Adds 透明标签1, 16 and 5 here, between the enter button and the top-bar icons; their indexes,
    // and so their generated ids, depend on this position.
    appendPageHeader(list, {300, 80, 490, 16});
    list.add(systemMenuIcon({751, 9, 35, 39}));
    list.add(backIcon({650, 9, 35, 39}));
    list.add(armoryIcon({409, 15, 106, 34}));

    return makeWindow({.id = win::kLobby, .width = 798, .height = 598, .backgroundPicture = "lobby_bg.jpg"},
                      std::move(list).finish());
}

// The notice holds a single OK button, stored at index 0, so its id is
// generatedControlId(kLobbyNotice, 0).
gui::WindowDefinition lobbyNotice()
{
    ControlList list(win::kLobbyNotice);
    list.add({.name = "图形按钮1",
              .rect = {122, 159, 70, 29},
              .props = style::pictures3("notice_ok"),
              .cursor = Cursor::Hand});
    return makeWindow(
        {.id = win::kLobbyNotice, .width = 308, .height = 191, .backgroundPicture = "lobby_notice_bg.jpg"},
        std::move(list).finish());
}

} // namespace lobbyhost
