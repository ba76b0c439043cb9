#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"

// One cell of the population panel: a role's icon and count, and a mark when the role is full. An
// empty role's cell leaves the panel's layout, so the other cells close up.
class UnitGroupPresentor : public Engine::Component {
public:
    // Scene values.
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Text> count;
    Engine::Handle<Engine::Object> maxTitle;
    Engine::Handle<Engine::LayoutElement> element;

    // `max` -1 means the role is never full.
    void UpdatePresentor(std::int32_t value, std::int32_t max);
};
