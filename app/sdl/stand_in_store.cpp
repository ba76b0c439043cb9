/*
 * Simulates purchases with a dialog in the scene. Buy keeps the completion in `pending`; the
 * result arrives in `answered`, either at once from an outcome chosen beforehand or later from a
 * dialog button through Answer. Poll, hooked to the start of each frame, calls the completion once
 * both are there. The game's callback therefore never runs inside Buy or inside a button's click.
 */
#include "app/sdl/stand_in_store.h"

#include <utility>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace App {

namespace {

// Over every other screen canvas of the game, the stand-in video's included.
constexpr int dialogSortingOrder = 1001;
constexpr float referenceHeight = 720.0f;

Engine::Object& UiChild(Engine::Scene& scene, const std::string& name, Engine::Object& parent) {
    Engine::Object& object = scene.CreateObject(name, &parent);
    object.SetLayer("UI");
    return object;
}

void Label(Engine::Scene& scene, Engine::Object& parent, const std::string& name, const std::string& text, float size,
           Engine::Vector2 position, unsigned color) {
    Engine::Object& object = UiChild(scene, name, parent);
    object.AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, position, {900.0f, size * 1.6f});
    object.AddComponent<Engine::Text>(text, size).color = Engine::Color::Hex(color);
}

// Returns the button so that the caller can attach its own listener. The two callers pass -140 and
// 140 for x, which puts the buttons 280 apart; at a width of 240 that leaves a gap of 40.
Engine::Button& DialogButton(Engine::Scene& scene, Engine::Object& parent, const std::string& name,
                             const std::string& caption, float x, unsigned tint) {
    Engine::Object& button = UiChild(scene, name, parent);
    button.AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, {x, -130.0f}, {240.0f, 64.0f});
    button.AddComponent<Engine::Image>("ui/button", Engine::Color::Hex(tint, 0.95f));
    Engine::Object& label = UiChild(scene, name + " label", button);
    label.AddComponent<Engine::RectTransform>().Stretch();
    auto& text = label.AddComponent<Engine::Text>(caption, 28.0f);
    text.color = Engine::Color::Hex(0x2A2118);
    // The caption is stretched over the whole button, so it is kept from catching the taps meant
    // for the button.
    text.raycastTarget = false;
    return button.AddComponent<Engine::Button>();
}

}  // namespace

StandInStore::StandInStore(Engine::Scene& scene_, Engine::PurchaseOutcomes& outcomes_)
    : scene(scene_), outcomes(outcomes_) {
    frameHook = scene.AddFrameStartHook([this] { Poll(); });
}

StandInStore::~StandInStore() {
    // The hook and the dialog's two listeners all captured this store, so both the hook and an
    // open dialog are removed with it.
    scene.RemoveFrameStartHook(frameHook);
    if (Engine::Object* shown = dialog.Get()) scene.Destroy(*shown);
}

void StandInStore::Buy(const std::string& productId, const std::string& priceText,
                       std::function<void(Engine::PurchaseResult)> done) {
    // `pending` is the completion and also the sign that a purchase is running, so `done` must not
    // be empty. A purchase asked for meanwhile fails without disturbing the running one or its
    // dialog.
    if (pending) {
        // Reported at the next frame, like every completion.
        refused = std::move(done);
        return;
    }
    pending = std::move(done);
    // With a chosen outcome no dialog is built: the result waits in `answered` for the next Poll.
    if (const std::optional<Engine::PurchaseOutcome> chosen = outcomes.TakeChosen()) {
        answered = Engine::ResultOf(*chosen);
        return;
    }
    BuildDialog(productId, priceText);
}

void StandInStore::Poll() {
    // The member is emptied before the call, so a callback that calls Buy again can be stored
    // afresh. If the first purchase is still running, that new request fails one frame later.
    if (refused) std::exchange(refused, nullptr)(Engine::PurchaseResult::Failed);
    // While the dialog is open, `pending` is set but `answered` is empty, so the purchase simply
    // waits.
    if (!answered || !pending) return;
    const Engine::PurchaseResult result = *answered;
    // Cleared before the completion runs. If the completion starts a purchase whose outcome is
    // already chosen, Buy fills `answered` anew, and a later reset would wipe that result.
    answered.reset();
    // Taken out before calling: the completion may start the next purchase at once.
    std::exchange(pending, nullptr)(result);
}

// Leaves `pending` in place, so IsBuying stays true until Poll has taken the completion out at the
// start of a frame.
void StandInStore::Answer(Engine::PurchaseResult result) {
    if (Engine::Object* shown = dialog.Get()) scene.Destroy(*shown);
    dialog.Reset();
    answered = result;
}

void StandInStore::BuildDialog(const std::string& productId, const std::string& priceText) {
    Engine::Object& root = scene.CreateObject(panelName);
    root.SetLayer("UI");
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.sortingOrder = dialogSortingOrder;
    canvas.referenceHeight = referenceHeight;

    // The backdrop takes every tap, so nothing of the game underneath reacts while it shows.
    Engine::Object& backdrop = UiChild(scene, panelName + std::string(" backdrop"), root);
    backdrop.AddComponent<Engine::RectTransform>().Stretch();
    backdrop.AddComponent<Engine::Image>("", Engine::Color::Hex(0x10141C, 0.92f));
    Engine::Object& card = UiChild(scene, panelName + std::string(" card"), backdrop);
    card.AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {720.0f, 420.0f});
    card.AddComponent<Engine::Image>("ui/panel", Engine::Color::Hex(0x26303E));
    Label(scene, card, "Test store title", "TEST STORE", 48.0f, {0.0f, 150.0f}, 0xFF6B5A);
    Label(scene, card, "Test store notice", "No money is taken: this stands in for the device's store", 22.0f,
          {0.0f, 95.0f}, 0xF4EEDC);
    Label(scene, card, "Test store product", productId, 30.0f, {0.0f, 30.0f}, 0xF4EEDC);
    Label(scene, card, "Test store price", priceText, 40.0f, {0.0f, -30.0f}, 0xFFE08A);
    DialogButton(scene, card, confirmButtonName, "Confirm", -140.0f, 0xB8E0A0).onClick.AddSceneListener([this] {
        Answer(Engine::PurchaseResult::Purchased);
    });
    DialogButton(scene, card, cancelButtonName, "Cancel", 140.0f, 0xFFFFFF).onClick.AddSceneListener([this] {
        Answer(Engine::PurchaseResult::Cancelled);
    });
    // Kept so that Answer and the destructor can find the dialog and remove it.
    dialog = Engine::Handle<Engine::Object>(root);
}

}  // namespace App
