#pragma once
// Picture box: its picture at natural size at the top-left, stretched, or
// centred and scaled down to fit; an animated GIF plays. It can contain
// other controls, which it clips.
#include <QWidget>

#include <memory>

#include "gui/assets/Picture.h"
#include "gui/runtime/Clock.h"

namespace gui::widgets {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum class Mode { NaturalTopLeft, Stretched, CentredFit };

    PictureBox(Clock& clock, QWidget* parent = nullptr);
    ~PictureBox() override;

    void setPicture(std::shared_ptr<const assets::Picture> picture, Mode mode);
    void stopAnimation();
    int currentFrame() const { return frame_; }

signals:
    void leftButtonDown(QPoint globalPos);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    void scheduleNextFrame();

    Clock& clock_;
    std::shared_ptr<const assets::Picture> picture_;
    Mode mode_ = Mode::NaturalTopLeft;
    int frame_ = 0;
    Clock::TimerId timer_ = 0;
};

} // namespace gui::widgets
