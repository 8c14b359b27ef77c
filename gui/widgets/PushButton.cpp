#include "PushButton.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace gui::widgets {

PushButton::PushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

// Where the style puts the caption: the button less its frame.
QRect PushButton::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

namespace {

// The pieces a caption may break between: each character beyond ASCII (a
// CJK character stands alone, as in the double-byte texts of the stored
// captions), each run of ASCII characters without a blank, each blank.
QStringList breakablePieces(const QString& caption)
{
    QStringList pieces;
    for (const QChar ch : caption) {
        const bool joins = ch.unicode() < 0x80 && !ch.isSpace();
        if (joins && !pieces.isEmpty() && !pieces.back().isEmpty() && pieces.back().back().unicode() < 0x80
            && !pieces.back().back().isSpace())
            pieces.back().append(ch);
        else
            pieces.append(QString(ch));
    }
    return pieces;
}

} // namespace

QStringList PushButton::captionLines() const
{
    const QString caption = text();
    const int width = captionRect().width();
    const QFontMetrics metrics = fontMetrics();
    if (metrics.horizontalAdvance(caption) <= width)
        return {caption};
    // Each line takes as many pieces as fit; a piece wider than a whole
    // line breaks between its characters. Blanks at a line's ends go.
    QStringList lines{QString()};
    const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text.trimmed()) <= width; };
    for (const QString& piece : breakablePieces(caption)) {
        if (fits(lines.back() + piece))
            lines.back() += piece;
        else if (fits(piece))
            lines.append(piece);
        else
            for (const QChar ch : piece) {
                if (!fits(lines.back() + ch))
                    lines.append(QString());
                lines.back() += ch;
            }
    }
    for (QString& line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    return lines;
}

void PushButton::paintEvent(QPaintEvent* event)
{
    const QStringList lines = captionLines();
    if (lines.size() <= 1) {
        QPushButton::paintEvent(event);
        return;
    }
    // The button without its caption, then the lines in the caption's colour.
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);

    const QRect area = captionRect();
    const int lineHeight = fontMetrics().height();
    const int blockHeight = lineHeight * int(lines.size());
    QRect line(area.left(), area.top() + (area.height() - blockHeight) / 2, area.width(), lineHeight);
    for (const QString& text : lines) {
        style()->drawItemText(&painter, line, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text,
                              QPalette::ButtonText);
        line.translate(0, lineHeight);
    }
}

} // namespace gui::widgets
