#pragma once
// Image button: paints the picture of its state (normal, hover, pressed,
// disabled) at its top-left corner over a black field. A state without a
// picture shows the normal picture. Clicked when the left button, pressed on
// the button, is released over it.
#include <QWidget>

#include <memory>

#include "gui/assets/Picture.h"

namespace gui::widgets {

class PicButton : public QWidget {
    Q_OBJECT
public:
    using PicturePtr = std::shared_ptr<const assets::Picture>;
    struct Pictures {
        PicturePtr normal, hover, pressed, disabled;
    };

    explicit PicButton(QWidget* parent = nullptr);
    void setPictures(Pictures pictures);
    void setNormalPicture(PicturePtr picture);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void changeEvent(QEvent*) override;

private:
    const assets::Picture* currentPicture() const;
    void setOver(bool over);

    Pictures pictures_;
    bool over_ = false;
    bool held_ = false;  // left button went down on the button and is still down
};

} // namespace gui::widgets
