/*
 * Converts a save graph to JSON and back without losing type or bits. FromGraph walks entities and
 * components and writes each state with a "$class" or "$type" tag; ToGraph uses that tag to choose
 * the type to read. Records are handled by templates that recurse over their schema fields in both
 * directions. Reading is strict: a missing, unknown or mistyped field ends it with an error text
 * that gains its path as it passes outwards through the calls.
 */
#include "game/persistence/save_json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "game/persistence/record_schema.h"
#include "game/persistence/save_record_class.h"

namespace SaveJson {
namespace {

using Engine::Nrbf::DateTime;
using Engine::Nrbf::DateTimeKind;
using Engine::Nrbf::Error;

// StateToJson indexes this table by the kind's numeric value, so each row must stand at the
// position equal to its kind. StateFromJson searches it by name.
constexpr std::array<std::pair<DateTimeKind, const char*>, 4> Kinds = {{{DateTimeKind::Unspecified, "Unspecified"},
                                                                         {DateTimeKind::Utc, "Utc"},
                                                                         {DateTimeKind::Local, "Local"},
                                                                         {DateTimeKind::LocalAmbiguousDst,
                                                                          "LocalAmbiguousDst"}}};

// A double narrowed to the float it rounds to; false when it would round to infinity.
bool Narrow(double number, float& value) {
    const double largest = static_cast<double>(std::numeric_limits<float>::max());
    // The largest float is 2^128 - 2^104 and the next step would be 2^128, so this is the midpoint
    // between them. Rounding to even sends the midpoint itself to infinity, hence the >= below.
    const double halfStepAbove = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    // Comparisons with NaN are false, so without this line a NaN would slip past the range check.
    if (std::isnan(number)) return false;
    if (std::fabs(number) >= halfStepAbove) return false;
    // Numbers between the largest float and the midpoint round down to the largest float. That is
    // done by hand, so the cast never sees a number beyond the float range.
    value = std::fabs(number) > largest ? static_cast<float>(std::copysign(largest, number)) : static_cast<float>(number);
    return true;
}

// Comparing bits tells apart what == does not, such as 0.0 and -0.0, and lets NaNs be compared at
// all.
std::uint32_t Bits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

template <SaveRecord Record>
Json RecordToJson(const Record& record);

template <typename Field>
Json FieldToJson(const Field& field) {
    if constexpr (std::is_same_v<Field, std::optional<std::string>>) {
        return field ? Json(*field) : Json(nullptr);
    } else if constexpr (std::is_enum_v<Field>) {
        // A number without a named enumerator is written as an integer, which FieldFromJson
        // accepts as well, so unknown values survive the round trip.
        if (auto name = EnumMemberName(field)) return std::string(*name);
        return static_cast<std::int32_t>(field);
    } else if constexpr (SaveRecord<Field>) {
        return RecordToJson(field);
    } else if constexpr (IsVector<Field>::value) {
        Json items = Json::array();
        for (const auto& item : field) items.push_back(RecordToJson(item));
        return items;
    } else if constexpr (std::is_same_v<Field, float>) {
        // JSON numbers cannot express NaN or infinity, so floats must not fall through to the
        // plain branch, which serves bool and int32.
        return FloatToJson(field);
    } else {
        return field;
    }
}

template <SaveRecord Record>
Json RecordToJson(const Record& record) {
    Json json = Json::object();
    // Written on nested records and list items too, because RecordFromJson demands it at every
    // level.
    json["$class"] = std::string(RecordSchema<Record>::className);
    ForEachField<Record>([&](const auto& field) { json[std::string(field.name)] = FieldToJson(record.*field.member); });
    return json;
}

Json StateToJson(const SaveState& state) {
    return std::visit(
        [](const auto& held) -> Json {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (SaveRecord<Held>) {
                return RecordToJson(held);
            } else if constexpr (std::is_same_v<Held, std::int32_t>) {
                return Json{{"$type", "Int32"}, {"value", held}};
            } else if constexpr (std::is_same_v<Held, float>) {
                return Json{{"$type", "Single"}, {"value", FloatToJson(held)}};
            } else {
                return Json{{"$type", "DateTime"},
                            {"ticks", held.ticks},
                            {"kind", Kinds[static_cast<std::size_t>(held.kind)].second}};
            }
        },
        state);
}

// Reading: each returns an error text relative to the value read, empty on success.

template <SaveRecord Record>
std::string RecordFromJson(const Json& json, Record& record);

// Gives compact text on one line. Invalid UTF-8 is replaced, as dump would otherwise throw while
// an error message is being built.
std::string Describe(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The text returned starts with ":", "." or "[", so callers can put their own part of the path in
// front. If item 2 of list a lacks field b, the text grows from ".b: missing" to "[2].b: missing"
// and then ".a[2].b: missing".
template <typename Field>
std::string FieldFromJson(const Json& json, Field& field) {
    if constexpr (std::is_same_v<Field, std::optional<std::string>>) {
        if (json.is_null()) {
            field.reset();
        } else if (json.is_string()) {
            field = json.get<std::string>();
        } else {
            return ": expected a string or null, found " + Describe(json);
        }
    } else if constexpr (std::is_enum_v<Field>) {
        if (json.is_string()) {
            auto value = EnumFromName<Field>(json.get<std::string>());
            if (!value) return ": " + Describe(json) + " is not a " + std::string(EnumInfo<Field>::typeName);
            field = *value;
        } else {
            std::int32_t number = 0;
            // Reuses the int32 branch for its type and range checks. Whether an enumerator has the
            // number is not checked, which lets the integers written by FieldToJson back in.
            if (!FieldFromJson(json, number).empty()) {
                return ": expected a " + std::string(EnumInfo<Field>::typeName) + " name, found " + Describe(json);
            }
            field = static_cast<Field>(number);
        }
    } else if constexpr (SaveRecord<Field>) {
        return RecordFromJson(json, field);
    } else if constexpr (IsVector<Field>::value) {
        if (!json.is_array()) return ": expected an array, found " + Describe(json);
        // Items are read into a separate vector, so the field keeps its old content when one of
        // them fails.
        Field items(json.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::string error = RecordFromJson(json[i], items[i]);
            if (!error.empty()) return "[" + std::to_string(i) + "]" + error;
        }
        field = std::move(items);
    } else if constexpr (std::is_same_v<Field, bool>) {
        if (!json.is_boolean()) return ": expected true or false, found " + Describe(json);
        field = json.get<bool>();
    } else if constexpr (std::is_same_v<Field, std::int32_t>) {
        if (!json.is_number_integer()) return ": expected an integer, found " + Describe(json);
        // Unsigned numbers are compared as unsigned first. Converted straight to int64,
        // 18446744073709551615 would turn into -1 and seem to fit.
        const bool fits = json.is_number_unsigned()
                              ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX)
                              : json.get<std::int64_t>() >= INT32_MIN && json.get<std::int64_t>() <= INT32_MAX;
        if (!fits) return ": " + Describe(json) + " does not fit a 32-bit integer";
        field = static_cast<std::int32_t>(json.get<std::int64_t>());
    } else {
        static_assert(std::is_same_v<Field, float>);
        if (!FloatFromJson(json, field)) return ": expected a float, found " + Describe(json);
    }
    return {};
}

template <SaveRecord Record>
std::string RecordFromJson(const Json& json, Record& record) {
    const std::string className(RecordSchema<Record>::className);
    if (!json.is_object()) return ": expected a " + className + " object, found " + Describe(json);
    auto declared = json.find("$class");
    if (declared == json.end() || !declared->is_string() || declared->get<std::string>() != className) {
        return ": expected \"$class\": \"" + className + "\"";
    }
    std::string error;
    // Counts the keys accounted for, starting with "$class". A record of three fields must end at
    // 4; if the object has 5 keys, one is unknown, and only then does the loop below search for
    // its name.
    std::size_t known = 1;
    ForEachField<Record>([&](const auto& field) {
        // ForEachField cannot be left early, so this skips the fields after the first error and
        // keeps that error.
        if (!error.empty()) return;
        auto value = json.find(std::string(field.name));
        if (value == json.end()) {
            error = "." + std::string(field.name) + ": missing";
            return;
        }
        ++known;
        std::string fieldError = FieldFromJson(*value, record.*field.member);
        if (!fieldError.empty()) error = "." + std::string(field.name) + fieldError;
    });
    if (error.empty() && known != json.size()) {
        for (const auto& item : json.items()) {
            // A named copy, not a structured binding: lambdas may not capture bindings before clang 16.
            const std::string key = item.key();
            bool isField = key == "$class";
            ForEachField<Record>([&](const auto& field) { isField = isField || field.name == key; });
            if (!isField) return "." + key + ": " + className + " has no such field";
        }
    }
    return error;
}

std::string StateFromJson(const Json& json, SaveState& state) {
    if (!json.is_object()) return ": expected an object, found " + Describe(json);
    if (auto declared = json.find("$class"); declared != json.end() && declared->is_string()) {
        const std::string className = declared->get<std::string>();
        // This text stands unless the visit finds the class, in which case the callback replaces
        // it with the result of the read, empty on success.
        std::string error = ": unknown record class " + className;
        VisitSaveRecordClass(className, [&]<typename Record>(std::type_identity<Record>) {
            Record record;
            error = RecordFromJson(json, record);
            // The caller's state is assigned only after a complete read.
            if (error.empty()) state = std::move(record);
        });
        return error;
    }
    auto type = json.find("$type");
    if (type == json.end() || !type->is_string()) return ": expected \"$class\" or \"$type\"";
    const std::string name = type->get<std::string>();
    if (name == "Int32" || name == "Single") {
        // Two keys, of which one is "$type" and one is "value", leave no room for others. The
        // check also has to precede json["value"], since indexing a const object requires the key
        // to exist.
        if (json.size() != 2 || !json.contains("value")) return ": a boxed " + name + " has exactly \"value\"";
        if (name == "Int32") {
            std::int32_t value = 0;
            std::string error = FieldFromJson(json["value"], value);
            if (error.empty()) state = value;
            return error.empty() ? "" : ".value" + error;
        }
        float value = 0;
        std::string error = FieldFromJson(json["value"], value);
        if (error.empty()) state = value;
        return error.empty() ? "" : ".value" + error;
    }
    if (name == "DateTime") {
        if (json.size() != 3 || !json.contains("ticks") || !json.contains("kind")) {
            return ": a DateTime has exactly \"ticks\" and \"kind\"";
        }
        const Json& ticks = json["ticks"];
        // The signed reading must not be negative, and an unsigned number is also compared as
        // unsigned, so values too large for int64 cannot pass by wrapping round.
        if (!ticks.is_number_integer() || ticks.get<std::int64_t>() < 0 ||
            (ticks.is_number_unsigned() && ticks.get<std::uint64_t>() > static_cast<std::uint64_t>(DateTime::MaxTicks)) ||
            ticks.get<std::int64_t>() > DateTime::MaxTicks) {
            return ".ticks: expected 0 to " + std::to_string(DateTime::MaxTicks) + ", found " + Describe(ticks);
        }
        for (const auto& [kind, kindName] : Kinds) {
            // A kind that is not a string equals none of the names and ends in the error below.
            if (json["kind"] == kindName) {
                state = DateTime{ticks.get<std::int64_t>(), kind};
                return {};
            }
        }
        return ".kind: expected Unspecified, Utc, Local or LocalAmbiguousDst, found " + Describe(json["kind"]);
    }
    return ": unknown $type " + name;
}

}  // namespace

Json FloatToJson(float value) {
    if (std::isnan(value)) {
        // Only this one bit pattern gets the plain name. Any other NaN is written as its bits, for
        // example "0xFFC00000", so that its sign and payload can be restored by FloatFromJson.
        if (Bits(value) == 0x7FC00000u) return "NaN";
        char text[16];
        std::snprintf(text, sizeof text, "0x%08X", Bits(value));
        return text;
    }
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The shortest text that reads back as this float, as a double, so the JSON stays readable.
    char text[32];
    // to_chars does not terminate its text, so one byte is held back for the zero that strtod
    // needs.
    const auto written = std::to_chars(text, text + sizeof text - 1, value);
    *written.ptr = '\0';
    // Widening the float 0.1 directly gives about 0.10000000149; going through its shortest text
    // "0.1" gives the double 0.1, which prints as short as it should.
    const double shortest = std::strtod(text, nullptr);
    float back = 0;
    // The short form is used only if it narrows back to the same bits. strtod follows the C locale
    // and may stop at the point where a comma is expected; the comparison then fails and the exact
    // widened value is written.
    return Narrow(shortest, back) && Bits(back) == Bits(value) ? shortest : static_cast<double>(value);
}

bool FloatFromJson(const Json& json, float& value) {
    if (json.is_number()) return Narrow(json.get<double>(), value);
    if (!json.is_string()) return false;
    const std::string text = json.get<std::string>();
    if (text == "NaN") {
        value = std::numeric_limits<float>::quiet_NaN();
    } else if (text == "Infinity" || text == "-Infinity") {
        value = text[0] == '-' ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    } else if (text.size() == 10 && text.starts_with("0x")) {
        // Takes exactly eight hex digits, and the check of the end pointer refuses trailing
        // characters that are not digits. Every bit pattern is accepted, not only NaNs:
        // "0x3F800000" reads as 1.0.
        std::uint32_t bits = 0;
        const auto parsed = std::from_chars(text.data() + 2, text.data() + text.size(), bits, 16);
        if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) return false;
        std::memcpy(&value, &bits, sizeof value);
    } else {
        return false;
    }
    return true;
}

// Stops at the first entity or component that could not be read, so the JSON is either complete or
// not returned. For a repeated identifier or key, the assignment by name lets the later one win.
SaveResult<Json> FromGraph(const SaveGraph& graph) {
    Json json = Json::object();
    for (const SavedEntity& entity : graph.entities) {
        if (!entity.isDictionary) return Error{"entity " + entity.identifier + ": " + entity.error};
        Json components = Json::object();
        for (const SavedComponent& component : entity.components) {
            if (!component.state) {
                return Error{"entity " + entity.identifier + ", component " + component.key + ": " + component.error};
            }
            components[component.key] = StateToJson(*component.state);
        }
        json[entity.identifier] = std::move(components);
    }
    return json;
}

SaveResult<SaveGraph> ToGraph(const Json& json) {
    if (!json.is_object()) return Error{"the save must be an object keyed by entity identifier"};
    SaveGraph graph;
    for (const auto& [identifier, components] : json.items()) {
        if (!components.is_object()) return Error{"entity " + identifier + ": expected an object keyed by component"};
        // The reference is used only until the next round of the outer loop, which may move the
        // entities when it adds another.
        SavedEntity& entity = graph.Set(identifier);
        for (const auto& [key, value] : components.items()) {
            SaveState state;
            std::string error = StateFromJson(value, state);
            // No separator is added after the key, because the error text brings its own colon or
            // path.
            if (!error.empty()) return Error{"entity " + identifier + ", component " + key + error};
            entity.Set(key, std::move(state));
        }
    }
    return graph;
}

}  // namespace SaveJson
