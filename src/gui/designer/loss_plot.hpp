#pragma once

// The loss view's chart: loss against frequency stacked by cause (conductor, roughness,
// dielectric; each band's top is the sum of it and the bands below), or Zo and Er effective
// against frequency. Plain numbers in; the panel converts to the units it shows.

#include <vector>

#include <QChartView>
#include <QString>

class QAreaSeries;
class QLineSeries;
class QLogValueAxis;
class QValueAxis;

namespace gui {

// One curve set over frequency, in the units shown; every vector as long as `frequencyGHz`.
struct LossCurves {
    std::vector<double> frequencyGHz;
    std::vector<double> conductor, roughness, dielectric;  // loss, stacked in this order
    std::vector<double> zo, erEffective;                   // |Zo| (ohms), Er effective
    QString lossTitle;                                     // "Loss (dB/in)", "Loss (dB over 10 in)"
    bool logarithmic = false;
};

class LossPlot : public QChartView {
public:
    enum class View { Loss, Impedance };

    explicit LossPlot(QWidget* parent = nullptr);

    void setCurves(const LossCurves& curves, View view);
    void setView(View view);
    void clear();
    View view() const { return view_; }

    // The stacked bands' upper curves, bottom band first (conductor, roughness, dielectric).
    QList<QAreaSeries*> bands() const { return bands_; }
    QLineSeries* zoSeries() const { return zo_; }
    QLineSeries* erSeries() const { return er_; }
    // The frequency (GHz) under a point of the viewport; NaN outside the plot area.
    double frequencyAt(QPoint viewportPoint) const;

private:
    void Show();
    void AttachX(bool logarithmic);

    LossCurves curves_;
    View view_ = View::Loss;
    QList<QLineSeries*> edges_;  // the bands' lower and upper edges, band by band
    QList<QAreaSeries*> bands_;
    QLineSeries* zo_ = nullptr;
    QLineSeries* er_ = nullptr;
    QValueAxis* xLinear_ = nullptr;
    QLogValueAxis* xLog_ = nullptr;
    QValueAxis* yLoss_ = nullptr;
    QValueAxis* yZo_ = nullptr;
    QValueAxis* yEr_ = nullptr;
};

}  // namespace gui
