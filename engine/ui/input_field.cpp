/*
 * Edits a string by whole UTF-8 characters and keeps the shown text in step with it. Append and
 * Backspace build a changed copy and hand it to SetValue, which stores it, refreshes the display
 * and only then tells listeners. A click starts the focus; OnDeselect ends it and reports the text
 * as it then stands.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace Engine {

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts as
// 1.
int CodePoints(const std::string& text) {
    int count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

}  // namespace

void InputField::SetValue(std::string text) {
    // Unchanged text stops here, so listeners hear only real changes.
    if (text == value) return;
    value = std::move(text);
    Refresh();
    onValueChanged.Invoke(value);
}

void InputField::Append(const std::string& utf8) {
    if (!IsInteractable()) return;
    std::string next = value;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the sequence length (0xC3 gives 2), so the limit is tested between
        // characters.
        if (lead >= 0xF0) length = 4; else if (lead >= 0xE0) length = 3; else if (lead >= 0xC0) length = 2;
        if (characterLimit > 0 && CodePoints(next) >= characterLimit) break;
        next += utf8.substr(i, length);
        i += length;
    }
    SetValue(std::move(next));
}

void InputField::Backspace() {
    if (!IsInteractable() || value.empty()) return;
    std::string next = value;
    while (!next.empty() && (static_cast<unsigned char>(next.back()) & 0xC0) == 0x80) next.pop_back();
    if (!next.empty()) next.pop_back();
    SetValue(std::move(next));
}

void InputField::OnDeselect() {
    if (!focused) return;
    focused = false;
    onEndEdit.Invoke(value);
}

void InputField::OnPointerClick(const PointerEventData& event) {
    if (!IsInteractable() || !event.eventSystem) return;
    focused = true;
    event.eventSystem->Select(this);
}

void InputField::Refresh() {
    if (textComponent) textComponent->text = value;
    if (placeholder) placeholder->SetEnabled(value.empty());
}

}  // namespace Engine
