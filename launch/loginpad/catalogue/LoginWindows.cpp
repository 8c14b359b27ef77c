/*
 * Defines the login window and the registration dialog as stored data, plus the minimise and close
 * picture sets that the server windows reuse. Local helpers fix the look of each kind of control.
 * The login window gets dark, borderless HeiTi edits over its background picture; the dialog gets
 * black on white edits and left-aligned labels. Control numbers come from Ids.h and handler
 * numbers from HandlerIds.h, which is how dispatch reaches the matching login handler.
 */
#include "Windows.h"

#include "ControlMaker.h"
#include "Ids.h"
#include "launch/loginpad/handlers/HandlerIds.h"

namespace loginpad {
namespace {

// Edits drawn over the login window's background picture: kHeiTi16, white text on black, no
// border.
gui::EditBoxProps loginEdit(gui::InputMode mode)
{
    gui::EditBoxProps props;
    props.font = make::kHeiTi16;
    props.textColour = gui::kWhite;
    props.backColour = gui::kBlack;
    props.border = gui::EditBorder::None;
    props.inputMode = mode;
    return props;
}

// Leaves the font at the EditBoxProps default, unlike loginEdit.
gui::EditBoxProps dialogEdit(gui::InputMode mode)
{
    gui::EditBoxProps props;
    props.textColour = gui::kBlack;
    props.backColour = gui::kWhite;
    props.border = gui::EditBorder::SingleLine;
    props.inputMode = mode;
    return props;
}

gui::CheckBoxProps checkBox()
{
    gui::CheckBoxProps props;
    props.caption = "选择框";
    // Both login check boxes start checked.
    props.checked = true;
    return props;
}

// A label that holds a value read from the account file; it lies right of
// the window's area and is never seen.
gui::LabelProps storeLabel()
{
    // Only the text colour is set; the caption is left at its default.
    gui::LabelProps props;
    props.textColour = gui::kBlack;
    return props;
}

gui::LabelProps dialogLabel(std::string_view caption)
{
    gui::LabelProps props;
    props.caption = caption;
    props.textColour = gui::kBlack;
    props.align = gui::HAlign::Left;
    return props;
}

} // namespace

// Shared with serverWindowDefinition through Windows.h; the fourth member of each set is left
// empty.
gui::PicBtnProps minimisePictures() { return {"minimise.bmp", "minimise_hover.bmp", "minimise_pressed.bmp", {}}; }
gui::PicBtnProps closePictures() { return {"close.jpg", "close_hover.bmp", "close_pressed.bmp", {}}; }

gui::WindowDefinition loginWindow()
{
    using namespace login;
    gui::WindowDefinition window;
    window.id = kLoginWindow.window;
    window.unitId = kLoginWindow.unit;
    window.title = "ROZuziv";
    window.width = 780;
    window.height = 659;
    window.border = gui::BorderStyle::None;
    window.backgroundPicture = "login_bg.bmp";
    window.icon = kIcon;
    window.escCloses = true;
    window.inTaskBar = true;
    window.movable = true;
    // Only creation is bound at window level; every other event hangs on a control.
    window.events = {{gui::event::kCreated, handler::kLoginCreated}};
    // Controls are listed in ascending id order, kHelpButton first and kBanner last. Only the
    // buttons, check boxes and edit boxes are tab stops. The timer has no place and runs
    // kReloadStoredAccount on each tick. Each edit box sits inside its frame picture; for example,
    // the password box at 372,530, 130 by 19, lies inside the frame at 368,528, 135 by 24. A press
    // on the title strip, which covers the top 104 pixels, runs kDragLoginWindow. The banner and
    // the home button both run kOpenHomePage.
    window.controls = {
        make::button(kHelpButton, "按钮3", {133, 516, 86, 24}, "疑难解决", handler::kOpenHelpPage),
        make::control(kCheckBox2, "选择框2", {376, 566, 16, 16}, checkBox(), gui::Cursor::Arrow, {}, true),
        make::control(kCheckBox1, "选择框1", {301, 566, 16, 16}, checkBox(), gui::Cursor::Arrow, {}, true),
        make::button(kHomeButton, "按钮2", {134, 486, 86, 24}, "进入官网", handler::kOpenHomePage),
        make::picBox(kFrameBottom, "图片框6", {22, 438, 741, 9}, "frame_bottom.jpg"),
        make::picBox(kFrameTop, "图片框5", {24, 136, 736, 14}, "frame_top.jpg"),
        make::picBox(kFrameLeft, "图片框4", {13, 136, 17, 312}, "frame_left.jpg"),
        make::picBox(kFrameRight, "图片框3", {745, 134, 26, 317}, "frame_right.jpg"),
        make::control(kReloadTimer, "时钟1", {}, gui::TimerProps{1}, gui::Cursor::Arrow,
                      {{gui::event::kTick, handler::kReloadStoredAccount}}),
        make::control(kStoredPassword, "密码", {920, 264, 80, 24}, storeLabel()),
        make::control(kStoredAccount, "账号", {920, 240, 80, 24}, storeLabel()),
        make::picButton(kLogInButton, "图形按钮5", {555, 520, 168, 64},
                        {"login.jpg", "login_hover.bmp", "login_pressed.bmp", {}}, handler::kCheckLogin),
        make::button(kRegisterButton, "按钮1", {40, 485, 88, 56}, "注册账号", handler::kOpenRegisterDialog),
        make::control(kPasswordBox, "编辑框2", {372, 530, 130, 19}, loginEdit(gui::InputMode::Password),
                      gui::Cursor::IBeam, {}, true),
        make::picBox(kPasswordFrame, "图片框2", {368, 528, 135, 24}, "edit_frame.jpg"),
        make::control(kAccountBox, "编辑框1", {373, 502, 128, 19}, loginEdit(gui::InputMode::DigitsAndMinus),
                      gui::Cursor::IBeam, {}, true),
        make::picBox(kAccountFrame, "图片框1", {370, 500, 136, 24}, "edit_frame.jpg"),
        make::picButton(kMinimiseButton, "图形按钮2", {634, 4, 31, 31}, minimisePictures(),
                        handler::kMinimiseLoginWindow),
        make::picButton(kCloseButton, "图形按钮1", {664, 4, 32, 30}, closePictures(), handler::kCloseLoginWindow),
        make::control(kTitleStrip, "透明标签1", {0, 0, 784, 104}, gui::TransLabelProps{}, gui::Cursor::Arrow,
                      make::onPress(handler::kDragLoginWindow)),
        make::control(kBanner, "图片框7", {30, 145, 728, 296}, gui::PicBoxProps{"banner.gif", {}}, gui::Cursor::Hand,
                      make::onPress(handler::kOpenHomePage)),
    };
    return window;
}

gui::WindowDefinition registerDialog()
{
    using namespace registration;
    gui::WindowDefinition window;
    window.id = kRegisterDialog.window;
    window.unitId = kRegisterDialog.unit;
    window.title = "注册账号";
    window.width = 266;
    window.height = 176;
    // A fixed single border and a plain white background, unlike the borderless pictured windows;
    // the dialog binds no window events.
    window.border = gui::BorderStyle::FixedSingle;
    window.background = gui::kWhite;
    window.icon = kIcon;
    window.escCloses = true;
    window.inTaskBar = true;
    window.movable = true;
    // Labels start at x 16 and are 72 wide, so they end where the edits begin at x 88. The three
    // rows lie 32 pixels apart, at y 16, 48 and 80, with both buttons below at y 112. Both buttons
    // are tab stops and default buttons, as make::button makes every button.
    window.controls = {
        make::button(kCancelButton, "按钮2", {131, 112, 64, 24}, "取消", handler::kCancelRegistration),
        make::button(kRegisterButton, "按钮1", {63, 112, 64, 24}, "注册", handler::kRegisterAccount),
        make::control(kRepeatBox, "编辑框4", {88, 80, 168, 24}, dialogEdit(gui::InputMode::Password),
                      gui::Cursor::IBeam, {}, true),
        make::control(kRepeatLabel, "标签4", {16, 80, 72, 24}, dialogLabel("请重复密码：")),
        make::control(kPasswordBox, "编辑框2", {88, 48, 168, 24}, dialogEdit(gui::InputMode::Password),
                      gui::Cursor::IBeam, {}, true),
        make::control(kAccountBox, "编辑框1", {88, 16, 168, 24}, dialogEdit(gui::InputMode::DigitsAndMinus),
                      gui::Cursor::IBeam, {}, true),
        make::control(kPasswordLabel, "标签2", {16, 48, 72, 24}, dialogLabel("请输入密码：")),
        make::control(kAccountLabel, "标签1", {16, 16, 72, 24}, dialogLabel("请输入账号：")),
    };
    return window;
}

} // namespace loginpad
