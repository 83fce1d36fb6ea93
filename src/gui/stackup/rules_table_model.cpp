#include "gui/stackup/rules_table_model.hpp"

#include <algorithm>

#include <QBrush>
#include <QColor>
#include <QStringList>

#include "gui/stackup/layer_table_model.hpp"
#include "gui/stackup/table_values.hpp"
#include "report/texts.hpp"

namespace gui {

namespace {

const QStringList kKinds{"single-ended", "differential", "coplanar", "coplanar differential"};

bool Routable(const stackup::Layer& layer) {
    return layer.kind == stackup::LayerKind::Copper && layer.role != stackup::CopperRole::Plane;
}

}  // namespace

RulesTableModel::RulesTableModel(StackupDocument& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document), rows_(BuildRows()) {}

std::vector<RulesTableModel::Row> RulesTableModel::BuildRows() const {
    std::vector<Row> rows;
    const std::vector<stackup::Rule>& rules = document_.stackup().rules;
    for (std::size_t r = 0; r < rules.size(); ++r) {
        if (rules[r].layers.empty()) rows.push_back({static_cast<int>(r), -1});
        for (std::size_t e = 0; e < rules[r].layers.size(); ++e)
            rows.push_back({static_cast<int>(r), static_cast<int>(e)});
    }
    return rows;
}

void RulesTableModel::setUnit(report::LengthUnit unit) {
    unit_ = unit;
    Q_EMIT headerDataChanged(Qt::Horizontal, Width, PourGap);
    refresh();
}

void RulesTableModel::refresh() {
    std::vector<Row> rows = BuildRows();
    const bool sameShape = rows.size() == rows_.size() &&
                           std::equal(rows.begin(), rows.end(), rows_.begin(), [](const Row& a, const Row& b) {
                               return a.rule == b.rule && a.entry == b.entry;
                           });
    if (!sameShape) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    } else if (!rows_.empty()) {
        Q_EMIT dataChanged(index(0, 0), index(static_cast<int>(rows_.size()) - 1, ColumnCount - 1));
    }
    Q_EMIT headerDataChanged(Qt::Horizontal, Loss, Loss);  // its frequency
}

void RulesTableModel::setResults(std::vector<std::vector<stackup::LayerResult>> results, bool current) {
    results_ = std::move(results);
    current_ = current;
    if (!rows_.empty()) Q_EMIT dataChanged(index(0, Result), index(static_cast<int>(rows_.size()) - 1, Loss));
}

int RulesTableModel::firstRowOf(int rule) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].rule == rule) return static_cast<int>(i);
    return -1;
}

const stackup::LayerResult* RulesTableModel::ResultAt(const Row& row) const {
    if (row.entry < 0 || row.rule >= static_cast<int>(results_.size())) return nullptr;
    const auto& entries = results_[static_cast<std::size_t>(row.rule)];
    return row.entry < static_cast<int>(entries.size()) ? &entries[static_cast<std::size_t>(row.entry)] : nullptr;
}

int RulesTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}
int RulesTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant RulesTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
    const Row row = rows_[static_cast<std::size_t>(index.row())];
    const stackup::Stackup& s = document_.stackup();
    const stackup::Rule& rule = s.rules[static_cast<std::size_t>(row.rule)];
    const stackup::RuleLayer* entry = row.entry >= 0 ? &rule.layers[static_cast<std::size_t>(row.entry)] : nullptr;
    const stackup::LayerResult* result = ResultAt(row);
    const int column = index.column();
    if (role == kChoicesRole) {
        if (column == Kind) return kKinds;
        if (column == Layer && entry) {
            QStringList names;
            for (const stackup::Layer& layer : s.layers)
                if (Routable(layer)) names << QString::fromStdString(layer.name);
            return names;
        }
        return {};
    }
    if (role == Qt::TextAlignmentRole && column >= Width) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (column >= Result && result) {
        const bool bad = !result->solved || (column == Result && !result->withinTolerance) ||
                         (column == Loss && document_.stackup().lossFrequency > 0 && !result->lossDbPerInch);
        if (role == Qt::ForegroundRole) {
            if (!current_) return QBrush(QColor(150, 150, 150));
            if (bad) return QBrush(QColor(192, 0, 0));
        }
        if (role == Qt::BackgroundRole && current_ && column == Result && bad) return QBrush(QColor(255, 222, 222));
        if (role == Qt::ToolTipRole && !result->solved) return QString::fromStdString(result->error);
        if (role == Qt::ToolTipRole && column == Loss && !result->lossDbPerInch)
            return QString::fromStdString(result->lossError);
        if (role == Qt::ToolTipRole && column == Result && !result->withinTolerance)
            return QString("Outside the tolerance (%1 of %2)")
                .arg(report::ToleranceText(rule.tolerance), report::TargetText(rule));
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    switch (column) {
        case Rule: return QString::fromStdString(rule.name);
        case Kind: return report::KindText(rule.kind);
        case Layer:
            if (!entry || entry->layer < 0 || entry->layer >= static_cast<int>(s.layers.size())) return {};
            return QString::fromStdString(s.layers[static_cast<std::size_t>(entry->layer)].name);
        case Width: return entry ? CellLength(entry->width, unit_) : QVariant();
        case Spacing:
            return entry && stackup::IsDifferential(rule.kind) ? CellLength(entry->spacing, unit_) : QVariant();
        case PourGap: return entry && stackup::IsCoplanar(rule.kind) ? CellLength(entry->pourGap, unit_) : QVariant();
        case Target: return CellNumber(rule.target);
        case Tolerance: return report::ToleranceText(rule.tolerance);
        case Result: return result ? report::ResultText(*result) : QVariant();
        case ErEffective: return result && result->solved ? QString::number(result->erEffective, 'f', 3) : QVariant();
        case Delay: return result && result->solved ? QString::number(result->delayPerInch * 1e12, 'f', 1) : QVariant();
        case Loss:
            if (!result || !result->solved || s.lossFrequency <= 0) return {};
            return result->lossDbPerInch ? QString::number(*result->lossDbPerInch, 'f', 3) : QString("Error");
    }
    return {};
}

QVariant RulesTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    const QString unit = UnitName(unit_);
    switch (section) {
        case Rule: return "Rule";
        case Kind: return "Kind";
        case Layer: return "Layer";
        case Width: return QString("Width (%1)").arg(unit);
        case Spacing: return QString("Spacing (%1)").arg(unit);
        case PourGap: return QString("Pour gap (%1)").arg(unit);
        case Target: return "Target (ohm)";
        case Tolerance: return "Tolerance";
        case Result: return "Result (ohm)";
        case ErEffective: return "Er eff";
        case Delay: return "Delay (ps/in)";
        case Loss: return QString("Loss at %1 GHz (dB/in)").arg(document_.stackup().lossFrequency / 1e9, 0, 'g', 4);
    }
    return {};
}

Qt::ItemFlags RulesTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return Qt::NoItemFlags;
    const Row row = rows_[static_cast<std::size_t>(index.row())];
    const stackup::RuleKind kind = document_.stackup().rules[static_cast<std::size_t>(row.rule)].kind;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    bool editable = false;
    switch (index.column()) {
        case Rule:
        case Kind:
        case Target:
        case Tolerance: editable = true; break;
        case Layer:
        case Width: editable = row.entry >= 0; break;
        case Spacing: editable = row.entry >= 0 && stackup::IsDifferential(kind); break;
        case PourGap: editable = row.entry >= 0 && stackup::IsCoplanar(kind); break;
        default: break;
    }
    return editable ? flags | Qt::ItemIsEditable : flags;
}

bool RulesTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    // A cell left as it was shown changes nothing: its text is the value rounded for showing.
    if (value.toString() == index.data(Qt::EditRole).toString()) return true;
    const Row row = rows_[static_cast<std::size_t>(index.row())];
    const std::size_t r = static_cast<std::size_t>(row.rule);
    const std::size_t e = static_cast<std::size_t>(std::max(0, row.entry));
    const QString text = value.toString().trimmed();
    const std::optional<double> number = ReadNumber(text);
    const double metres = number ? *number * MetresPer(unit_) : 0;
    switch (index.column()) {
        case Rule:
            if (text.isEmpty()) return false;
            document_.Edit("Rename rule", [&](stackup::Stackup& s) { s.rules[r].name = text.toStdString(); });
            return true;
        case Kind: {
            const int kind = static_cast<int>(kKinds.indexOf(text));
            if (kind < 0) return false;
            document_.Edit("Change rule kind", [&](stackup::Stackup& s) {
                stackup::Rule& rule = s.rules[r];
                const bool wasDifferential = stackup::IsDifferential(rule.kind);
                rule.kind = static_cast<stackup::RuleKind>(kind);
                // A pair aims at twice a line's impedance: a kind change keeps the target sensible.
                if (stackup::IsDifferential(rule.kind) != wasDifferential)
                    rule.target = wasDifferential ? rule.target / 2 : rule.target * 2;
                for (stackup::RuleLayer& entry : rule.layers) {
                    if (stackup::IsDifferential(rule.kind) && entry.spacing <= 0) entry.spacing = entry.width;
                    if (stackup::IsCoplanar(rule.kind) && entry.pourGap <= 0) entry.pourGap = entry.width;
                }
            });
            return true;
        }
        case Layer: {
            const stackup::Stackup& s = document_.stackup();
            for (std::size_t i = 0; i < s.layers.size(); ++i) {
                if (Routable(s.layers[i]) && QString::fromStdString(s.layers[i].name) == text) {
                    document_.Edit("Change rule layer", [&](stackup::Stackup& edited) {
                        edited.rules[r].layers[e].layer = static_cast<int>(i);
                        edited.rules[r].layers[e].references.reset();
                    });
                    return true;
                }
            }
            return false;
        }
        case Width:
        case Spacing:
        case PourGap: {
            if (!number || *number <= 0) return false;
            const int column = index.column();
            document_.Edit(
                column == Width     ? "Edit width"
                : column == Spacing ? "Edit spacing"
                                    : "Edit pour gap",
                [&](stackup::Stackup& s) {
                    stackup::RuleLayer& entry = s.rules[r].layers[e];
                    (column == Width ? entry.width : column == Spacing ? entry.spacing : entry.pourGap) = metres;
                });
            return true;
        }
        case Target:
            if (!number || *number <= 0) return false;
            document_.Edit("Edit target", [&](stackup::Stackup& s) { s.rules[r].target = *number; });
            return true;
        case Tolerance: {
            // "10 %", "10%", "5 ohm"; a bare number keeps the rule's kind of tolerance.
            QString amount = text;
            std::optional<bool> percent;
            if (amount.endsWith('%')) {
                percent = true;
                amount.chop(1);
            } else if (amount.endsWith("ohm", Qt::CaseInsensitive)) {
                percent = false;
                amount.chop(3);
            }
            if (amount.startsWith(QChar(0x00B1)) || amount.startsWith('+')) amount.remove(0, 1);
            const std::optional<double> tolerance = ReadNumber(amount);
            if (!tolerance || *tolerance < 0) return false;
            document_.Edit("Edit tolerance", [&](stackup::Stackup& s) {
                s.rules[r].tolerance.value = *tolerance;
                if (percent) s.rules[r].tolerance.percent = *percent;
            });
            return true;
        }
        default: return false;
    }
}

}  // namespace gui
