#pragma once

// Edits a table cell with a list when its model gives choices for it (kChoicesRole), else as
// text; a choice is committed as soon as it is picked.

#include <QStyledItemDelegate>

namespace gui {

class ChoiceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

}  // namespace gui
