/*
 * Paints a shared picture in one of three modes and animates it on the Clock: each callback moves
 * frame_ on, repaints and schedules the next frame with that frame's delay.
 */
#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace gui::widgets {

namespace {
const QColor kButtonFace(0xF0, 0xF0, 0xF0);
}

PictureBox::PictureBox(Clock& clock, QWidget* parent) : QWidget(parent), clock_(clock)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The timer callback captures this, so it must be stopped before the box goes.
PictureBox::~PictureBox() { stopAnimation(); }

void PictureBox::setPicture(std::shared_ptr<const assets::Picture> picture, Mode mode)
{
    // Stopping first keeps a pending callback of the old picture from advancing the new one.
    stopAnimation();
    picture_ = std::move(picture);
    mode_ = mode;
    frame_ = 0;
    if (picture_ && picture_->isAnimated())
        scheduleNextFrame();
    update();
}

void PictureBox::stopAnimation()
{
    if (timer_ != 0) {
        clock_.stopTimer(timer_);
        timer_ = 0;
    }
}

void PictureBox::scheduleNextFrame()
{
    const int delay = picture_->delayMs(frame_);
    timer_ = clock_.startTimer(std::chrono::milliseconds(delay), false, [this] {
        timer_ = 0;
        // Past the last frame it wraps to 0; example: with frames 0 to 2, from 2 it goes to 0.
        const int next = picture_->frame(frame_ + 1) ? frame_ + 1 : 0;
        if (next == frame_)
            return;  // the later frames did not decode: a still picture after all
        frame_ = next;
        update();
        scheduleNextFrame();
    });
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kButtonFace);
    if (!picture_ || picture_->isNull())
        return;
    const QPixmap& pixmap = *picture_->frame(frame_);
    switch (mode_) {
    case Mode::NaturalTopLeft:
        painter.drawPixmap(0, 0, pixmap);
        break;
    case Mode::Stretched:
        painter.drawPixmap(rect(), pixmap);
        break;
    case Mode::CentredFit: {
        QSize size = pixmap.size();
        // Only a larger picture shrinks: 400x200 in a 200x200 box becomes 200x100 at (0, 50); a
        // 100x50 one stays at (50, 75).
        if (size.width() > width() || size.height() > height())
            size.scale(this->size(), Qt::KeepAspectRatio);
        painter.drawPixmap(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size), pixmap);
        break;
    }
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit leftButtonDown(event->globalPosition().toPoint());
}

} // namespace gui::widgets
