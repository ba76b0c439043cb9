#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace Engine {

// The parts of a figure's stand-in skeleton that animations move.
enum class Joint {
    Lean = 0,      // body tilt, degrees, positive leans forward
    Head = 1,      // head tilt, degrees
    ArmFront = 2,  // degrees from hanging straight down, positive swings forward
    ArmBack = 3,
    LegFront = 4,
    LegBack = 5,
    Bob = 6,   // body lift, fraction of the figure's height
    Fall = 7,  // whole-figure rotation about the feet, degrees, positive falls backwards
    Grow = 8,  // size added, fraction of the figure's size (a picture figure's swell)
    Fade = 9,  // see-through share, 0 opaque to 1 gone (a picture figure's fading)
};
constexpr std::size_t JointCount = 10;

std::optional<Joint> JointFromName(std::string_view name);

// How one joint moves over an animation: `base + swing * wave`, where the wave is a sine of
// `cycles` periods over the animation (shifted by `phase` degrees), or for a ramp the linear
// progress 0..1 through the animation.
struct JointMotion {
    enum class Curve { Sine = 0, Ramp = 1 };
    float base = 0.0f;
    float swing = 0.0f;
    float cycles = 1.0f;
    float phase = 0.0f;
    Curve curve = Curve::Sine;

    float Sample(float progress) const;
};

// The joints one animation moves; joints it leaves out keep what lower tracks give them.
struct PoseMotion {
    std::array<std::optional<JointMotion>, JointCount> joints{};
};

// One sampled pose: a value per joint (neutral is all zero).
struct Pose {
    std::array<float, JointCount> values{};
    float operator[](Joint joint) const { return values[static_cast<std::size_t>(joint)]; }
    float& operator[](Joint joint) { return values[static_cast<std::size_t>(joint)]; }
};

}  // namespace Engine
