/*
 * Builds the six-window catalogue the runtime tests share, and a program that runs test-supplied
 * handlers by id. Each window comes from its own helper, and the helpers use make for every
 * control. makeCatalogue puts the main window first, so it becomes the start window. ref looks
 * windows up in one catalogue built on its first call. makeProgram keeps the handler map in a
 * shared table that the dispatch lambda captures, and an id with no entry or an empty function
 * does nothing.
 */
#include "FixtureProgram.h"

namespace fixture {
namespace {

using namespace gui;

// Copies or moves each argument into a fresh ControlDefinition and leaves parent at its default,
// so a nested control has to set parent afterwards.
ControlDefinition make(ControlId id, std::string name, Rect rect, ControlProps props, std::vector<EventBinding> events = {})
{
    ControlDefinition c;
    c.id = id;
    c.name = std::move(name);
    c.rect = rect;
    c.props = std::move(props);
    c.events = std::move(events);
    return c;
}

const Font kSong12{"宋体", 12, 400};

WindowDefinition mainWindow()
{
    WindowDefinition w;
    w.id = kMain;
    w.unitId = 0x06010001;
    w.title = "主窗口";
    w.width = 406;
    w.height = 326;  // client area 400 x 300
    w.border = BorderStyle::FixedSingle;
    w.background = Colour::rgbValue(0x008080);
    w.icon = "icon.ico";
    w.events = {{event::kCreated, kMainCreated}, {event::kFirstActivation, kMainFirstActivation}};
    w.controls = {
        make(kPicBtn, "图形按钮1", {10, 10, 40, 20}, PicBtnProps{"button.jpg", "button_hover.jpg", "button_down.bmp", ""},
             {{event::kClicked, kMainPicBtn}}),
        make(0x16010002, "按钮1", {60, 10, 80, 24}, ButtonProps{"确定", kSong12, false}, {{event::kClicked, kMainButton}}),
        make(kCaptionLabel, "透明标签1", {10, 40, 120, 20},
             TransLabelProps{"透明", kSong12, Colour::rgbValue(0xffff00), HAlign::Centre, false},
             {{event::kLeftButtonDown, kMainLabelDown}}),
        make(0x16010004, "标签1", {140, 40, 120, 20}, LabelProps{"标签", kSong12, kBlack, kWhite, HAlign::Left, false}),
        make(kEdit, "编辑框1", {10, 70, 120, 20}, EditBoxProps{"初始", kSong12}),
        make(0x16010006, "编辑框2", {140, 70, 120, 20}, EditBoxProps{"", kSong12, kBlack, kWhite, EditBorder::Sunken, InputMode::Password}),
        make(0x16010007, "编辑框3", {270, 70, 120, 20}, EditBoxProps{"", kSong12, kBlack, kWhite, EditBorder::SingleLine, InputMode::DigitsAndMinus}),
        make(kCombo, "组合框1", {10, 100, 120, 20}, ComboBoxProps{{"团队竞技", "个人竞技", "生化模式"}, 1, 0, kSong12},
             {{event::kItemSelected, kMainCombo}}),
        make(0x16010009, "选择框1", {140, 100, 120, 20}, CheckBoxProps{"记住", kSong12, true}),
        make(0x1601000A, "图片框1", {10, 130, 64, 48}, PicBoxProps{"anim.gif", PictureMode::NaturalTopLeft}),
        make(0x1601000C, "时钟1", {0, 0, 0, 0}, TimerProps{1}, {{event::kTick, kMainTimer}}),
    };
    // A label inside the picture box, and one covering the button's right half.
    ControlDefinition inner = make(0x1601000B, "透明标签2", {2, 2, 30, 12}, TransLabelProps{"内", kSong12});
    // Set after make because make takes no parent; 0x1601000A is the id of the picture box 图片框1
    // above.
    inner.parent = 0x1601000A;
    w.controls.push_back(inner);
    return w;
}

// Every page reuses the control ids 0x16020001 onward, and the picture button's click goes to the
// caller's handler id. With withDefault, two more buttons are added, and only the second passes
// true and binds kPageADefault.
WindowDefinition page(WindowId id, WindowUnitId unit, HandlerId button, bool withDefault)
{
    WindowDefinition w;
    w.id = id;
    w.unitId = unit;
    w.width = 200;
    w.height = 150;
    w.backgroundPicture = "bg.bmp";
    w.controls = {make(0x16020001, "图形按钮1", {10, 10, 40, 20}, PicBtnProps{"button.jpg", "", "", ""}, {{event::kClicked, button}}),
                  make(0x16020002, "编辑框1", {10, 40, 100, 20}, EditBoxProps{"", kSong12})};
    if (withDefault) {
        w.controls.push_back(make(0x16020003, "按钮1", {10, 70, 60, 24}, ButtonProps{"否", kSong12, false}));
        w.controls.push_back(make(0x16020004, "按钮2", {80, 70, 60, 24}, ButtonProps{"是", kSong12, true},
                                  {{event::kClicked, kPageADefault}}));
    }
    return w;
}

WindowDefinition musicWindow()
{
    // Handler 0 binds the picture button to an id the Handler enum never uses, since the enum
    // starts at 1, so a click does nothing unless a test maps 0.
    WindowDefinition w = page(kMusic, 0x06010004, 0, false);
    w.music = "music.wav";
    return w;
}

WindowDefinition brokenWindow()
{
    // Starts from a plain page, then swaps the picture, music and icon names and adds pictures
    // named as truncated, corrupt or missing files.
    WindowDefinition w = page(kBroken, 0x06010005, 0, false);
    w.backgroundPicture = "truncated.bmp";
    w.music = "broken.wav";
    w.icon = "corrupt.jpg";
    w.controls.push_back(make(0x16050001, "图形按钮2", {60, 10, 40, 20}, PicBtnProps{"corrupt.jpg", "truncated.jpg", "missing.jpg", ""}));
    w.controls.push_back(make(0x16050002, "图片框1", {10, 100, 40, 40}, PicBoxProps{"truncated.gif", PictureMode::Stretched}));
    w.controls.push_back(make(0x16050003, "图片框2", {60, 100, 40, 40}, PicBoxProps{"truncated.jpg", PictureMode::CentredFit}));
    return w;
}

// Borderless, magenta background: the login windows' colour-key shape.
WindowDefinition keyedWindow()
{
    WindowDefinition w;
    w.id = kKeyed;
    w.unitId = 0x06010006;
    w.width = 100;
    w.height = 80;
    w.background = Colour::rgbValue(0xFF00FF);
    w.events = {{event::kCreated, kKeyedCreated}};
    // Both labels share rect {0, 0, 100, 20}, so the transparent label lies exactly over the plain
    // one and catches the left-button press.
    w.controls = {make(0x16060001, "标签1", {0, 0, 100, 20}, LabelProps{"标题", kSong12, kBlack, kWhite}),
                  make(0x16060002, "透明标签1", {0, 0, 100, 20}, TransLabelProps{"", kSong12},
                       {{event::kLeftButtonDown, kKeyedLabelDown}})};
    return w;
}

} // namespace

gui::WindowRef ref(WindowId id)
{
    // The function-local static is built once, on the first call, so a catalogue a test changes
    // through makeCatalogue never reaches ref.
    static const gui::Catalogue catalogue = makeCatalogue();
    return catalogue.find(id)->ref();
}

gui::ControlRef control(WindowId id, gui::ControlId control) { return {id, control}; }

gui::Catalogue makeCatalogue()
{
    gui::Catalogue c;
    c.windows = {mainWindow(), page(kPageA, 0x06010002, kPageAButton, true), page(kPageB, 0x06010003, kPageBButton, false),
                 musicWindow(), brokenWindow(), keyedWindow()};
    // windows.front() is mainWindow(), so the start window is kMain.
    c.startWindow = c.windows.front().ref();
    return c;
}

gui::Program makeProgram(Handlers handlers)
{
    gui::Program program;
    program.name = "fixture";
    program.catalogue = makeCatalogue();
    // Moving the map into a shared_ptr lets the lambda and every copy of it share one table.
    auto table = std::make_shared<Handlers>(std::move(handlers));
    program.dispatch = [table](gui::Operations& ops, HandlerId id) {
        // Skips an id missing from the map as well as one mapped to an empty function.
        if (auto it = table->find(id); it != table->end() && it->second)
            it->second(ops);
    };
    return program;
}

} // namespace fixture
