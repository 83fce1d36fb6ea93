#pragma once

// The stack drawn to proportion beside the tables, with the selected layer outlined and, under
// it, the cross-section the selected rule makes on its layer (or why it makes none).

#include <optional>

#include <QWidget>

#include "fieldsolver/cross_section.hpp"
#include "report/stack_drawing.hpp"
#include "stackup/stackup.hpp"

namespace gui {

class StackView : public QWidget {
public:
    explicit StackView(QWidget* parent = nullptr);

    void setStackup(const stackup::Stackup& stackup, report::LengthUnit unit);
    void setHighlighted(std::optional<int> layer);
    // The selected rule's cross-section and its caption ("50R on L3"), or the reason there is none.
    void setSection(std::optional<fieldsolver::CrossSection> section, QString caption);

    QSize sizeHint() const override { return {340, 560}; }
    QSize minimumSizeHint() const override { return {240, 360}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    stackup::Stackup stackup_;
    report::LengthUnit unit_ = report::LengthUnit::Millimetres;
    std::optional<int> highlighted_;
    std::optional<fieldsolver::CrossSection> section_;
    QString caption_;
};

}  // namespace gui
