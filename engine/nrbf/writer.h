#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/nrbf/result.h"
#include "engine/nrbf/value.h"

namespace Engine::Nrbf {

// Serializes an object graph to the bytes that the platform's binary formatter writes for the
// same objects: the same records, in the same breadth-first order, with the same object ids.
// Classes and enumerations belong to one library whose display name is given here; the containers
// and boxed primitives belong to the platform's core library.
//
// Identity follows the model: every class, list and dictionary node is its own object; equal
// strings are one string object (as interned literals are), and every dictionary shares the one
// default string comparer.
class Writer {
public:
    explicit Writer(std::string libraryName);

    // Fails only for a graph the platform could not have produced (a root that is not an object, a
    // member whose declaration does not fit its value, a dictionary with entries but no buckets,
    // duplicate keys, a date-time outside the calendar).
    Result<std::vector<std::uint8_t>> Write(const Value& root) const;

private:
    std::string libraryName;
};

}  // namespace Engine::Nrbf
