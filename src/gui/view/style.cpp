#include "gui/view/style.hpp"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>

#include <iterator>

namespace gui {

void SetUpApplication(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create("Fusion")) app.setStyle(fusion);
    // Pixel-sized so that the fixed layout holds on every desktop; scaled on dense screens.
    QFont font = app.font();
    font.setPixelSize(12);
    app.setFont(font);
}

QColor ToQColor(form::Color color) {
    switch (color) {
        case form::Color::Navy: return QColor(0, 0, 128);
        case form::Color::Red: return QColor(255, 0, 0);
        case form::Color::Black: return QColor(0, 0, 0);
        case form::Color::Lime: return QColor(0, 255, 0);
        case form::Color::Blue: return QColor(0, 0, 255);
        case form::Color::Maroon: return QColor(128, 0, 0);
        case form::Color::Green: return QColor(0, 128, 0);
        case form::Color::Gray: return QColor(128, 128, 128);
        case form::Color::White: return QColor(255, 255, 255);
        case form::Color::Yellow: return QColor(255, 255, 0);
        case form::Color::ContactBlue: return QColor(0, 66, 215);
        case form::Color::OverlapBrown: return QColor(185, 122, 87);
        case form::Color::ResistorGray: return QColor(195, 195, 195);
        case form::Color::Default: break;
    }
    return QApplication::palette().color(QPalette::WindowText);
}

QString WithoutAccelerator(const std::string& caption) {
    QString shown;
    const QString text = ToQt(caption);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                shown += u'&';
                ++i;
            }
            continue;
        }
        shown += text[i];
    }
    return shown;
}

void SetTextColor(QWidget& widget, form::Color color) {
    const QPalette base = QApplication::palette();
    QPalette palette = widget.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(group, role, color == form::Color::Default ? base.color(group, role) : ToQColor(color));
        }
    }
    widget.setPalette(palette);
}

void SetBold(QWidget& widget, bool bold) {
    if (widget.font().bold() == bold) return;
    QFont font = widget.font();
    font.setBold(bold);
    widget.setFont(font);
}

namespace {

// The desktop's monospace font when it is truly fixed-pitch; else the first installed family that
// is (some "Mono" families carry a few double-width glyphs and do not count as fixed-pitch).
QFont FixedPitchFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    if (QFontInfo(font).fixedPitch()) return font;
    static const QString preferred[] = {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                                        QStringLiteral("Noto Mono"), QStringLiteral("Ubuntu Mono"),
                                        QStringLiteral("FreeMono")};
    QStringList candidates(std::begin(preferred), std::end(preferred));
    candidates += QFontDatabase::families();
    for (const QString& family : candidates) {
        if (!QFontDatabase::hasFamily(family) || !QFontDatabase::isFixedPitch(family)) continue;
        QFont fixed(family);
        fixed.setStyleHint(QFont::Monospace);
        fixed.setFixedPitch(true);
        if (QFontInfo(fixed).fixedPitch()) return fixed;
    }
    return font;  // none installed: the letter spacing below still evens out the digits
}

}  // namespace

QFont ChartFont(const QFont& base) {
    static const QFont fixedPitch = FixedPitchFont();
    QFont font = fixedPitch;
    if (base.pixelSize() > 0) font.setPixelSize(base.pixelSize());
    else font.setPointSizeF(base.pointSizeF());
    // Stretch or squeeze each character to the chart's own advance.
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    font.setLetterSpacing(QFont::AbsoluteSpacing, kChartCharWidth - advance);
    return font;
}

void SetFieldLook(QWidget& field, FieldLook look) {
    const QPalette base = QApplication::palette();
    QPalette palette = field.palette();
    switch (look) {
        case FieldLook::Input: palette.setColor(QPalette::Base, base.color(QPalette::Base)); break;
        case FieldLook::Result:
            // Results are read-only: a pale blue ground tells them from the inputs at a glance.
            palette.setColor(QPalette::Active, QPalette::Base, QColor(0xE8, 0xEF, 0xFA));
            palette.setColor(QPalette::Inactive, QPalette::Base, QColor(0xE8, 0xEF, 0xFA));
            palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xEE, 0xEF, 0xF2));
            break;
        case FieldLook::Unit:
            // Unit texts read as part of the form, not as boxes.
            palette.setColor(QPalette::Base, Qt::transparent);
            break;
    }
    field.setPalette(palette);
}

}  // namespace gui
