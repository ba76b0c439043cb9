#pragma once
// Placeholder until the object model lands.
#include <string>
namespace Engine {
class Object {
public:
    const std::string& Name() const { return name; }
private:
    std::string name;
};
}  // namespace Engine
