#include "gui/stackup/layer_table_model.hpp"

#include <QStringList>

#include "gui/stackup/table_values.hpp"
#include "report/texts.hpp"

namespace gui {

namespace {

const QStringList kTypes{"Mask", "Copper", "Core", "Prepreg"};
const QStringList kRoles{"signal", "plane", "mixed"};

}  // namespace

LayerTableModel::LayerTableModel(StackupDocument& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document), rows_(static_cast<int>(document.stackup().layers.size())) {}

void LayerTableModel::setUnit(report::LengthUnit unit) {
    unit_ = unit;
    Q_EMIT headerDataChanged(Qt::Horizontal, Thickness, Thickness);
    refresh();
}

void LayerTableModel::refresh() {
    const int rows = static_cast<int>(document_.stackup().layers.size());
    if (rows != rows_) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    } else if (rows > 0) {
        Q_EMIT dataChanged(index(0, 0), index(rows - 1, ColumnCount - 1));
    }
}

int LayerTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int LayerTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

bool LayerTableModel::Applies(const stackup::Layer& layer, int column) const {
    const bool copper = layer.kind == stackup::LayerKind::Copper;
    switch (column) {
        case Name:
        case Role:
        case Roughness: return copper;
        case Material:
        case Er:
        case LossTangent: return !copper;
        default: return true;
    }
}

QVariant LayerTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_) return {};
    const stackup::Layer& layer = document_.stackup().layers[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    if (role == kChoicesRole) {
        if (column == Type) return kTypes;
        if (column == Role && Applies(layer, column)) return kRoles;
        return {};
    }
    if (role == Qt::TextAlignmentRole && ((column >= Thickness && column <= LossTangent) || column == Roughness))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    if (!Applies(layer, column)) return {};
    switch (column) {
        case Type: return report::LayerKindText(layer);
        case Name: return QString::fromStdString(layer.name);
        case Material: return QString::fromStdString(layer.material);
        case Thickness: return CellLength(layer.thickness, unit_);
        case Er: return CellNumber(layer.er);
        case LossTangent: return CellNumber(layer.lossTangent);
        case Role: return report::RoleText(layer.role);
        case Roughness: return CellNumber(layer.roughness * 1e6);
    }
    return {};
}

QVariant LayerTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    switch (section) {
        case Type: return "Type";
        case Name: return "Name";
        case Material: return "Material";
        case Thickness: return QString("Thickness (%1)").arg(UnitName(unit_));
        case Er: return "Er";
        case LossTangent: return "Df";
        case Role: return "Role";
        case Roughness: return "Rq (µm)";
    }
    return {};
}

Qt::ItemFlags LayerTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rows_) return Qt::NoItemFlags;
    const stackup::Layer& layer = document_.stackup().layers[static_cast<std::size_t>(index.row())];
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (Applies(layer, index.column())) flags |= Qt::ItemIsEditable;
    return flags;
}

bool LayerTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    // A cell left as it was shown changes nothing: its text is the value rounded for showing.
    if (value.toString() == index.data(Qt::EditRole).toString()) return true;
    const std::size_t row = static_cast<std::size_t>(index.row());
    const QString text = value.toString();
    const std::optional<double> number = ReadNumber(text);
    std::function<void(stackup::Layer&)> change;
    QString what;
    switch (index.column()) {
        case Type: {
            const int type = static_cast<int>(kTypes.indexOf(text));
            if (type < 0) return false;
            what = "Change layer type";
            change = [type](stackup::Layer& layer) {
                layer.kind = type == 0   ? stackup::LayerKind::Mask
                             : type == 1 ? stackup::LayerKind::Copper
                                         : stackup::LayerKind::Dielectric;
                if (type >= 2)
                    layer.dielectric = type == 2 ? stackup::DielectricKind::Core : stackup::DielectricKind::Prepreg;
            };
            break;
        }
        case Name:
            if (text.trimmed().isEmpty()) return false;
            what = "Rename layer";
            change = [name = text.trimmed().toStdString()](stackup::Layer& layer) { layer.name = name; };
            break;
        case Material:
            what = "Edit material";
            change = [material = text.trimmed().toStdString()](stackup::Layer& layer) { layer.material = material; };
            break;
        case Thickness:
            if (!number || *number <= 0) return false;
            what = "Edit thickness";
            change = [metres = *number * MetresPer(unit_)](stackup::Layer& layer) { layer.thickness = metres; };
            break;
        case Er:
            if (!number || *number < 1) return false;
            what = "Edit Er";
            change = [er = *number](stackup::Layer& layer) { layer.er = er; };
            break;
        case LossTangent:
            if (!number || *number < 0) return false;
            what = "Edit Df";
            change = [df = *number](stackup::Layer& layer) { layer.lossTangent = df; };
            break;
        case Roughness:
            if (!number || *number < 0) return false;
            what = "Edit roughness";
            change = [rq = *number * 1e-6](stackup::Layer& layer) { layer.roughness = rq; };
            break;
        case Role: {
            const int chosen = static_cast<int>(kRoles.indexOf(text));
            if (chosen < 0) return false;
            what = "Change copper role";
            change = [chosen](stackup::Layer& layer) { layer.role = static_cast<stackup::CopperRole>(chosen); };
            break;
        }
        default: return false;
    }
    document_.Edit(what, [&](stackup::Stackup& s) { change(s.layers[row]); });
    return true;
}

}  // namespace gui
