#include "fieldsolver/green.hpp"

#include <cmath>

namespace fieldsolver {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kOver2Pi = 1 / (2 * kPi), kOver4Pi = 1 / (4 * kPi);
constexpr double kGauss2 = 0.57735026918962576451;  // 1 / sqrt(3)

// Beyond these distances, in panel lengths, two Gauss points and then one are exact enough.
constexpr double kNear = 3, kMiddle = 10;

Point Mirror(Point p, double y) { return {p.x, 2 * y - p.y}; }

// The integral of ln |p - r| for r along the segment a b.
double LogIntegral(Point a, Point b, Point p, double length) {
    const double tx = (b.x - a.x) / length, ty = (b.y - a.y) / length;
    const double u = (p.x - a.x) * tx + (p.y - a.y) * ty;
    const double v = (p.x - a.x) * ty - (p.y - a.y) * tx;
    auto antiderivative = [v](double w) {
        const double r2 = w * w + v * v;
        const double log = r2 > 0 ? 0.5 * w * std::log(r2) : 0.0;
        return log - w + (v != 0 ? v * std::atan(w / v) : 0.0);
    };
    return antiderivative(length - u) - antiderivative(-u);
}

// The field at p of unit charge density on the segment a b: (1 / 2 pi) times the integral of
// (p - r) / |p - r|^2. `self`: p is the segment's middle, and the principal value is zero.
Point SegmentField(Point a, Point b, Point p, double length, bool self) {
    if (self) return {0, 0};
    const double tx = (b.x - a.x) / length, ty = (b.y - a.y) / length;
    const double nx = ty, ny = -tx;
    const double u = (p.x - a.x) * tx + (p.y - a.y) * ty;
    const double v = (p.x - a.x) * nx + (p.y - a.y) * ny;
    const double along = kOver4Pi * std::log((u * u + v * v) / ((u - length) * (u - length) + v * v));
    const double across = kOver2Pi * (std::atan2(v, u - length) - std::atan2(v, u));
    return {along * tx + across * nx, along * ty + across * ny};
}

template <typename F>
void AtGaussPoints(const Panel& panel, double distance, F f) {
    const Point m = panel.mid();
    if (distance >= kMiddle * panel.length) {
        f(m, panel.length);
        return;
    }
    const double hx = 0.5 * (panel.b.x - panel.a.x) * kGauss2, hy = 0.5 * (panel.b.y - panel.a.y) * kGauss2;
    f(Point{m.x - hx, m.y - hy}, 0.5 * panel.length);
    f(Point{m.x + hx, m.y + hy}, 0.5 * panel.length);
}

// Plain square root: hypot's care for overflow costs a fifth of a picture here.
double Distance(Point a, Point b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

}  // namespace

Region::Region(std::optional<double> planeBelow, std::optional<double> planeAbove, double reference)
    : planes_((planeBelow ? 1 : 0) + (planeAbove ? 1 : 0)), logReference_(std::log(reference)) {
    if (planeBelow && planeAbove) {
        low_ = *planeBelow;
        high_ = *planeAbove;
        spacing_ = high_ - low_;
    } else if (planes_ == 1) {
        low_ = planeBelow ? *planeBelow : *planeAbove;
    }
}

double Region::Kernel(Point p, Point q) const {
    const double dx = p.x - q.x, dy = p.y - q.y;
    if (planes_ == 0) return -kOver4Pi * (std::log(dx * dx + dy * dy) - 2 * logReference_);
    if (planes_ == 1) {
        const double iy = p.y + q.y - 2 * low_;
        return kOver4Pi * std::log((dx * dx + iy * iy) / (dx * dx + dy * dy));
    }
    const double a = kPi * dx / spacing_;
    if (std::abs(a) > 60) return 0;  // below 1e-26 of the near values
    const double sh = std::sinh(0.5 * a);
    const double sPlus = std::sin(0.5 * kPi * (p.y + q.y - 2 * low_) / spacing_);
    const double sMinus = std::sin(0.5 * kPi * dy / spacing_);
    return kOver4Pi * std::log((sh * sh + sPlus * sPlus) / (sh * sh + sMinus * sMinus));
}

Point Region::KernelField(Point p, Point q) const {
    const double dx = p.x - q.x, dy = p.y - q.y;
    if (planes_ == 0) {
        const double r2 = dx * dx + dy * dy;
        return {kOver2Pi * dx / r2, kOver2Pi * dy / r2};
    }
    if (planes_ == 1) {
        const double iy = p.y + q.y - 2 * low_;
        const double r2 = dx * dx + dy * dy, i2 = dx * dx + iy * iy;
        return {kOver2Pi * (dx / r2 - dx / i2), kOver2Pi * (dy / r2 - iy / i2)};
    }
    const double k = kPi / spacing_;
    const double a = k * dx;
    if (std::abs(a) > 60) return {0, 0};
    const double bPlus = k * (p.y + q.y - 2 * low_), bMinus = k * dy;
    const double sh = std::sinh(0.5 * a);
    const double sPlus = std::sin(0.5 * bPlus), sMinus = std::sin(0.5 * bMinus);
    const double dPlus = 2 * (sh * sh + sPlus * sPlus), dMinus = 2 * (sh * sh + sMinus * sMinus);
    const double sinhA = std::sinh(a);
    // minus the gradient of (1 / 4 pi) ln (dPlus / dMinus)
    return {-kOver4Pi * k * (sinhA / dPlus - sinhA / dMinus),
            -kOver4Pi * k * (std::sin(bPlus) / dPlus - std::sin(bMinus) / dMinus)};
}

namespace {

// The smooth part is evaluated away from the source point itself, where its two logarithms
// cancel; a Gauss point exactly at a collocation point is moved off by a hair.
Point OffSource(Point p, Point q, double scale) {
    const double hair = 1e-9 * scale;
    return std::abs(p.x - q.x) < hair && std::abs(p.y - q.y) < hair ? Point{q.x + hair, q.y} : q;
}

}  // namespace

double Region::Smooth(Point p, Point source) const {
    const Point q = OffSource(p, source, spacing_);
    const Point below = Mirror(q, low_), above = Mirror(q, high_);
    auto r2 = [&](Point o) { return (p.x - o.x) * (p.x - o.x) + (p.y - o.y) * (p.y - o.y); };
    return Kernel(p, q) - kOver4Pi * (std::log(r2(below)) + std::log(r2(above)) - std::log(r2(q)));
}

Point Region::SmoothField(Point p, Point source) const {
    const Point q = OffSource(p, source, spacing_);
    const Point whole = KernelField(p, q);
    Point out = whole;
    auto subtract = [&](Point o, double sign) {
        const double dx = p.x - o.x, dy = p.y - o.y, r2 = dx * dx + dy * dy;
        out.x -= sign * kOver2Pi * dx / r2;
        out.y -= sign * kOver2Pi * dy / r2;
    };
    subtract(q, 1);
    subtract(Mirror(q, low_), -1);
    subtract(Mirror(q, high_), -1);
    return out;
}

double Region::Potential(const Panel& panel, Point p) const {
    const double d = Distance(p, panel.mid());
    double sum = 0;
    if (d >= kNear * panel.length) {
        AtGaussPoints(panel, d, [&](Point q, double w) { sum += w * Kernel(p, q); });
        return sum;
    }
    const double L = panel.length;
    sum = -kOver2Pi * LogIntegral(panel.a, panel.b, p, L);
    if (planes_ == 0) return sum + kOver2Pi * L * logReference_;
    const Point a = Mirror(panel.a, low_), b = Mirror(panel.b, low_);
    sum += kOver2Pi * LogIntegral(a, b, p, L);
    if (planes_ == 1) return sum;
    sum += kOver2Pi * LogIntegral(Mirror(panel.a, high_), Mirror(panel.b, high_), p, L);
    AtGaussPoints(panel, 0, [&](Point q, double w) { sum += w * Smooth(p, q); });
    return sum;
}

Point Region::Field(const Panel& panel, Point p, bool self) const {
    const double d = Distance(p, panel.mid());
    Point sum{0, 0};
    if (!self && d >= kNear * panel.length) {
        AtGaussPoints(panel, d, [&](Point q, double w) {
            const Point e = KernelField(p, q);
            sum.x += w * e.x;
            sum.y += w * e.y;
        });
        return sum;
    }
    const double L = panel.length;
    sum = SegmentField(panel.a, panel.b, p, L, self);
    if (planes_ == 0) return sum;
    auto image = [&](double y) {
        const Point e = SegmentField(Mirror(panel.a, y), Mirror(panel.b, y), p, L, false);
        sum.x -= e.x;
        sum.y -= e.y;
    };
    image(low_);
    if (planes_ == 1) return sum;
    image(high_);
    AtGaussPoints(panel, 0, [&](Point q, double w) {
        const Point e = SmoothField(p, q);
        sum.x += w * e.x;
        sum.y += w * e.y;
    });
    return sum;
}

}  // namespace fieldsolver
