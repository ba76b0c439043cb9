/*
 * Looks up joints by name and evaluates one joint's motion at a given progress.
 */
#include "engine/figure/pose.h"

#include <cmath>

#include "engine/core/math.h"

namespace Engine {

std::optional<Joint> JointFromName(std::string_view name) {
    // In the order of the Joint values, because the index found is cast straight to the enum:
    // "bob" at 6 becomes Joint::Bob.
    constexpr std::array<std::string_view, JointCount> names = {"lean",    "head",     "armFront", "armBack",
                                                                "legFront", "legBack", "bob",      "fall",
                                                                "grow",     "fade"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<Joint>(i);
    }
    return std::nullopt;
}

float JointMotion::Sample(float progress) const {
    const float p = Mathf::Clamp01(progress);
    if (curve == Curve::Ramp) return base + swing * p;
    // With base 0, swing 30, one cycle and no phase, progress 0.25 gives 30 and 0.75 gives -30.
    return base + swing * std::sin(2.0f * Mathf::Pi * cycles * p + phase * Mathf::Deg2Rad);
}

}  // namespace Engine
