#pragma once

#include "engine/core/component.h"

namespace Engine {

// Lets an element of a layout group be left out of the layout while it stays active.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
};

}  // namespace Engine
