/*
 * Turns touches into down, up, click and drag calls on UI components. Began hit-tests the draw
 * list and records in a Press, keyed by finger, which objects will receive the later events; Moved
 * and Ended look that record up and ignore fingers without one. Objects and components are held
 * through handles and looked up again before each use, because a handler may destroy them. The
 * selected text field is kept separately and receives the submitted keys.
 */
#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_draw_list.h"

namespace Engine {

namespace {

// The nearest object from `start` up through its parents with a running handler of type H.
template <class H>
Object* FindHandlerObject(Object* start) {
    // Climbing the parents lets a hit on a label reach the button around it. Components that are
    // inactive or disabled are passed over, so an ancestor may take the event instead.
    for (Object* object = start; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->Is<H>() && component->IsActiveAndEnabled()) return object;
        }
    }
    return nullptr;
}

// Calls `send` on every running handler of type H on `object`; handlers may destroy anything.
template <class H, class Send>
void Execute(const Handle<Object>& target, Send&& send) {
    Object* object = target.Get();
    if (!object) return;
    // The handlers are collected before the first call, since a call may change the object's
    // component list. Each is checked again just before its turn, so one destroyed or disabled by
    // an earlier handler is skipped.
    std::vector<Handle<Component>> handlers;
    for (const auto& component : object->Components()) {
        if (component->Is<H>()) handlers.emplace_back(component.get());
    }
    for (const Handle<Component>& handle : handlers) {
        Component* component = handle.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        send(*component->As<H>());
    }
}

// The elements of `items` under `screenPoint`, front-most first.
std::vector<RaycastResult> HitsAt(const std::vector<UiDrawItem>& items, Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    // Later items are drawn on top, so walking backwards puts the front-most hit first.
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        const UiDrawItem& item = items[static_cast<std::size_t>(i)];
        if (!item.graphic->raycastTarget || !item.blocksRaycasts) continue;
        if (!item.screenRect.Contains(screenPoint)) continue;
        if (item.clipped && !item.clip.Contains(screenPoint)) continue;
        Object& object = item.graphic->GetObject();
        hits.push_back({&object, item.graphic, object.Layer(), i});
    }
    return hits;
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    const Camera* camera = Camera::Main(GetScene());
    if (!camera) return {};
    return HitsAt(BuildUiDrawList(GetScene(), *camera), screenPoint);
}

void EventSystem::Update() {
    if (const Input* input = GetScene().GetServices().input) Process(*input);
}

void EventSystem::Process(const Input& input) {
    for (const Touch& touch : input.Touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                Began(touch.fingerId, touch.position);
                break;
            case TouchPhase::Moved:
                Moved(touch.fingerId, touch.position, touch.deltaPosition);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                Ended(touch.fingerId, touch.position, touch.phase == TouchPhase::Canceled);
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
}

void EventSystem::Began(int pointerId, Vector2 position) {
    const Camera* camera = Camera::Main(GetScene());
    const std::vector<UiDrawItem> items = camera ? BuildUiDrawList(GetScene(), *camera) : std::vector<UiDrawItem>{};
    const std::vector<RaycastResult> hits = HitsAt(items, position);
    Object* hit = hits.empty() ? nullptr : hits.front().object;
    Press press;
    press.pressPosition = position;
    Object* down = FindHandlerObject<IPointerDownHandler>(hit);
    Object* click = FindHandlerObject<IPointerClickHandler>(hit);
    // Without a down handler the click object stands in, so it can still get the up event.
    press.pressed = down ? down : click;
    press.clickable = click;
    press.draggable = FindHandlerObject<IDragHandler>(hit);
    // At 1.5 pixels per unit this is about 0.667, the factor that turns a drag in pixels into
    // canvas units.
    if (!hits.empty()) press.unitsPerPixel = 1.0f / items[static_cast<std::size_t>(hits.front().drawIndex)].pixelsPerUnit;
    InputField* field = click ? click->GetComponent<InputField>() : nullptr;
    // Deselection happens on the press, not on the click, so an edit ends even if the press
    // becomes a drag.
    if (selected.Get() != field) Select(nullptr);
    presses[pointerId] = press;

    const PointerEventData event{pointerId, position, {}, position, press.unitsPerPixel, this};
    Execute<IPointerDownHandler>(press.pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

void EventSystem::Moved(int pointerId, Vector2 position, Vector2 delta) {
    const auto it = presses.find(pointerId);
    if (it == presses.end()) return;
    Press& press = it->second;
    const PointerEventData event{pointerId, position, delta, press.pressPosition, press.unitsPerPixel, this};
    if (!press.dragging) {
        // The distance is measured from the press position, so two moves of 6 pixels in one
        // direction pass a threshold of 10 together. Once set, dragging stays on even if the
        // finger returns, and it rules out a click even when nothing is draggable.
        if (Vector2::Distance(position, press.pressPosition) < dragThreshold) return;
        press.dragging = true;
        Execute<IDragHandler>(press.draggable, [&](IDragHandler& h) { h.OnBeginDrag(event); });
    }
    Execute<IDragHandler>(press.draggable, [&](IDragHandler& h) { h.OnDrag(event); });
}

void EventSystem::Ended(int pointerId, Vector2 position, bool canceled) {
    const auto it = presses.find(pointerId);
    if (it == presses.end()) return;
    // Copied and erased before any handler runs, so the press is already over for code that the
    // handlers call, and changes to the map cannot affect it.
    const Press press = it->second;
    presses.erase(it);
    const PointerEventData event{pointerId, position, {}, press.pressPosition, press.unitsPerPixel, this};
    // The up is sent for cancelled touches and after drags too, so a pressed element is released
    // in each case.
    Execute<IPointerUpHandler>(press.pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    if (press.dragging) {
        Execute<IDragHandler>(press.draggable, [&](IDragHandler& h) { h.OnEndDrag(event); });
        return;
    }
    if (canceled || !press.clickable) return;
    // Tested afresh, because the UI may have changed since the press. The handler objects are
    // compared, not the graphics, so pressing a button's label and lifting over its background
    // still clicks.
    const std::vector<RaycastResult> hits = RaycastAll(position);
    Object* now = FindHandlerObject<IPointerClickHandler>(hits.empty() ? nullptr : hits.front().object);
    if (now && now == press.clickable.Get()) {
        if (Button* button = now->GetComponent<Button>(); button && button->IsInteractable()) OnButtonClick.Invoke(*button);
        Execute<IPointerClickHandler>(press.clickable, [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
    }
}

void EventSystem::Select(InputField* field) {
    InputField* previous = selected.Get();
    if (previous == field) return;
    // Stored before OnDeselect runs, so the callback sees the new selection, and a nested call to
    // Select with the same field returns at once.
    selected = field;
    if (previous) previous->OnDeselect();
}

void EventSystem::SubmitText(const std::string& text) {
    if (InputField* field = selected.Get()) field->Append(text);
}

void EventSystem::SubmitBackspace() {
    if (InputField* field = selected.Get()) field->Backspace();
}

void EventSystem::SubmitEnter() {
    Select(nullptr);  // ends the edit
}

}  // namespace Engine
