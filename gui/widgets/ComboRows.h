#pragma once
// A combo box's list rows with a stored extra height: each row is drawn as
// the list would draw it and is that many pixels taller.
#include <QPointer>
#include <QStyledItemDelegate>

class QComboBox;

namespace gui::widgets {

class ComboRows final : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Wraps the list's present delegate; the list owns the new one.
    static void addExtraHeight(QComboBox& combo, int extraPixels);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ComboRows(QAbstractItemDelegate* base, int extraPixels, QObject* parent);

    QPointer<QAbstractItemDelegate> base_;
    int extra_;
};

} // namespace gui::widgets
