#pragma once
// A push button whose caption, when wider than the button, breaks onto
// further lines (at blanks where there are any, else between characters, as
// CJK text breaks), the block of lines centred both ways. A caption that
// fits is drawn by the toolkit's own button as a single line.
#include <QPushButton>
#include <QStringList>

namespace gui::widgets {

class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(const QString& caption, QWidget* parent = nullptr);

    // The caption's lines as they are drawn: one line when it fits.
    QStringList captionLines() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QRect captionRect() const;
};

} // namespace gui::widgets
