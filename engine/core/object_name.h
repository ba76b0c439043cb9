#pragma once

#include <string_view>

namespace Engine {

class Object;

// The name of an object, without pulling the object's header into low-level code such as the log.
std::string_view ObjectName(const Object& object);

}  // namespace Engine
