#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine {

class Object;
class Text;

// A choice among named options. Clicking it opens a list of the options below it (child objects it
// makes and removes itself); clicking an option chooses it and closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    std::vector<std::string> options;
    // Shows the chosen option's name.
    Text* captionText = nullptr;
    // Height of one option row in the list, canvas units.
    float itemHeight = 40.0f;

    UiEvent<int> onValueChanged;

    int Value() const { return value; }
    // Clamped to the options; raises onValueChanged when it changes.
    void SetValue(int index);
    bool IsExpanded() const { return static_cast<bool>(list); }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEventData& event) override;
    void OnEnable() override { RefreshCaption(); }
    void OnDisable() override { Hide(); }

private:
    void RefreshCaption();

    int value = 0;
    Handle<Object> list;
};

}  // namespace Engine
