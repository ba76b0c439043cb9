/*
 * Turns JSON text into figure data that is shared as read-only, and looks up skins, animations and
 * events in it by name. Parse reads the skins, then the declared events, then the animations,
 * which are checked against those events. The small readers at the top replace missing or mistyped
 * members with fallbacks, so one faulty value costs only itself or the item that needs it.
 * LoadFile just fetches the text and hands it to Parse.
 */
#include "engine/figure/figure_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/io/read_file.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

void Problem(std::string_view source, const std::string& text) {
    Log::Warning(std::string(source) + ": " + text);
}

// Also gives the fallback when `object` is not a JSON object, since find then returns end().
float NumberOr(const Json& object, const char* key, float fallback) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return fallback;
    return it->get<float>();
}

// A string member, or empty when it is missing or not a string.
std::string TextOr(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A missing key silently gives the fallback, while a key with an unusable value is logged first.
Color ParseColor(const Json& object, const char* key, Color fallback, std::string_view source) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (it->is_string()) {
        const std::string text = it->get<std::string>();
        if (text.size() == 7 && text[0] == '#') {
            try {
                std::size_t used = 0;
                const unsigned long rgb = std::stoul(text.substr(1), &used, 16);
                // stoul stops at the first character it can't read, so "#12zz56" uses only 2 of
                // the 6 and is refused. With no digit at all it throws, and the catch leads to the
                // same warning.
                if (used == 6) return Color::Hex(static_cast<std::uint32_t>(rgb));
            } catch (const std::exception&) {
            }
        }
    }
    Problem(source, std::string("bad colour '") + key + "', expected \"#rrggbb\"");
    return fallback;
}

// Gives nothing only when the value is neither a number nor an object. An unknown curve name is
// logged, but the motion is kept with its default curve.
std::optional<JointMotion> ParseMotion(const Json& value, std::string_view where, std::string_view source) {
    if (value.is_number()) return JointMotion{value.get<float>(), 0.0f};
    if (!value.is_object()) {
        Problem(source, std::string(where) + ": a joint is a number or an object");
        return std::nullopt;
    }
    JointMotion motion;
    motion.base = NumberOr(value, "base", 0.0f);
    motion.swing = NumberOr(value, "swing", 0.0f);
    motion.cycles = NumberOr(value, "cycles", 1.0f);
    motion.phase = NumberOr(value, "phase", 0.0f);
    const std::string curve = value.value("curve", std::string("sine"));
    if (curve == "ramp") {
        motion.curve = JointMotion::Curve::Ramp;
    } else if (curve != "sine") {
        Problem(source, std::string(where) + ": unknown curve '" + curve + "'");
    }
    return motion;
}

std::optional<FigureAnimation> ParseAnimation(const std::string& name, const Json& value, const FigureData& data,
                                              std::string_view source) {
    if (!value.is_object()) {
        Problem(source, "animation '" + name + "' is not an object");
        return std::nullopt;
    }
    FigureAnimation animation;
    animation.name = name;
    // The fallback of -1 makes a missing duration fail the same test as a negative one. Playback
    // divides by the duration, so nothing that isn't above zero may get past here.
    animation.duration = NumberOr(value, "duration", -1.0f);
    if (!(animation.duration > 0.0f)) {
        Problem(source, "animation '" + name + "' needs a positive duration");
        return std::nullopt;
    }
    animation.held = TextOr(value, "held");
    animation.heldAngle = NumberOr(value, "heldAngle", animation.heldAngle);
    if (const auto events = value.find("events"); events != value.end() && events->is_array()) {
        for (const Json& event : *events) {
            const std::string eventName = event.value("name", std::string());
            // As with the duration, -1 stands for a missing time and is rejected below. Both ends
            // are allowed: in an animation of 2 seconds, events at 0 and at 2 are kept.
            const float time = NumberOr(event, "time", -1.0f);
            if (eventName.empty() || time < 0.0f || time > animation.duration) {
                Problem(source, "animation '" + name + "' has an event without a name or outside its duration");
                continue;
            }
            if (!data.HasEvent(eventName)) {
                // Only a warning: the event is still added and will fire.
                Problem(source, "animation '" + name + "' fires undeclared event '" + eventName + "'");
            }
            animation.events.push_back({eventName, time});
        }
        // Playback fires events in list order, so they must be sorted by time; the stable sort
        // keeps events with equal times in the order of the file.
        std::stable_sort(animation.events.begin(), animation.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    if (const auto pose = value.find("pose"); pose != value.end() && pose->is_object()) {
        for (const auto& [jointName, motion] : pose->items()) {
            const std::optional<Joint> joint = JointFromName(jointName);
            if (!joint) {
                Problem(source, "animation '" + name + "' moves unknown joint '" + jointName + "'");
                continue;
            }
            // If the motion can't be read, the joint stays unset, and the animation leaves it to
            // the tracks below.
            animation.motion.joints[static_cast<std::size_t>(*joint)] =
                ParseMotion(motion, name + "." + jointName, source);
        }
    }
    return animation;
}

}  // namespace

// Returns the first match. The pointer leads into the vector, so it lasts only as long as this
// data does and the list is unchanged.
const FigureSkin* FigureData::FindSkin(std::string_view skinName) const {
    for (const FigureSkin& skin : skins) {
        if (skin.name == skinName) return &skin;
    }
    return nullptr;
}

const FigureAnimation* FigureData::FindAnimation(std::string_view animationName) const {
    for (const FigureAnimation& animation : animations) {
        if (animation.name == animationName) return &animation;
    }
    return nullptr;
}

const std::string* FigureData::FindEvent(std::string_view eventName) const {
    const auto it = std::find(eventNames.begin(), eventNames.end(), eventName);
    return it != eventNames.end() ? &*it : nullptr;
}

std::shared_ptr<const FigureData> FigureData::Parse(std::string_view text, std::string_view source) {
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // test catches.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error(std::string(source) + ": not a figure file (JSON object expected)");
        return nullptr;
    }
    auto data = std::make_shared<FigureData>();
    data->name = root.value("name", std::string(source));
    data->height = NumberOr(root, "height", data->height);
    data->picture = TextOr(root, "picture");
    if (const auto skins = root.find("skins"); skins != root.end() && skins->is_object()) {
        // This JSON type keeps object members sorted by key, so skins arrive by name and not in
        // file order: "red" written before "blue" still leaves "blue" first. A figure starts out
        // in the first skin.
        for (const auto& [skinName, colours] : skins->items()) {
            FigureSkin skin;
            skin.name = skinName;
            // An entry that is not an object still becomes a skin, with the default colours.
            if (colours.is_object()) {
                skin.body = ParseColor(colours, "body", skin.body, source);
                skin.head = ParseColor(colours, "head", skin.head, source);
                skin.limbs = ParseColor(colours, "limbs", skin.limbs, source);
                skin.accent = ParseColor(colours, "accent", skin.accent, source);
                skin.headwear = TextOr(colours, "headwear");
                skin.held = TextOr(colours, "held");
                skin.heldAngle = NumberOr(colours, "heldAngle", skin.heldAngle);
            }
            data->skins.push_back(std::move(skin));
        }
    }
    // Ensures at least one skin, so there is a first one to wear.
    if (data->skins.empty()) data->skins.push_back(FigureSkin{"default"});
    // Must come before the animations: ParseAnimation looks events up in this list and would
    // otherwise report each one as undeclared.
    if (const auto events = root.find("events"); events != root.end() && events->is_array()) {
        for (const Json& event : *events) {
            if (event.is_string()) data->eventNames.push_back(event.get<std::string>());
        }
    }
    if (const auto animations = root.find("animations"); animations != root.end() && animations->is_object()) {
        for (const auto& [animationName, value] : animations->items()) {
            if (auto animation = ParseAnimation(animationName, value, *data, source)) {
                data->animations.push_back(std::move(*animation));
            }
        }
    }
    return data;
}

std::shared_ptr<const FigureData> FigureData::LoadFile(const std::string& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        Log::Error("Figure file not found: " + path);
        return nullptr;
    }
    // The path serves as the source in log messages and as the figure's name if the file gives
    // none.
    return Parse(*text, path);
}

}  // namespace Engine
