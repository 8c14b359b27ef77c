/*
 * Draws one of four pictures chosen by hover, press and enabled state, and emits clicked on a left
 * press released inside; the mouse handlers keep over_ and held_, and currentPicture turns them
 * into a picture at paint time.
 */
#include "PicButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace gui::widgets {

PicButton::PicButton(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    // Paint covers every pixel, with the black fill first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PicButton::setPictures(Pictures pictures)
{
    pictures_ = std::move(pictures);
    update();
}

void PicButton::setNormalPicture(PicturePtr picture)
{
    pictures_.normal = std::move(picture);
    update();
}

const assets::Picture* PicButton::currentPicture() const
{
    const auto usable = [](const PicturePtr& p) { return p && !p->isNull(); };
    const PicturePtr* wanted = &pictures_.normal;
    // Priority: disabled, then pressed only while held and over, then hover only while over and
    // not held; held but dragged outside shows normal.
    if (!isEnabled())
        wanted = &pictures_.disabled;
    else if (held_ && over_)
        wanted = &pictures_.pressed;
    else if (over_ && !held_)
        wanted = &pictures_.hover;
    if (usable(*wanted))
        return wanted->get();
    // An unusable chosen picture falls back to normal; with normal unusable too, nothing is drawn
    // over the black.
    return usable(pictures_.normal) ? pictures_.normal.get() : nullptr;
}

void PicButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (const assets::Picture* picture = currentPicture())
        painter.drawPixmap(0, 0, picture->frames.front());
}

void PicButton::setOver(bool over)
{
    if (over_ != over) {
        over_ = over;
        update();
    }
}

void PicButton::enterEvent(QEnterEvent*) { setOver(true); }
void PicButton::leaveEvent(QEvent*) { setOver(false); }

void PicButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    held_ = true;
    over_ = rect().contains(event->position().toPoint());
    update();
}

// Mouse tracking brings moves without a button held, so hover follows the pointer.
void PicButton::mouseMoveEvent(QMouseEvent* event) { setOver(rect().contains(event->position().toPoint())); }

void PicButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !held_)
        return;
    held_ = false;
    over_ = rect().contains(event->position().toPoint());
    update();
    if (over_)
        emit clicked();  // may run a handler that closes this button's window: touch nothing after it
}

void PicButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // A disabled widget gets no mouse events, so a release while disabled would otherwise
        // leave held_ set.
        held_ = false;
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace gui::widgets
