#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/figure/pose.h"
#include "engine/render/color.h"

namespace Engine {

// One look of a figure: the colours of its parts.
struct FigureSkin {
    std::string name;
    Color body = Color::Hex(0x808080);
    Color head = Color::Hex(0xF0C8A0);
    Color limbs = Color::Hex(0x505050);
    Color accent = Color::Hex(0xC0A030);
    // Pictures (names under the pictures folder; empty for none) worn on the head and held in the
    // front hand, so that looks differ by more than their colours.
    std::string headwear{};
    std::string held{};
    // Degrees from the front arm to the held picture's up axis, towards the facing side: 90 holds
    // it level when the arm hangs down, 180 holds it upright like a staff.
    float heldAngle = 70.0f;
};

// A named moment inside an animation, `time` seconds after its start.
struct AnimationEvent {
    std::string name;
    float time = 0.0f;
};

struct FigureAnimation {
    std::string name;
    float duration = 1.0f;
    std::vector<AnimationEvent> events;  // ordered by time
    PoseMotion motion;
    // While this plays as the base animation, the front hand holds this picture instead of the
    // skin's, at this angle to the arm (a pot carried in both hands); empty keeps the skin's.
    std::string held{};
    float heldAngle = 70.0f;
};

// Everything a figure file declares: size, skins, the named events and the animations.
class FigureData {
public:
    std::string name;
    float height = 1.8f;  // world units, feet to the top of the head
    // Set for a figure that is one picture rather than a body (a projectile): the picture, `height`
    // high and as wide as its own proportions make it, is centred on the object's position and
    // turned with the object's rotation about the depth axis; the lean turns it further, the bob
    // lifts it, grow swells it and fade makes it see-through.
    std::string picture;
    std::vector<FigureSkin> skins;
    std::vector<std::string> eventNames;
    std::vector<FigureAnimation> animations;

    const FigureSkin* FindSkin(std::string_view skinName) const;
    const FigureAnimation* FindAnimation(std::string_view animationName) const;
    // The declared event of that name, or nullptr.
    const std::string* FindEvent(std::string_view eventName) const;
    bool HasEvent(std::string_view eventName) const { return FindEvent(eventName) != nullptr; }

    // Reads a figure file (JSON). Problems are logged with `source` and skipped: a bad animation is
    // left out, a bad colour keeps its default. Returns nullptr only when the text is not a figure at all.
    static std::shared_ptr<const FigureData> Parse(std::string_view text, std::string_view source);
    static std::shared_ptr<const FigureData> LoadFile(const std::string& path);
};

}  // namespace Engine
