/*
 * Decides whether a control may be used now, checking the control itself first, then the enabled
 * canvas groups from its own object up to the root.
 */
#include "engine/ui/selectable.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    for (const Object* object = &GetObject(); object; object = object->Parent()) {
        for (const CanvasGroup* group : object->GetComponents<CanvasGroup>()) {
            if (group->Enabled() && !group->interactable) return false;
        }
    }
    return true;
}

}  // namespace Engine
