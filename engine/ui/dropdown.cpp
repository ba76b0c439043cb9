/*
 * Keeps a chosen index into the options and builds a temporary list of buttons to change it. A
 * click toggles the list; each row's button calls back into SetValue and then Hide, so choosing
 * the current option closes the list without an event. The handle to the list panel doubles as the
 * expanded state.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>
#include <functional>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Engine {

void Dropdown::SetValue(int index) {
    const int last = static_cast<int>(options.size()) - 1;
    // With no options the index becomes 0, which RefreshCaption then rejects, leaving the caption
    // as it was.
    const int clamped = last < 0 ? 0 : std::clamp(index, 0, last);
    if (clamped == value) return;
    value = clamped;
    RefreshCaption();
    onValueChanged.Invoke(value);
}

void Dropdown::RefreshCaption() {
    if (captionText && value >= 0 && value < static_cast<int>(options.size())) {
        captionText->text = options[static_cast<std::size_t>(value)];
    }
}

void Dropdown::Show() {
    if (IsExpanded() || options.empty()) return;
    Scene& scene = GetScene();
    const RectTransform* own = GetComponent<RectTransform>();
    const float width = own ? own->sizeDelta.x : 200.0f;
    Object& panel = scene.CreateObject("Dropdown List", &GetObject());
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.Place({0.5f, 0.0f}, {0.0f, 0.0f}, {width, itemHeight * static_cast<float>(options.size())}, {0.5f, 1.0f});
    panel.AddComponent<Image>("", Color::Hex(0x303840));
    for (std::size_t i = 0; i < options.size(); ++i) {
        Object& item = scene.CreateObject(options[i], &panel);
        auto& rect = item.AddComponent<RectTransform>();
        // With an itemHeight of 40 the row centres lie at -20, -60, -100 and so on; each row is 4
        // units smaller than its slot, which leaves gaps between them.
        rect.Place({0.5f, 1.0f}, {0.0f, -itemHeight * (static_cast<float>(i) + 0.5f)}, {width - 4.0f, itemHeight - 4.0f});
        item.AddComponent<Image>("", static_cast<int>(i) == value ? Color::Hex(0x5a7090) : Color::Hex(0x46505a));
        Object& label = scene.CreateObject("Label", &item);
        label.AddComponent<RectTransform>().Stretch(4.0f);
        label.AddComponent<Text>(options[i], itemHeight * 0.5f);
        auto& button = item.AddComponent<Button>();
        const int index = static_cast<int>(i);
        // The listener holds a handle rather than a plain pointer, so a click after the dropdown
        // is gone does nothing.
        button.onClick.AddSceneListener([self = Handle<Dropdown>(this), index] {
            if (Dropdown* dropdown = self.Get()) {
                dropdown->SetValue(index);
                dropdown->Hide();
            }
        });
    }
    list = &panel;
}

void Dropdown::Hide() {
    if (Object* panel = list.Get()) GetScene().Destroy(*panel);
    list.Reset();
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

}  // namespace Engine
