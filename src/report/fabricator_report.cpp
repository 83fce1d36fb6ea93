/*
 * Paints the fabricator's report onto any paged device and writes it out as a PDF. Pages scales
 * the painter so that all layout is in points. It tracks the vertical position y on the current
 * page and starts a new page when a line or table row would not fit. PaintReport draws the heading
 * lines, the stack drawing and the layer and rule tables through that cursor, then returns the
 * page count. WritePdfReport makes sure a graphical application object exists, paints into a
 * QPdfWriter over a QSaveFile, and commits the file only when painting succeeded.
 */
#include "report/fabricator_report.hpp"

#include <algorithm>
#include <optional>

#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "report/texts.hpp"

namespace report {

namespace {

// The report is laid out in points (1/72 in) whatever the device's resolution; fonts are sized
// in the same units, so a printer and the PDF agree.
constexpr double kBodySize = 7.5;
// Every table row, header included, is this many points high; its text is centred vertically and a
// rule runs along its bottom edge.
constexpr double kRowHeight = 13;

// A table column: header text, share of the page width (the shares of each table below add up to
// 1.00) and cell alignment.
struct Column {
    QString title;
    double width;  // share of the page's width
    Qt::Alignment align = Qt::AlignLeft;
};

// A cursor over the device's pages: callers read and advance the public y, in points below the top
// of the current page, and call Need before anything that must stay on one page.
class Pages {
public:
    Pages(QPagedPaintDevice& device, QPainter& painter) : device_(device), painter_(painter) {
        dpi_ = device.logicalDpiY();
        // The painter maps points to device pixels separately in x and y, so at 300 dpi one unit
        // is about 4.17 pixels; width_ and height_ are the device size divided by the same
        // factors, the page in points.
        const double scale = device.logicalDpiX() / 72.0;
        painter_.scale(scale, device.logicalDpiY() / 72.0);
        width_ = device.width() / scale;
        height_ = device.height() / (device.logicalDpiY() / 72.0);
        SetFont(kBodySize, false);
    }
    double width() const { return width_; }
    double height() const { return height_; }
    int count() const { return pages_; }
    double y = 0;

    void SetFont(double size, bool bold) {
        // At 300 dpi a 7.5-point size becomes a 1.8-point font: 7.5 pixels of user space, which
        // the 300/72 scale makes 31.25 pixels, 7.5 points on paper.
        QFont font = painter_.font();
        font.setPointSizeF(size * 72.0 / dpi_);  // the device's points, which the painter's scale makes ours
        font.setBold(bold);
        // No ligatures: "fi" stays two letters a reader can search for and copy.
        font.setStyleStrategy(QFont::PreferNoShaping);
        font.setHintingPreference(QFont::PreferNoHinting);
        painter_.setFont(font);
    }
    // Room for `needed` more points on this page, else a new page.
    void Need(double needed) {
        // At the top of a page nothing moves on, even when `needed` exceeds a whole page, so an
        // oversized block overflows its page rather than producing blank pages.
        if (y + needed <= height_ || y == 0) return;
        device_.newPage();
        ++pages_;
        y = 0;
    }
    // One line in a strip 1.5 times its size (a 16-point title takes 24 points), moved to a new
    // page if the strip does not fit; the body font is restored afterwards.
    void Line(const QString& text, double size = kBodySize, bool bold = false) {
        SetFont(size, bold);
        const double h = size * 1.5;
        Need(h);
        painter_.drawText(QRectF(0, y, width_, h), Qt::AlignLeft | Qt::AlignVCenter, text);
        y += h;
        SetFont(kBodySize, false);
    }
    void Table(const std::vector<Column>& columns, const std::vector<std::vector<QString>>& rows,
               const std::vector<bool>& marked = {}) {
        // The header asks for two rows of room so it is never left at the foot of a page with no
        // row under it.
        auto header = [&] {
            Need(2 * kRowHeight);
            SetFont(kBodySize, true);
            Row(columns, {}, true);
            SetFont(kBodySize, false);
        };
        header();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // y is already past the header here, so Need(height_) cannot be met and always starts
            // a new page, where the header is repeated.
            if (y + kRowHeight > height_) {
                Need(height_);  // a new page, with the header again
                header();
            }
            // Rows past the end of `marked` are unshaded, so the default empty vector shades
            // nothing.
            Row(columns, rows[r], false, r < marked.size() && marked[r]);
        }
        y += kRowHeight / 2;
    }

private:
    // Metrics taken at ten times the size: at a few pixels of user space, hinted and rounded glyph
    // advances would overstate a text's width and cut texts that fit.
    QString Elided(const QString& text, double width) const {
        QFont large = painter_.font();
        large.setPointSizeF(large.pointSizeF() * 10);
        return QFontMetricsF(large, &device_).elidedText(text, Qt::ElideRight, width * 10);
    }
    void Row(const std::vector<Column>& columns, const std::vector<QString>& cells, bool header, bool marked = false) {
        // Columns are laid left to right, each its share of width_; a marked row is filled pale
        // red first so the text lands on the shading.
        double x = 0;
        if (marked) painter_.fillRect(QRectF(0, y, width_, kRowHeight), QColor(255, 220, 220));
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const double w = columns[c].width * width_;
            // A header shows the titles; a data row with fewer cells than columns leaves the rest
            // blank. Cells are inset 2 points on each side.
            const QString text = header ? columns[c].title : (c < cells.size() ? cells[c] : QString());
            const QRectF cell(x + 2, y, w - 4, kRowHeight);
            painter_.drawText(cell, columns[c].align | Qt::AlignVCenter, Elided(text, cell.width()));
            x += w;
        }
        // A zero-width pen is cosmetic, one device pixel at any scale: black under the header,
        // grey under data rows.
        painter_.setPen(QPen(header ? Qt::black : QColor(190, 190, 190), 0));
        painter_.drawLine(QPointF(0, y + kRowHeight), QPointF(width_, y + kRowHeight));
        painter_.setPen(Qt::black);
        y += kRowHeight;
    }

    QPagedPaintDevice& device_;
    QPainter& painter_;
    double width_ = 0, height_ = 0;
    double dpi_ = 72;
    // The device has its first page once painting begins, so the count starts at 1.
    int pages_ = 1;
};

// Shortest of fixed or exponent form with `significant` digits: 0.0200 at 3 digits gives "0.02",
// 4.3456 gives "4.35".
QString Number(double value, int significant = 4) { return QString::number(value, 'g', significant); }

// One row per stack layer, numbered from 1 in stack order; copper rows show name and role and
// leave Er, Df and frequency blank, other rows leave the name blank.
void LayerTable(Pages& pages, const ReportContent& content) {
    const std::vector<Column> columns{{"#", 0.05},
                                      {"Layer", 0.09},
                                      {"Type", 0.15},
                                      {"Material", 0.27},
                                      {"Thickness", 0.14, Qt::AlignRight},
                                      {"Er", 0.08, Qt::AlignRight},
                                      {"Df", 0.09, Qt::AlignRight},
                                      {"At", 0.13, Qt::AlignRight}};
    std::vector<std::vector<QString>> rows;
    const std::vector<stackup::Layer>& layers = content.stackup.layers;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const stackup::Layer& layer = layers[i];
        const bool copper = layer.kind == stackup::LayerKind::Copper;
        // The frequency is held in Hz and shown in GHz: 1e9 reads "1 GHz".
        rows.push_back({QString::number(i + 1), copper ? QString::fromStdString(layer.name) : QString(),
                        copper ? "Copper, " + RoleText(layer.role) : LayerKindText(layer),
                        QString::fromStdString(layer.material), LengthText(layer.thickness, content.unit),
                        copper ? QString() : Number(layer.er, 3), copper ? QString() : Number(layer.lossTangent, 3),
                        copper ? QString() : QString("%1 GHz").arg(layer.frequency / 1e9, 0, 'g', 4)});
    }
    pages.Table(columns, rows);
}

void RulesTable(Pages& pages, const ReportContent& content) {
    // A loss frequency adds a 0.06 dB/in column; Rule, Kind, Layer, Target and Tolerance give up
    // 0.06 between them, so the shares still total 1.00.
    const bool loss = content.stackup.lossFrequency > 0;
    std::vector<Column> columns{{"Rule", loss ? 0.09 : 0.10},
                                {"Kind", loss ? 0.13 : 0.15},
                                {"Layer", loss ? 0.05 : 0.06},
                                {"Width", 0.08, Qt::AlignRight},
                                {"Spacing", 0.08, Qt::AlignRight},
                                {"Pour gap", 0.09, Qt::AlignRight},
                                {"Target", loss ? 0.10 : 0.11, Qt::AlignRight},
                                {"Tolerance", loss ? 0.09 : 0.10, Qt::AlignRight},
                                {"Result", 0.07, Qt::AlignRight},
                                {"Er eff", 0.06, Qt::AlignRight},
                                {"Delay", 0.10, Qt::AlignRight}};
    if (loss) columns.push_back({"dB/in", 0.06, Qt::AlignRight});
    std::vector<std::vector<QString>> rows;
    std::vector<bool> marked;
    const stackup::Stackup& s = content.stackup;
    // One row per layer entry of each rule, so a rule over three layers takes three rows.
    for (std::size_t r = 0; r < s.rules.size(); ++r) {
        const stackup::Rule& rule = s.rules[r];
        for (std::size_t e = 0; e < rule.layers.size(); ++e) {
            const stackup::RuleLayer& entry = rule.layers[e];
            // A layer index outside the stack leaves the Layer cell blank.
            const bool known = entry.layer >= 0 && entry.layer < static_cast<int>(s.layers.size());
            // Results are matched by position, results[r][e]; an entry without one gets blank
            // result cells and is never shaded.
            const std::optional<stackup::LayerResult> result =
                r < content.results.size() && e < content.results[r].size() ? std::optional(content.results[r][e])
                                                                            : std::nullopt;
            rows.push_back(
                {QString::fromStdString(rule.name), KindText(rule.kind),
                 known ? QString::fromStdString(s.layers[static_cast<std::size_t>(entry.layer)].name) : QString(),
                 LengthText(entry.width, content.unit),
                 stackup::IsDifferential(rule.kind) ? LengthText(entry.spacing, content.unit) : QString(),
                 stackup::IsCoplanar(rule.kind) ? LengthText(entry.pourGap, content.unit) : QString(), TargetText(rule),
                 ToleranceText(rule.tolerance), result ? ResultText(*result) : QString(),
                 result && result->solved ? QString::number(result->erEffective, 'f', 3) : QString(),
                 result ? DelayText(*result) : QString()});
            // Loss cell: blank without a solved result, the figure when there is one, "Error" when
            // a solved entry has none.
            if (loss)
                rows.back().push_back(!result || !result->solved ? QString()
                                      : result->lossDbPerInch    ? QString::number(*result->lossDbPerInch, 'f', 3)
                                                                 : QString("Error"));
            // Shaded when the entry failed to solve or lies out of tolerance.
            marked.push_back(result && (!result->solved || !result->withinTolerance));
        }
    }
    pages.Table(columns, rows, marked);
}

}  // namespace

int PaintReport(QPagedPaintDevice& device, const ReportContent& content) {
    QPainter painter;
    // A device that cannot be painted on yields 0 pages, which WritePdfReport treats as failure.
    if (!painter.begin(&device)) return 0;
    Pages pages(device, painter);
    const stackup::Stackup& s = content.stackup;
    // Heading lines: the name ("Layer stack" when empty) at 16 points bold, then file and ISO
    // date, totals, and the loss and typical-values lines only when they apply.
    pages.Line(s.name.empty() ? QString("Layer stack") : QString::fromStdString(s.name), 16, true);
    pages.Line(QString("File: %1    Date: %2")
                   .arg(content.fileName.isEmpty() ? QString("not saved") : content.fileName,
                        content.date.toString(Qt::ISODate)));
    pages.Line(QString("Total thickness %1, %2 copper layers%3")
                   .arg(LengthText(stackup::TotalThickness(s), content.unit))
                   .arg(stackup::CopperLayers(s).size())
                   .arg(s.etchFactor > 0 ? QString(", etch factor %1").arg(s.etchFactor, 0, 'g', 3) : QString()));
    if (s.lossFrequency > 0)
        pages.Line(QString("Loss (dB/in) at %1 GHz: conductor with its roughness, and dielectric")
                       .arg(s.lossFrequency / 1e9, 0, 'g', 4));
    if (s.typical)
        pages.Line("Typical FR-4 values, not a fabricator's: to be confirmed by the fabricator.", kBodySize, true);
    pages.y += 6;

    // 42% of the page height, at most 320 points: a page 700 points high gives 294, and pages
    // above about 762 are capped. Need keeps the drawing whole on one page.
    const double drawingHeight = std::min(320.0, pages.height() * 0.42);
    pages.Need(drawingHeight);
    PaintStack(painter, QRectF(0, pages.y, pages.width() * 0.75, drawingHeight), s, content.unit);
    pages.y += drawingHeight + 12;

    pages.Line("Layers", 11, true);
    LayerTable(pages, content);
    pages.y += 6;
    pages.Line("Impedance rules (field solver; rows out of tolerance shaded)", 11, true);
    if (s.rules.empty()) pages.Line("No rules.");
    else RulesTable(pages, content);
    // Ending the painter finishes the device's output before the count is returned.
    painter.end();
    return pages.count();
}

std::string WritePdfReport(const std::string& path, const ReportContent& content) {
    // Fonts need a QGuiApplication; the command line has none, and no display either.
    static int argc = 1;
    static char name[] = "kalvex-report";
    static char* argv[] = {name, nullptr};
    // Declared before the file and writer, so an application made here is destroyed last, on
    // return; an existing graphical application is used as it is.
    std::optional<QGuiApplication> guiApplication;
    if (!QCoreApplication::instance()) {
        // Offscreen only when no platform is set, so a platform named in the environment still
        // applies.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        guiApplication.emplace(argc, argv);
    } else if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // A non-graphical application already exists and a second one cannot be made.
        return "the report needs a graphical application object";
    }
    // QSaveFile writes to a temporary file; the target is replaced only on commit and left
    // untouched by cancelWriting.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return "cannot write " + path + ": " + file.errorString().toStdString();
    int pages = 0;
    {
        // The writer lives in this block, so it is gone before the file is committed or cancelled.
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // The resolution only sets pixel density; Pages lays out in points, so the layout is the
        // same at any resolution.
        writer.setResolution(300);
        writer.setTitle(QString("Layer stack report: %1").arg(QString::fromStdString(content.stackup.name)));
        writer.setCreator("Kalvex");
        pages = PaintReport(writer, content);
    }
    if (pages == 0) {
        file.cancelWriting();
        return "cannot paint the report into " + path;
    }
    // Commit can still fail when the target cannot be replaced; an empty string means success.
    if (!file.commit()) return "cannot write " + path + ": " + file.errorString().toStdString();
    return {};
}

}  // namespace report
