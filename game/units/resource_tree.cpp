/*
 * Aims the pointer at the entrance object, or at the tree itself without one.
 */
#include "game/units/resource_tree.h"

Engine::Transform& ResourceTree::GetTransformForPointer() {
    if (Engine::Object* entrance = entrancePoint.Get()) return entrance->GetTransform();
    return GetTransform();
}
