#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/signal/event.h"
#include "engine/ui/pointer_event.h"

namespace Engine {

class Button;
class Camera;
class Graphic;
class Input;
class InputField;
class Object;

// One UI element under a screen point.
struct RaycastResult {
    Object* object = nullptr;
    Graphic* graphic = nullptr;
    // The named layer of the element's object ("UI" for the game's panels).
    std::string layer;
    // Position in the frame's UI drawing order (higher draws later, on top).
    int drawIndex = 0;
};

// Turns the frame's pointer input into UI events, once per frame in its Update: down on the element
// under a finger, up to the element that got the down, click when the finger lifts over that same
// element without having dragged, and drags. One per scene.
class EventSystem : public Component {
public:
    // Raised when a pointer click reaches an interactable button, before the button acts: one
    // place to hear every button (the click sound) without touching each of them.
    Event<Button&> OnButtonClick;

    // Every element under `screenPoint` that pointer input can hit, the front-most first (the
    // reverse of drawing order). Uses the main camera; empty without one.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    bool IsPointerOverUi(Vector2 screenPoint) const { return !RaycastAll(screenPoint).empty(); }

    // Handles one frame of input. Update calls it with the scene's input; tests may call it directly.
    void Process(const Input& input);

    // The field that receives typed text, if any. Clicking elsewhere deselects it.
    InputField* SelectedField() const { return selected.Get(); }
    void Select(InputField* field);
    // Text typed on the keyboard (UTF-8) and the editing keys, for the selected field.
    void SubmitText(const std::string& text);
    void SubmitBackspace();
    void SubmitEnter();

    // Movement beyond which a press becomes a drag and will not click, in pixels.
    float dragThreshold = 10.0f;

    void Update() override;

private:
    struct Press {
        Handle<Object> pressed;  // got the down (and will get the up)
        Handle<Object> clickable;
        Handle<Object> draggable;
        Vector2 pressPosition;
        bool dragging = false;
        float unitsPerPixel = 1.0f;
    };

    void Began(int pointerId, Vector2 position);
    void Moved(int pointerId, Vector2 position, Vector2 delta);
    void Ended(int pointerId, Vector2 position, bool canceled);

    std::map<int, Press> presses;
    Handle<InputField> selected;
};

}  // namespace Engine
