#pragma once

// The layer table: one row per layer, top to bottom. Every edit goes through the document as an
// undoable step; cells a layer of that kind does not have are empty and read-only.

#include <QAbstractTableModel>

#include "gui/stackup/stackup_document.hpp"
#include "report/stack_drawing.hpp"

namespace gui {

// The choices of a cell edited with a list (a QStringList), for the window's item delegate.
inline constexpr int kChoicesRole = Qt::UserRole + 1;

class LayerTableModel : public QAbstractTableModel {
public:
    enum Column { Type, Name, Material, Thickness, Er, LossTangent, Role, Roughness, ColumnCount };

    explicit LayerTableModel(StackupDocument& document, QObject* parent = nullptr);

    void setUnit(report::LengthUnit unit);
    // The document changed: rows added or removed reset the view, else the cells are refreshed.
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    bool Applies(const stackup::Layer& layer, int column) const;

    StackupDocument& document_;
    report::LengthUnit unit_ = report::LengthUnit::Millimetres;
    int rows_ = 0;
};

}  // namespace gui
