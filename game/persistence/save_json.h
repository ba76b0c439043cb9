#pragma once

#include <nlohmann/json.hpp>

#include "game/persistence/save_graph.h"

// The save inspector's JSON form of a save graph: an object keyed by entity identifier, each an
// object keyed by component key. A record is an object with "$class" and then its fields by name;
// an enumeration is its member name (its number when it has none); a unit list is an array; the
// boxed values are {"$type": "Int32"|"Single", "value": ...} and
// {"$type": "DateTime", "ticks": ..., "kind": "Local"}. Floats print so that they read back to the
// same bits; a float that is not finite is the string "NaN", "Infinity", "-Infinity", or its bits
// ("0x7FC00001") for any other NaN.
namespace SaveJson {

using Json = nlohmann::ordered_json;

// Fails when an entity or component of the graph could not be read from its file.
SaveResult<Json> FromGraph(const SaveGraph& graph);

// Fails, naming the entity, component and field, for anything that is not exactly this form.
SaveResult<SaveGraph> ToGraph(const Json& json);

Json FloatToJson(float value);
bool FloatFromJson(const Json& json, float& value);

}  // namespace SaveJson
