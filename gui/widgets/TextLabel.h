#pragma once
// Static text: opaque (a background colour, then the caption) or
// transparent (the caption alone over whatever lies beneath). A one-line
// caption is centred vertically; a wrapped one as its kind places it.
#include <QColor>
#include <QWidget>

#include <optional>

namespace gui::widgets {

class TextLabel : public QWidget {
    Q_OBJECT
public:
    explicit TextLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }
    void setTextColour(const QColor& colour);
    void setBackground(std::optional<QColor> colour);  // none: transparent
    // alignment: horizontal and vertical; the vertical part applies to wrapped
    // captions only.
    void setLayout(Qt::Alignment alignment, bool wordWrap);

signals:
    void leftButtonDown(QPoint globalPos);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    QString text_;
    QColor textColour_ = Qt::black;
    std::optional<QColor> background_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap_ = false;
};

} // namespace gui::widgets
