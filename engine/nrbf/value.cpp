/*
 * Implements the graph nodes that the writer reads: access to boxed values, comparison, and the
 * building of classes, lists and dictionaries. Lists and dictionaries also carry the version and
 * capacity counters that the platform's own collections would have, and these are kept in step as
 * items go in. Lookups are linear and return pointers into the vectors, so adding an element can
 * invalidate them.
 */
#include "engine/nrbf/value.h"

#include <cstring>

#include "engine/nrbf/dotnet_growth.h"

namespace Engine::Nrbf {

std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Boolean: return "Boolean";
        case Kind::Int32: return "Int32";
        case Kind::Single: return "Single";
        case Kind::DateTime: return "DateTime";
        case Kind::String: return "String";
        case Kind::Enum: return "enumeration";
        case Kind::Class: return "class";
        case Kind::List: return "list";
        case Kind::Dictionary: return "dictionary";
    }
    // Reached for a number that is not one of the enumerators.
    return "?";
}

// Defined here because Class, List and Dictionary are still incomplete where Value is declared.
Value::Value(Class v) : data(Box<Class>(std::move(v))) {}
Value::Value(List v) : data(Box<List>(std::move(v))) {}
Value::Value(Dictionary v) : data(Box<Dictionary>(std::move(v))) {}

const Class* Value::AsClass() const {
    const auto* box = std::get_if<Box<Class>>(&data);
    // The first dereference reaches the box and the second the object in it, so the caller gets a
    // pointer into this value and not a copy.
    return box ? &**box : nullptr;
}
const List* Value::AsList() const {
    const auto* box = std::get_if<Box<List>>(&data);
    return box ? &**box : nullptr;
}
const Dictionary* Value::AsDictionary() const {
    const auto* box = std::get_if<Box<Dictionary>>(&data);
    return box ? &**box : nullptr;
}
Class* Value::AsClass() {
    auto* box = std::get_if<Box<Class>>(&data);
    return box ? &**box : nullptr;
}
List* Value::AsList() {
    auto* box = std::get_if<Box<List>>(&data);
    return box ? &**box : nullptr;
}
Dictionary* Value::AsDictionary() {
    auto* box = std::get_if<Box<Dictionary>>(&data);
    return box ? &**box : nullptr;
}

bool operator==(const Value& a, const Value& b) {
    // Floats compare by bits so that a NaN survives a round-trip comparison.
    if (const float* fa = a.AsSingle()) {
        const float* fb = b.AsSingle();
        // By bits, 0.0f and -0.0f differ, although the ordinary comparison calls them equal.
        return fb && std::memcmp(fa, fb, sizeof(float)) == 0;
    }
    return a.data == b.data;
}

// Appends without looking for a duplicate name; Find would return the earlier member. Returning
// the class lets calls be chained.
Class& Class::Add(std::string name, Value value, Declared declared) {
    members.push_back({std::move(name), std::move(value), std::move(declared)});
    return *this;
}

const Value* Class::Find(std::string_view name) const {
    for (const Member& member : members) {
        if (member.name == name) return &member.value;
    }
    return nullptr;
}

List List::Filled(std::string elementType, std::vector<Value> items) {
    // Counted before the items are moved away. The count is also the version, as one Add raises it
    // by one: 5 items give version 5 and capacity 8.
    const auto count = static_cast<std::int32_t>(items.size());
    return List{std::move(elementType), std::move(items), count, ListCapacityAfterAdds(count)};
}

void Dictionary::Set(std::string key, Value value) {
    // Replacing a value counts as a change as well, so the version can exceed the number of
    // entries.
    ++version;
    for (Entry& entry : entries) {
        if (entry.key == key) {
            entry.value = std::move(value);
            return;
        }
    }
    // Only a new key gets this far, so a replacement leaves `hashSize` alone. The size then steps
    // up until it covers all entries, and a larger one set beforehand is kept.
    entries.push_back({std::move(key), std::move(value)});
    while (hashSize < static_cast<std::int32_t>(entries.size())) hashSize = NextDictionaryHashSize(hashSize);
}

const Value* Dictionary::Find(std::string_view key) const {
    for (const Entry& entry : entries) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

}  // namespace Engine::Nrbf
