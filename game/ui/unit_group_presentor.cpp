/*
 * Redraws one cell from a count and its limit, touching a scene element just when its handle
 * resolves.
 */
#include "game/ui/unit_group_presentor.h"

#include <string>

void UnitGroupPresentor::UpdatePresentor(std::int32_t value, std::int32_t max) {
    Engine::Object* iconObject = icon ? &icon->GetObject() : nullptr;
    if (value <= 0) {
        if (iconObject) iconObject->SetActive(false);
        if (Engine::LayoutElement* entry = element.Get()) entry->ignoreLayout = true;
        return;
    }
    if (Engine::LayoutElement* entry = element.Get()) entry->ignoreLayout = false;
    if (iconObject) iconObject->SetActive(true);
    if (Engine::Text* text = count.Get()) text->text = std::to_string(value);
    // A `max` of -1 never matches, because a value below 1 has already returned above.
    if (Engine::Object* mark = maxTitle.Get()) mark->SetActive(value == max);
}
