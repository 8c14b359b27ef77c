// Push-button captions on the real toolkit, in the menu as it is built: a
// caption wider than its button breaks onto lines that all stand inside the
// button, and one that fits is drawn exactly as the toolkit's own button
// draws it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPushButton>

#include <memory>
#include <vector>

#include "armoryswap/Program.h"
#include "armoryswap/catalogue/Ids.h"
#include "gui/runtime/WindowWidget.h"
#include "gui/testing/RealToolkitRun.h"
#include "gui/widgets/PushButton.h"

namespace armoryswap {
namespace {

class Menu {
public:
    Menu() : run_(makeProgram()) {}
    gui::WindowWidget* window() { return &run_.window(kConverterMenuWindow.window); }
    gui::widgets::PushButton* button(std::string_view name)
    {
        return qobject_cast<gui::widgets::PushButton*>(window()->control(name)->widget.data());
    }

private:
    gui::testing::RealToolkitRun run_;
};

// The caption's ink: the pixels that differ from the same button without a caption.
std::vector<QPoint> captionInk(gui::widgets::PushButton& button)
{
    const QImage with = button.grab().toImage();
    const QString caption = button.text();
    button.setText(QString());
    const QImage without = button.grab().toImage();
    button.setText(caption);
    std::vector<QPoint> ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                ink.emplace_back(x, y);
    return ink;
}

struct Band {
    int top, bottom, left, right;
};

// Runs of rows holding ink, top to bottom, with their horizontal extent.
std::vector<Band> inkBands(const std::vector<QPoint>& ink, int height)
{
    std::vector<Band> bands;
    for (int y = 0; y < height; ++y) {
        Band row{y, y, INT_MAX, -1};
        for (const QPoint& p : ink)
            if (p.y() == y) {
                row.left = std::min(row.left, p.x());
                row.right = std::max(row.right, p.x());
            }
        if (row.right < 0)
            continue;
        if (!bands.empty() && bands.back().bottom == y - 1) {
            Band& band = bands.back();
            band = {band.top, y, std::min(band.left, row.left), std::max(band.right, row.right)};
        } else {
            bands.push_back(row);
        }
    }
    return bands;
}

// The ink of a text alone drawn centred on an image of the button's size.
Band centredAlone(const QWidget& button, const QString& text)
{
    QImage image(button.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(button.font());
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    painter.end();
    std::vector<QPoint> ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != QColor(Qt::white).rgb())
                ink.emplace_back(x, y);
    const std::vector<Band> bands = inkBands(ink, image.height());
    return bands.size() == 1 ? bands.front() : Band{0, 0, -100, -100};
}

TEST(ButtonCaption, WiderThanTheButtonTakesTwoLinesWithNothingCut)
{
    Menu menu;
    for (const char* name : {"按钮14", "按钮51"}) {
        SCOPED_TRACE(name);
        gui::widgets::PushButton* button = menu.button(name);
        ASSERT_TRUE(button);
        const QString caption = button->text();
        ASSERT_GT(button->fontMetrics().horizontalAdvance(caption), button->width()) << "the stored caption fits";

        const QStringList lines = button->captionLines();
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines.join(QString()), caption);  // every character drawn, in order

        const std::vector<QPoint> ink = captionInk(*button);
        const std::vector<Band> bands = inkBands(ink, button->height());
        ASSERT_EQ(bands.size(), 2u);
        // Each line stands whole inside the button, centred: its ink spans
        // what the line's text alone spans when centred on the button, and
        // no glyph touches the button's edge.
        for (std::size_t i = 0; i < bands.size(); ++i) {
            SCOPED_TRACE(lines[int(i)].toStdString());
            const Band& band = bands[i];
            const Band alone = centredAlone(*button, lines[int(i)]);
            EXPECT_GT(band.left, 0);
            EXPECT_LT(band.right, button->width() - 1);
            EXPECT_NEAR(band.left, alone.left, 1);
            EXPECT_NEAR(band.right, alone.right, 1);
        }
        EXPECT_GT(bands.front().top, 0);
        EXPECT_LT(bands.back().bottom, button->height() - 1);
        // The block of lines is centred vertically.
        EXPECT_NEAR(bands.front().top, button->height() - 1 - bands.back().bottom, 3);
    }
}

TEST(ButtonCaption, ThatFitsIsDrawnAsByThePlainButton)
{
    Menu menu;
    for (const char* name : {"按钮1", "按钮2", "按钮36"}) {
        SCOPED_TRACE(name);
        gui::widgets::PushButton* button = menu.button(name);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->captionLines(), QStringList{button->text()});

        QPushButton plain(button->text(), menu.window());
        plain.setFont(button->font());
        plain.setGeometry(button->geometry());
        plain.setCursor(button->cursor());
        plain.setFocusPolicy(button->focusPolicy());
        plain.show();
        EXPECT_EQ(button->grab().toImage(), plain.grab().toImage());
    }
}

} // namespace
} // namespace armoryswap
