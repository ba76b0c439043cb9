#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"

// A row of screen elements that is as wide as its shown children, so a row of price icons
// shrinks when an icon is hidden.
class WidthAligner : public Engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    Engine::Handle<Engine::RectTransform> selfRect;
    // Direct children in child order, taken once before the first frame.
    std::vector<Engine::Handle<Engine::RectTransform>> childs;
};
