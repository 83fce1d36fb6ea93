#include "report/texts.hpp"

namespace report {

QString KindText(stackup::RuleKind kind) {
    switch (kind) {
        case stackup::RuleKind::SingleEnded: return "single-ended";
        case stackup::RuleKind::Differential: return "differential";
        case stackup::RuleKind::CoplanarSingle: return "coplanar";
        case stackup::RuleKind::CoplanarDifferential: return "coplanar differential";
    }
    return {};
}

QString LayerKindText(const stackup::Layer& layer) {
    switch (layer.kind) {
        case stackup::LayerKind::Mask: return "Mask";
        case stackup::LayerKind::Copper: return "Copper";
        case stackup::LayerKind::Dielectric:
            return layer.dielectric == stackup::DielectricKind::Core ? "Core" : "Prepreg";
    }
    return {};
}

QString RoleText(stackup::CopperRole role) {
    switch (role) {
        case stackup::CopperRole::Signal: return "signal";
        case stackup::CopperRole::Plane: return "plane";
        case stackup::CopperRole::Mixed: return "mixed";
    }
    return {};
}

QString TargetText(const stackup::Rule& rule) {
    return QString("%1 ohm %2").arg(rule.target, 0, 'g', 6).arg(stackup::IsDifferential(rule.kind) ? "Zdiff" : "Zo");
}

QString ToleranceText(const stackup::Tolerance& tolerance) {
    return QString("±%1 %2").arg(tolerance.value, 0, 'g', 6).arg(tolerance.percent ? "%" : "ohm");
}

QString ResultText(const stackup::LayerResult& result) {
    return result.solved ? QString::number(result.value, 'f', 2) : QString("Error");
}

QString DelayText(const stackup::LayerResult& result) {
    return result.solved ? QString("%1 ps/in").arg(result.delayPerInch * 1e12, 0, 'f', 1) : QString();
}

}  // namespace report
