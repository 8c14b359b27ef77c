// How labels and combo lists are laid out, on the real toolkit: a wrapped
// Label is centred vertically while a wrapped TransLabel runs from the top,
// and a combo box's extra row height is added to each list row.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>

#include "FixtureProgram.h"
#include "gui/runtime/WindowWidget.h"
#include "gui/testing/RealToolkitRun.h"

namespace {

using namespace fixture;

gui::ControlDefinition& controlNamed(gui::Program& program, std::string_view name)
{
    for (gui::ControlDefinition& control : program.catalogue.windows.front().controls)
        if (control.name == name)
            return control;
    throw std::runtime_error("no such control");
}

// The fixture program's main window, built from a changed catalogue.
class MainWindow {
public:
    explicit MainWindow(gui::Program program) : run_(std::move(program)) {}
    QWidget* control(std::string_view name) { return window()->control(name)->widget; }
    gui::WindowWidget* window() { return &run_.window(kMain); }

private:
    gui::testing::RealToolkitRun run_;
};

// The first and the last row of a widget's image that hold a pixel of the colour.
std::pair<int, int> inkRows(const QImage& image, QRgb ink)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (ink & 0xFFFFFF)) {
                first = first < 0 ? y : first;
                last = y;
            }
    return {first, last};
}

TEST(WrappedText, LabelIsCentredAndTransLabelRunsFromTheTop)
{
    gui::Program program = makeProgram();
    for (const char* name : {"标签1", "透明标签1"}) {
        gui::ControlDefinition& label = controlNamed(program, name);
        label.rect.height = 80;
        std::visit([](auto& props) {
            if constexpr (requires { props.wordWrap; }) {
                props.wordWrap = true;
                props.caption = "两行文字两行文字两行文字两行文字两行文字";  // wider than the label: two lines
                props.textColour = gui::Colour::rgbValue(0xFF0000);
            }
        }, label.props);
    }
    MainWindow main(std::move(program));

    const QImage label = main.control("标签1")->grab().toImage();
    const auto [top, bottom] = inkRows(label, 0xFF0000);
    ASSERT_GE(top, 0);
    EXPECT_GT(bottom - top, 14);  // two lines
    EXPECT_NEAR(top, label.height() - 1 - bottom, 4);

    // A transparent label is drawn with its parent: look at its place there.
    const QRect place = main.control("透明标签1")->geometry();
    const QImage trans = main.window()->grab(place).toImage();
    const auto [transTop, transBottom] = inkRows(trans, 0xFF0000);
    ASSERT_GE(transTop, 0);
    EXPECT_LT(transTop, 10);  // the ascent above the glyphs only
    EXPECT_LT(transTop, top - 10);
    EXPECT_GT(transBottom - transTop, 14);
}

TEST(ComboRows, ExtraRowHeightIsAddedToEachRow)
{
    gui::Program program = makeProgram();
    gui::ControlDefinition taller = controlNamed(program, "组合框1");
    taller.id = 0x160100F0;
    taller.name = "组合框9";
    taller.rect.top = 200;
    std::get<gui::ComboBoxProps>(taller.props).extraRowHeight = 1;
    program.catalogue.windows.front().controls.push_back(taller);
    MainWindow main(std::move(program));

    auto* plain = qobject_cast<QComboBox*>(main.control("组合框1"));
    auto* grown = qobject_cast<QComboBox*>(main.control("组合框9"));
    ASSERT_TRUE(plain && grown);
    for (int row = 0; row < plain->count(); ++row)
        EXPECT_EQ(grown->view()->sizeHintForRow(row), plain->view()->sizeHintForRow(row) + 1) << "row " << row;
    grown->showPopup();
    const QModelIndex first = grown->model()->index(0, 0);
    const QModelIndex second = grown->model()->index(1, 0);
    EXPECT_EQ(grown->view()->visualRect(second).top() - grown->view()->visualRect(first).top(),
              plain->view()->sizeHintForRow(0) + 1);
    grown->hidePopup();
}

} // namespace
