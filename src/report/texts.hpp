#pragma once

// How a stackup's values read in the window and on the report, one wording for both.

#include <QString>

#include "report/stack_drawing.hpp"
#include "stackup/impedance.hpp"

namespace report {

QString KindText(stackup::RuleKind kind);                    // "single-ended", "differential", ...
QString LayerKindText(const stackup::Layer& layer);          // "Mask", "Copper", "Core", "Prepreg"
QString RoleText(stackup::CopperRole role);                  // "signal", "plane", "mixed"
QString TargetText(const stackup::Rule& rule);               // "50 ohm Zo", "100 ohm Zdiff"
QString ToleranceText(const stackup::Tolerance& tolerance);  // "±10 %", "±5 ohm"
// The rule's aim as solved ("50.12"), or "Error" when the solver gave none.
QString ResultText(const stackup::LayerResult& result);
QString DelayText(const stackup::LayerResult& result);  // "152.3 ps/in"

}  // namespace report
