#pragma once

// The rules table: one row per rule and routing layer (a rule with no layer yet has one row),
// with its geometry, target and tolerance, and the field solver's results beside them. A rule's
// own cells (name, kind, target, tolerance) edit the rule for all its rows. Results that are out
// of date (being computed) are greyed; results outside the tolerance are marked red.

#include <vector>

#include <QAbstractTableModel>

#include "gui/stackup/stackup_document.hpp"
#include "report/stack_drawing.hpp"
#include "stackup/impedance.hpp"

namespace gui {

class RulesTableModel : public QAbstractTableModel {
public:
    enum Column {
        Rule,
        Kind,
        Layer,
        Width,
        Spacing,
        PourGap,
        Target,
        Tolerance,
        Result,
        ErEffective,
        Delay,
        Loss,
        ColumnCount
    };

    struct Row {
        int rule;
        int entry;  // -1: the rule has no layer
    };

    explicit RulesTableModel(StackupDocument& document, QObject* parent = nullptr);

    void setUnit(report::LengthUnit unit);
    void refresh();
    // The results of the stackup as it is (current) or of an earlier state (shown greyed).
    void setResults(std::vector<std::vector<stackup::LayerResult>> results, bool current);
    const std::vector<std::vector<stackup::LayerResult>>& results() const { return results_; }
    bool resultsCurrent() const { return current_; }
    Row rowAt(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    // The first row of rule `rule`, -1 if none.
    int firstRowOf(int rule) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    std::vector<Row> BuildRows() const;
    const stackup::LayerResult* ResultAt(const Row& row) const;

    StackupDocument& document_;
    report::LengthUnit unit_ = report::LengthUnit::Millimetres;
    std::vector<Row> rows_;
    std::vector<std::vector<stackup::LayerResult>> results_;
    bool current_ = false;
};

}  // namespace gui
