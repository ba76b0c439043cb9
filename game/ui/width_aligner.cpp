/*
 * Sums the widths of the children listed in Start and writes the total to its own rectangle every
 * frame; children added after Start aren't counted.
 */
#include "game/ui/width_aligner.h"

#include "engine/core/object.h"

void WidthAligner::Start() {
    selfRect = GetComponent<Engine::RectTransform>();
    childs.clear();
    for (const Engine::Object* child : GetObject().Children()) {
        childs.emplace_back(child->GetComponent<Engine::RectTransform>());
    }
}

void WidthAligner::Update() {
    Engine::RectTransform* self = selfRect.Get();
    if (!self) return;
    float width = 0.0f;
    for (const Engine::Handle<Engine::RectTransform>& handle : childs) {
        const Engine::RectTransform* child = handle.Get();
        // Children 40, 30 and 20 wide with the 30 one inactive give 60.
        if (child && child->GetObject().ActiveSelf()) width += child->sizeDelta.x;
    }
    self->sizeDelta.x = width;
}
