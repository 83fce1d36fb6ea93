/*
 * Draws one chart with two views over a shared frequency axis: three stacked, filled loss bands,
 * or the |Zo| and Er effective lines, each line on its own vertical axis. The constructor builds
 * every axis and series once. setCurves, setView and clear store the curves or the view and then
 * call Show. Show empties every series, picks the linear or logarithmic frequency axis through
 * AttachX, shows only the current view's series and axes, and refills them. Each band is a pair of
 * line series kept in edges_, so band b's lower and upper edges are edges_[2b] and edges_[2b+1].
 */
#include "gui/designer/loss_plot.hpp"

#include <algorithm>
#include <cmath>

#include <QAreaSeries>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>

namespace gui {

namespace {

// The legend name and fill colour of one stacked band; the order of kBands must match the order of
// the parts that Show stacks.
struct Band {
    const char* name;
    QColor colour;
};
// Copper first (it dominates at low frequency), then what roughness adds, then the laminate.
constexpr Band kBands[] = {
    {"conductor", QColor(0xd9, 0x8c, 0x2b)},
    {"roughness", QColor(0x8c, 0x5a, 0x2b)},
    {"dielectric", QColor(0x2b, 0x6c, 0xb0)},
};

// [low, high] of the finite values, or nothing.
bool Span(const std::vector<double>& values, double& low, double& high) {
    // Starting with low above high makes the final test fail when no value is finite, as with an
    // empty or all-NaN vector.
    low = INFINITY;
    high = -INFINITY;
    for (double value : values)
        if (std::isfinite(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    return low <= high;
}

// Ticks at whole multiples of the least 1, 2, 2.5 or 5 times a power of ten that cuts [low, high]
// into at most `most` parts, the axis still exactly over the sweep.
void SetRoundTicks(QValueAxis* axis, double low, double high, int most) {
    // The range is set before the early return, so a zero-width or non-finite span still gets an
    // axis range, just without round ticks.
    axis->setRange(low, high);
    const double raw = (high - low) / most;
    if (!(raw > 0) || !std::isfinite(raw)) return;
    // Worked example: low 0, high 20, most 6 gives raw 3.33 and power 1. Factors are tried from
    // largest to smallest, so the last one still at or above raw wins: 5 qualifies and 2.5 does
    // not, so step is 5 and ticks fall at 0, 5, 10, 15, 20.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * power;
    for (double factor : {5.0, 2.5, 2.0, 1.0})
        if (factor * power >= raw * (1 - 1e-12)) step = factor * power;
    axis->setTickType(QValueAxis::TicksDynamic);
    // The anchor is the first multiple of step at or above low, so ticks stay on round values when
    // the sweep starts off the grid: low 0.3 with step 0.5 puts the first tick at 0.5.
    axis->setTickAnchor(std::ceil(low / step) * step);
    axis->setTickInterval(step);
    // Decimals follow the step: 0.25 has exponent -1 plus one for the half step, giving "%.2f"; 5
    // gives "%.0f"; 50 gives -1, clamped to 0.
    const int exponent = static_cast<int>(std::floor(std::log10(step) + 1e-9));
    const bool half = std::abs(step / std::pow(10.0, exponent) - 2.5) < 1e-9;  // 2.5, 0.25, ...
    axis->setLabelFormat(QString("%.%1f").arg(std::clamp(-exponent + (half ? 1 : 0), 0, 12)));
}

// When high is not above low, as with a flat curve, both ends are padded by 5% of |high| but by at
// least 1e-6. For example, a constant 50 becomes 47.5..52.5 before applyNiceNumbers rounds the
// range.
void SetNiceRange(QValueAxis* axis, double low, double high) {
    if (!(high > low)) {
        const double pad = std::max(std::abs(high) * 0.05, 1e-6);
        low -= pad;
        high += pad;
    }
    axis->setRange(low, high);
    axis->applyNiceNumbers();
}

}  // namespace

// xLog_ is created here but not added to the chart; AttachX swaps it in for a logarithmic sweep.
LossPlot::LossPlot(QWidget* parent) : QChartView(new QChart, parent) {
    setObjectName("lossPlot");
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(320, 200);
    QChart* chart = this->chart();
    chart->legend()->setAlignment(Qt::AlignBottom);
    xLinear_ = new QValueAxis(chart);
    xLinear_->setLabelFormat("%g");
    xLog_ = new QLogValueAxis(chart);
    xLog_->setLabelFormat("%g");
    xLog_->setMinorTickCount(8);
    yLoss_ = new QValueAxis(chart);
    yLoss_->setLabelFormat("%g");
    yZo_ = new QValueAxis(chart);
    yZo_->setLabelFormat("%g");
    yZo_->setTitleText("|Zo| (ohms)");
    yEr_ = new QValueAxis(chart);
    yEr_->setLabelFormat("%g");
    yEr_->setTitleText("Er effective");
    xLinear_->setTitleText("Frequency (GHz)");
    xLog_->setTitleText("Frequency (GHz)");
    chart->addAxis(xLinear_, Qt::AlignBottom);
    chart->addAxis(yLoss_, Qt::AlignLeft);
    chart->addAxis(yZo_, Qt::AlignLeft);
    chart->addAxis(yEr_, Qt::AlignRight);

    // Show fills each band's lower edge with the running sum of the bands below it, and its upper
    // edge with that sum plus this band's part.
    for (const Band& band : kBands) {
        auto* lower = new QLineSeries(chart);
        auto* upper = new QLineSeries(chart);
        auto* area = new QAreaSeries(upper, lower);
        area->setName(band.name);
        area->setColor(band.colour);
        area->setPen(
            Qt::NoPen);  // the colours part the bands; stroking three 1000-point outlines costs more than the fill
        chart->addSeries(area);
        area->attachAxis(xLinear_);
        area->attachAxis(yLoss_);
        // Lower is appended before upper, so band b's edges sit at indices 2b and 2b+1, as Show
        // indexes them.
        edges_ << lower << upper;
        bands_ << area;
    }
    zo_ = new QLineSeries(chart);
    zo_->setName("|Zo|");
    zo_->setPen(QPen(QColor(0x1f, 0x3a, 0x93), 2));
    er_ = new QLineSeries(chart);
    er_->setName("Er effective");
    er_->setPen(QPen(QColor(0x2b, 0x8c, 0x4a), 2, Qt::DashLine));
    for (auto [series, axis] : {std::pair{zo_, yZo_}, std::pair{er_, yEr_}}) {
        chart->addSeries(series);
        series->attachAxis(xLinear_);
        series->attachAxis(axis);
    }
    // With curves_ still empty, Show only sets the Loss view's visibility and returns without
    // data.
    Show();
}

void LossPlot::setCurves(const LossCurves& curves, View view) {
    curves_ = curves;
    view_ = view;
    Show();
}

void LossPlot::setView(View view) {
    // Skips the relayout when the view is unchanged; setCurves redraws every time.
    if (view == view_) return;
    view_ = view;
    Show();
}

void LossPlot::clear() {
    // The view is kept. Because the curves are empty, Show leaves every series empty and returns
    // to the linear axis.
    curves_ = {};
    Show();
}

// One horizontal axis at a time: a logarithmic sweep is drawn on a logarithmic axis.
void LossPlot::AttachX(bool logarithmic) {
    QChart* chart = this->chart();
    QAbstractAxis* wanted = logarithmic ? static_cast<QAbstractAxis*>(xLog_) : xLinear_;
    QAbstractAxis* unwanted = logarithmic ? static_cast<QAbstractAxis*>(xLinear_) : xLog_;
    // If the unwanted axis is not attached, the wanted one already is, so repeated calls do
    // nothing.
    if (!chart->axes(Qt::Horizontal).contains(unwanted)) return;
    chart->removeAxis(unwanted);
    chart->addAxis(wanted, Qt::AlignBottom);
    // Every series is reattached, hidden ones included, so a later change of view needs no axis
    // work.
    for (QAbstractSeries* series : chart->series()) series->attachAxis(wanted);
}

void LossPlot::Show() {
    const LossCurves& c = curves_;
    const std::size_t n = c.frequencyGHz.size();
    const bool loss = view_ == View::Loss;
    // Empty series first: the axes then change without laying out the old curves again.
    for (QLineSeries* edge : edges_)
        if (edge->count() > 0) edge->clear();
    for (QLineSeries* line : {zo_, er_})
        if (line->count() > 0) line->clear();
    // Empty curves always fall back to the linear axis, even when logarithmic is set.
    AttachX(c.logarithmic && n > 0);
    for (QAreaSeries* band : bands_) band->setVisible(loss);
    zo_->setVisible(!loss);
    er_->setVisible(!loss);
    yLoss_->setVisible(loss);
    yZo_->setVisible(!loss);
    yEr_->setVisible(!loss);
    // No points: the current view's series and axes stay visible but empty.
    if (n == 0) return;

    const double fLow = c.frequencyGHz.front();
    const double fHigh = c.frequencyGHz.back();
    // front and back are taken as the sweep's ends. A one-point or flat sweep still gets a nonzero
    // range: a single point at 2 GHz gives 2..20 on the log axis, or 2..3 on the linear axis.
    if (c.logarithmic) xLog_->setRange(fLow, fHigh > fLow ? fHigh : fLow * 10);
    else SetRoundTicks(xLinear_, fLow, fHigh > fLow ? fHigh : fLow + 1, 6);

    if (loss) {
        yLoss_->setTitleText(c.lossTitle);
        const std::vector<double>* parts[] = {&c.conductor, &c.roughness, &c.dielectric};
        std::vector<double> below(n, 0.0);
        double top = 0;
        for (std::size_t b = 0; b < std::size(parts); ++b) {
            QList<QPointF> lower, upper;
            lower.reserve(static_cast<qsizetype>(n));
            upper.reserve(static_cast<qsizetype>(n));
            for (std::size_t i = 0; i < n; ++i) {
                const double part = (*parts[b])[i];
                // A non-finite or negative part adds nothing, so no band's top falls below its
                // bottom. For example, conductor 0.4, roughness NaN and dielectric 0.1 stack as
                // 0..0.4, 0.4..0.4 and 0.4..0.5.
                const double above = below[i] + (std::isfinite(part) ? std::max(0.0, part) : 0.0);
                lower.append({c.frequencyGHz[i], below[i]});
                upper.append({c.frequencyGHz[i], above});
                below[i] = above;
                top = std::max(top, above);
            }
            edges_[static_cast<qsizetype>(2 * b)]->replace(lower);
            edges_[static_cast<qsizetype>(2 * b + 1)]->replace(upper);
        }
        // top is the highest stacked total; loss that is zero everywhere gets a 0..1 axis.
        SetNiceRange(yLoss_, 0, top > 0 ? top : 1);
        return;
    }
    // Non-finite samples are left out of the points, so the line joins their neighbours. If every
    // value is non-finite, Span fails and the axis keeps its previous range.
    for (auto [series, axis, values] : {std::tuple{zo_, yZo_, &c.zo}, std::tuple{er_, yEr_, &c.erEffective}}) {
        QList<QPointF> points;
        for (std::size_t i = 0; i < n; ++i)
            if (std::isfinite((*values)[i])) points.append({c.frequencyGHz[i], (*values)[i]});
        double low = 0, high = 0;
        if (Span(*values, low, high)) SetNiceRange(axis, low, high);
        series->replace(points);
    }
}

double LossPlot::frequencyAt(QPoint viewportPoint) const {
    QChart* chart = this->chart();
    const QPointF inChart = chart->mapFromScene(mapToScene(viewportPoint));
    if (curves_.frequencyGHz.empty() || !chart->plotArea().contains(inChart)) return NAN;
    // mapToValue works through the axes attached to the given series, so a series of the visible
    // view is used; AttachX keeps both views on the current horizontal axis.
    QAbstractSeries* anchor = view_ == View::Loss ? static_cast<QAbstractSeries*>(bands_.front()) : zo_;
    return chart->mapToValue(inChart, anchor).x();
}

}  // namespace gui
