#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/nrbf/box.h"

namespace Engine::Nrbf {

// The kind bits that .NET keeps in the top two bits of a date-time's 64-bit value.
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguousDst = 3 };

struct DateTime {
    // 100-nanosecond intervals since 0001-01-01; at most MaxTicks.
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static constexpr std::int64_t MaxTicks = 3155378975999999999LL;

    std::uint64_t DateData() const {
        return static_cast<std::uint64_t>(ticks) | (static_cast<std::uint64_t>(kind) << 62);
    }
    static DateTime FromDateData(std::uint64_t data) {
        return {static_cast<std::int64_t>(data & 0x3FFFFFFFFFFFFFFFULL), static_cast<DateTimeKind>(data >> 62)};
    }
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// A value of an enumeration type with a 32-bit underlying type.
struct Enum {
    std::string typeName;
    std::int32_t value = 0;
    friend bool operator==(const Enum&, const Enum&) = default;
};

struct Null {
    friend bool operator==(const Null&, const Null&) = default;
};

struct Class;
struct List;
struct Dictionary;

enum class Kind { Null, Boolean, Int32, Single, DateTime, String, Enum, Class, List, Dictionary };

std::string_view KindName(Kind kind);

// One node of an object graph. Strings are never null: a null string is Null.
class Value {
public:
    Value() = default;
    Value(Null) {}
    Value(bool v) : data(v) {}
    Value(std::int32_t v) : data(v) {}
    Value(float v) : data(v) {}
    Value(double) = delete;  // a float member must be written as float, never widened by accident
    Value(DateTime v) : data(v) {}
    Value(std::string v) : data(std::move(v)) {}
    Value(const char* v) : data(std::string(v)) {}
    Value(Enum v) : data(std::move(v)) {}
    Value(Class v);
    Value(List v);
    Value(Dictionary v);

    Kind GetKind() const { return static_cast<Kind>(data.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }

    // Each returns the held value, or nullptr when the value is of another kind.
    const bool* AsBoolean() const { return std::get_if<bool>(&data); }
    const std::int32_t* AsInt32() const { return std::get_if<std::int32_t>(&data); }
    const float* AsSingle() const { return std::get_if<float>(&data); }
    const DateTime* AsDateTime() const { return std::get_if<DateTime>(&data); }
    const std::string* AsString() const { return std::get_if<std::string>(&data); }
    const Enum* AsEnum() const { return std::get_if<Enum>(&data); }
    const Class* AsClass() const;
    const List* AsList() const;
    const Dictionary* AsDictionary() const;
    Class* AsClass();
    List* AsList();
    Dictionary* AsDictionary();

    friend bool operator==(const Value&, const Value&);

private:
    std::variant<Null, bool, std::int32_t, float, DateTime, std::string, Enum, Box<Class>, Box<List>, Box<Dictionary>>
        data;
};

// How a class declares a member, which decides how the member is written. A member whose value is
// not null gets its declaration from the value unless one is given.
struct Declared {
    enum class Form {
        FromValue,  // take it from the value (Object for a null)
        Object,     // declared as object: primitives are written with their type
        String,
        Class,      // a class or enumeration of the caller's library, named by `typeName`
    };
    Form form = Form::FromValue;
    std::string typeName;

    static Declared Object() { return {Form::Object, {}}; }
    static Declared String() { return {Form::String, {}}; }
    static Declared ClassNamed(std::string name) { return {Form::Class, std::move(name)}; }
    friend bool operator==(const Declared&, const Declared&) = default;
};

struct Member {
    std::string name;
    Value value;
    Declared declared;
    friend bool operator==(const Member&, const Member&) = default;
};

// An instance of a serializable class of the caller's library, members in declaration order.
struct Class {
    std::string typeName;
    std::vector<Member> members;

    Class& Add(std::string name, Value value, Declared declared = {});
    const Value* Find(std::string_view name) const;
    friend bool operator==(const Class&, const Class&) = default;
};

// The platform's generic list of a class of the caller's library. The backing array holds
// `capacity` slots, of which the first items.size() are the items.
struct List {
    std::string elementType;
    std::vector<Value> items;
    std::int32_t version = 0;
    std::int32_t capacity = 0;

    // A list filled the way the platform's Add fills one: capacity grows 0, 4, 8, 16, ...
    static List Filled(std::string elementType, std::vector<Value> items);
    friend bool operator==(const List&, const List&) = default;
};

// The platform's generic hash dictionary from string to object, entries in enumeration order.
// `hashSize` 0 means the dictionary never held an entry, which is written without its pairs.
struct Dictionary {
    struct Entry {
        std::string key;
        Value value;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    std::vector<Entry> entries;
    std::int32_t version = 0;
    std::int32_t hashSize = 0;

    // Adds or replaces, and grows `version` and `hashSize` as the platform's indexer does.
    void Set(std::string key, Value value);
    const Value* Find(std::string_view key) const;
    friend bool operator==(const Dictionary&, const Dictionary&) = default;
};

}  // namespace Engine::Nrbf
