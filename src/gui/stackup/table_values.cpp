#include "gui/stackup/table_values.hpp"

#include <cmath>

#include <QLocale>

namespace gui {

double MetresPer(report::LengthUnit unit) { return unit == report::LengthUnit::Mils ? 25.4e-6 : 1e-3; }

QString UnitName(report::LengthUnit unit) { return unit == report::LengthUnit::Mils ? "mil" : "mm"; }

QString CellNumber(double value) { return QString::number(value, 'g', 6); }

QString CellLength(double metres, report::LengthUnit unit) { return CellNumber(metres / MetresPer(unit)); }

std::optional<double> ReadNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    double value = QLocale().toDouble(trimmed, &ok);
    if (!ok) value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace gui
