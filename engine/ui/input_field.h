#pragma once

#include <string>

#include "engine/ui/pointer_event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine {

class Text;

// A one-line text entry. Clicking it selects it in the event system, which then hands it typed
// text; deselecting (a click elsewhere, Enter) ends the edit. It shows its text in `textComponent`,
// or `placeholder` while empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    // Largest length in characters (code points); 0 for no limit.
    int characterLimit = 0;

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& Value() const { return value; }
    void SetValue(std::string text);
    bool IsFocused() const { return focused; }

    void Append(const std::string& utf8);
    // Removes the last character (a whole UTF-8 sequence).
    void Backspace();
    // Called by the event system when the field loses the selection.
    void OnDeselect();

    void OnPointerClick(const PointerEventData& event) override;
    void OnEnable() override { Refresh(); }

private:
    void Refresh();

    std::string value;
    bool focused = false;
};

}  // namespace Engine
