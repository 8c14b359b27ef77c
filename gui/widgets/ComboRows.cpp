/*
 * Makes a combo box's popup rows taller: a delegate wraps the view's current one, forwards
 * painting to it and adds stored pixels to its size hint.
 */
#include "ComboRows.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace gui::widgets {

ComboRows::ComboRows(QAbstractItemDelegate* base, int extraPixels, QObject* parent)
    : QStyledItemDelegate(parent), base_(base), extra_(extraPixels)
{
}

void ComboRows::addExtraHeight(QComboBox& combo, int extraPixels)
{
    // Zero or less leaves the view's delegate in place.
    if (extraPixels <= 0)
        return;
    QAbstractItemView* view = combo.view();
    view->setItemDelegate(new ComboRows(view->itemDelegate(), extraPixels, view));
}

void ComboRows::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (base_)
        base_->paint(painter, option, index);
    else
        QStyledItemDelegate::paint(painter, option, index);
}

QSize ComboRows::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Example: a base hint of 120x20 with extra_ 6 gives 120x26.
    const QSize size = base_ ? base_->sizeHint(option, index) : QStyledItemDelegate::sizeHint(option, index);
    return size + QSize(0, extra_);
}

} // namespace gui::widgets
