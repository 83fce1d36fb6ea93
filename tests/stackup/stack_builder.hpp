/*
 * Builds stackup::Layer values for hand-written test stacks. Each builder sets the kind and
 * converts its millimetre argument to metres by multiplying by 1e-3, so Copper("L1", 0.035) has
 * thickness 35e-6.
 */
#pragma once

// Small builders for the stacks the stackup tests write by hand. Lengths in millimetres.

#include <string>

#include "stackup/stackup.hpp"

namespace stack_builder {

inline stackup::Layer Mask(double mm = 0.02, double er = 3.8) {
    stackup::Layer l;
    l.kind = stackup::LayerKind::Mask;
    l.thickness = mm * 1e-3;
    l.er = er;
    return l;
}

inline stackup::Layer Copper(const std::string& name, double mm,
                             stackup::CopperRole role = stackup::CopperRole::Signal) {
    stackup::Layer l;
    l.kind = stackup::LayerKind::Copper;
    l.name = name;
    l.thickness = mm * 1e-3;
    l.role = role;
    return l;
}

inline stackup::Layer Plane(const std::string& name, double mm = 0.035) {
    return Copper(name, mm, stackup::CopperRole::Plane);
}

inline stackup::Layer Dielectric(stackup::DielectricKind kind, double mm, double er) {
    stackup::Layer l;
    l.kind = stackup::LayerKind::Dielectric;
    l.dielectric = kind;
    l.thickness = mm * 1e-3;
    l.er = er;
    // Every Core and Prepreg made here gets loss tangent 0.02, while Mask leaves the loss tangent
    // at Layer's default.
    l.lossTangent = 0.02;
    return l;
}
inline stackup::Layer Core(double mm, double er) { return Dielectric(stackup::DielectricKind::Core, mm, er); }
inline stackup::Layer Prepreg(double mm, double er) { return Dielectric(stackup::DielectricKind::Prepreg, mm, er); }

}  // namespace stack_builder
