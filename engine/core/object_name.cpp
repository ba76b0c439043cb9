/*
 * Forwards to Object::Name(); the view owns no characters and depends on the storage behind it.
 */
#include "engine/core/object_name.h"

#include "engine/core/object.h"

namespace Engine {

std::string_view ObjectName(const Object& object) { return object.Name(); }

}  // namespace Engine
