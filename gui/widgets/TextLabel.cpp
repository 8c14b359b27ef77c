/*
 * A label that paints its text itself, with an optional opaque background and a chosen alignment,
 * and reports left presses with their global position.
 */
#include "TextLabel.h"

#include <QMouseEvent>
#include <QPainter>

namespace gui::widgets {

TextLabel::TextLabel(QWidget* parent) : QWidget(parent) {}

void TextLabel::setText(const QString& text)
{
    text_ = text;
    update();
}

void TextLabel::setTextColour(const QColor& colour)
{
    textColour_ = colour;
    update();
}

void TextLabel::setBackground(std::optional<QColor> colour)
{
    background_ = colour;
    // Opaque only when the fill covers every pixel; otherwise the parent shows through.
    setAttribute(Qt::WA_OpaquePaintEvent, colour.has_value());
    update();
}

void TextLabel::setLayout(Qt::Alignment alignment, bool wordWrap)
{
    alignment_ = alignment;
    wordWrap_ = wordWrap;
    update();
}

void TextLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (background_)
        painter.fillRect(rect(), *background_);
    painter.setFont(font());
    painter.setPen(textColour_);
    const Qt::Alignment horizontal = alignment_ & Qt::AlignHorizontal_Mask;
    // Without wrapping the vertical part is replaced by centring: AlignRight|AlignTop draws as
    // AlignRight|AlignVCenter on one line.
    const int flags = wordWrap_ ? int(alignment_ | Qt::TextWordWrap)
                                : int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine);
    painter.drawText(rect(), flags, text_);
}

void TextLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit leftButtonDown(event->globalPosition().toPoint());
}

} // namespace gui::widgets
