/*
 * Runs the interface system from pointer and text input through to its effects: which elements a
 * point hits, which handlers and listeners are called, and where things are drawn. UiScene
 * supplies a camera, a canvas and an event system. Input is queued on the shared Input object and
 * takes effect at the next Scene::Step, whereas typed text goes straight to the event system.
 * Layout and alpha are checked on the finished draw list, in screen pixels, and animation is
 * checked after steps of known length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_draw_list.h"

namespace {

using namespace Engine;

// A 1280x720 main camera, a screen canvas and an event system fed by `input`.
struct UiScene {
    // Must stay declared before the scene: members are built in this order and destroyed in
    // reverse, so the address stored in the services is valid for the scene's whole life.
    Input input;
    Scene scene{[this] {
        Services services;
        services.input = &input;
        return services;
    }()};
    Object* canvas = nullptr;
    EventSystem* events = nullptr;

    UiScene() {
        input.AttachTo(scene);
        scene.Load([this](Scene& s) {
            // Size 5 is half the view height, so 10 world units fill the 720 rows, 72 pixels each.
            s.CreateObject("Camera").AddComponent<Camera>(5.0f);
            canvas = &s.CreateObject("Canvas");
            canvas->AddComponent<Canvas>();
            events = &s.CreateObject("EventSystem").AddComponent<EventSystem>();
        });
    }
    // A plain image at `center` of `size` pixels under `parent` (the canvas by default).
    Object& Box(const std::string& name, Vector2 center, Vector2 size, Object* parent = nullptr) {
        Object& object = scene.CreateObject(name, parent ? parent : canvas);
        // The anchor is the parent's lower-left corner, so inside another box the centre counts
        // from that box's corner and not from the screen's.
        object.AddComponent<RectTransform>().Place({0, 0}, center, size);
        object.AddComponent<Image>();
        return object;
    }
    void Tap(Vector2 at) {
        input.PointerDown(0, at);
        // Press and release each get a frame of their own, so the pressed state exists for one
        // whole step before the release arrives.
        scene.Step(0.02f);
        input.PointerUp(0, at);
        scene.Step(0.02f);
    }
};

TEST(UiRaycast, ListsEveryHitFrontMostFirstWithLayers) {
    UiScene ui;
    Object& panel = ui.Box("Panel", {400, 300}, {400, 400});
    panel.SetLayer("UI");
    // The panel covers 200 to 600 across and 100 to 500 up, so this icon's centre lands on (400,
    // 300), the point tested below.
    ui.Box("Icon", {200, 200}, {100, 100}, &panel);  // positions are relative to the parent's corner
    Object& label = ui.scene.CreateObject("Label", &panel);
    label.AddComponent<RectTransform>().Place({0, 0}, {200, 200}, {100, 100});
    label.AddComponent<Text>("not a target");
    ui.Box("Overlay", {420, 300}, {100, 100}).SetLayer("Overlay");
    ui.Box("Far", {1000, 600}, {50, 50});
    // Lies right at the tested point and is created last, so only blocksRaycasts keeps it out of
    // the hits.
    Object& hiddenGroup = ui.Box("Hidden", {400, 300}, {50, 50});
    hiddenGroup.AddComponent<CanvasGroup>().blocksRaycasts = false;

    std::vector<std::string> names;
    std::vector<std::string> layers;
    for (const RaycastResult& hit : ui.events->RaycastAll({400, 300})) {
        names.push_back(hit.object->Name());
        layers.push_back(hit.layer);
    }
    // A child counts as in front of its parent, and a later sibling in front of an earlier one
    // with all its children.
    EXPECT_EQ(names, (std::vector<std::string>{"Overlay", "Icon", "Panel"}));
    // The icon reports "Default" although its panel is on "UI": a layer is not passed down to
    // children.
    EXPECT_EQ(layers, (std::vector<std::string>{"Overlay", "Default", "UI"}));
    EXPECT_TRUE(ui.events->RaycastAll({10, 10}).empty());
}

TEST(UiRaycast, LaterScreenCanvasesAndHigherSortingOrderAreInFront) {
    UiScene ui;
    Object& top = ui.scene.CreateObject("TopCanvas");
    top.AddComponent<Canvas>().sortingOrder = 5;
    ui.Box("OnTop", {100, 100}, {50, 50}, &top);
    // Created after "OnTop" but on the canvas with the lower sorting order, so creation order
    // among the boxes does not decide.
    ui.Box("Below", {100, 100}, {50, 50});
    const auto hits = ui.events->RaycastAll({100, 100});
    // ASSERT stops the test here, since the lines below would otherwise read past the end of a
    // shorter list.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->Name(), "OnTop");
    EXPECT_GT(hits[0].drawIndex, hits[1].drawIndex);
}

TEST(UiButton, SceneListenersRunBeforeCodeListenersOnClick) {
    UiScene ui;
    Object& object = ui.Box("Button", {200, 200}, {100, 60});
    auto& button = object.AddComponent<Button>();
    std::vector<std::string> calls;
    button.onClick.AddListener([&] { calls.push_back("code 1"); });
    button.onClick.AddSceneListener([&] { calls.push_back("scene 1"); });
    button.onClick.AddListener([&] { calls.push_back("code 2"); });
    button.onClick.AddSceneListener([&] { calls.push_back("scene 2"); });
    ui.Tap({210, 190});
    EXPECT_EQ(calls, (std::vector<std::string>{"scene 1", "scene 2", "code 1", "code 2"}));
    button.onClick.RemoveAllListeners();
    calls.clear();
    // Calls the button directly, without a pointer, and the remaining listeners still run.
    button.Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene 1", "scene 2"})) << "only the code's listeners go";
}

TEST(UiButton, ClicksOnlyWhenInteractableAndReleasedOverIt) {
    UiScene ui;
    Object& group = ui.scene.CreateObject("Group", ui.canvas);
    group.AddComponent<RectTransform>().Stretch();
    auto& canvasGroup = group.AddComponent<CanvasGroup>();
    Object& object = ui.Box("Button", {200, 200}, {100, 60}, &group);
    auto& button = object.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    // The group is switched off while the button's own flag stays on, then the other way round, so
    // each is shown to block a click by itself.
    canvasGroup.interactable = false;
    ui.Tap({200, 200});
    EXPECT_EQ(clicks, 0) << "a group that is not interactable switches its buttons off";
    canvasGroup.interactable = true;
    button.interactable = false;
    ui.Tap({200, 200});
    EXPECT_EQ(clicks, 0);
    button.interactable = true;

    ui.input.PointerDown(0, {200, 200});
    ui.scene.Step(0.02f);
    EXPECT_TRUE(button.IsPressed());
    // A release outside the button ends the press but does not count as a click.
    ui.input.PointerUp(0, {600, 600});  // released elsewhere
    ui.scene.Step(0.02f);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, 0);
    // Shows that the button works again, so the zeros above come from the blocked conditions and
    // not from a tap that misses.
    ui.Tap({200, 200});
    EXPECT_EQ(clicks, 1);
}

// Every pointer click on an interactable button is announced once, before the button acts; a click
// on a dropdown, a disabled button or nothing is not.
TEST(UiButton, EventSystemAnnouncesEachButtonClickBeforeTheButtonActs) {
    UiScene ui;
    auto& button = ui.Box("Button", {200, 200}, {100, 60}).AddComponent<Button>();
    ui.Box("List", {600, 200}, {100, 60}).AddComponent<Dropdown>();
    std::vector<std::string> calls;
    ui.events->OnButtonClick.Add([&](Button& clicked) { calls.push_back("heard " + clicked.GetObject().Name()); });
    button.onClick.AddListener([&] { calls.push_back("clicked"); });

    ui.Tap({200, 200});
    EXPECT_EQ(calls, (std::vector<std::string>{"heard Button", "clicked"}));
    calls.clear();
    ui.Tap({600, 200});
    // Nothing lies at this point, so the tap has no button to announce.
    ui.Tap({1000, 600});
    button.interactable = false;
    ui.Tap({200, 200});
    EXPECT_TRUE(calls.empty());
}

// Records pointer down and up with their pointer ids.
class PointerProbe : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const PointerEventData& e) override { log.push_back("down " + std::to_string(e.pointerId)); }
    void OnPointerUp(const PointerEventData& e) override { log.push_back("up " + std::to_string(e.pointerId)); }
    std::vector<std::string> log;
};

TEST(UiPointer, DownAndUpReachTheNearestHandlerWithTheirPointerIds) {
    UiScene ui;
    Object& left = ui.Box("Left", {100, 100}, {100, 100});
    auto& leftProbe = left.AddComponent<PointerProbe>();
    // Its centre is (100, 100) on screen, exactly where pointer 3 presses, so the child is the
    // front-most hit and the event really has to climb.
    ui.Box("Child", {50, 50}, {40, 40}, &left);  // no handler: the event goes up to its parent
    auto& rightProbe = ui.Box("Right", {500, 100}, {100, 100}).AddComponent<PointerProbe>();
    ui.input.PointerDown(3, {100, 100});
    ui.input.PointerDown(7, {500, 100});
    ui.scene.Step(0.02f);
    // Released far outside the right box, which ends at 550. The "up" still goes to the handler
    // that took the "down" of the same pointer.
    ui.input.PointerUp(7, {900, 100});
    ui.scene.Step(0.02f);
    ui.input.PointerUp(3, {100, 100});
    ui.scene.Step(0.02f);
    EXPECT_EQ(leftProbe.log, (std::vector<std::string>{"down 3", "up 3"}));
    EXPECT_EQ(rightProbe.log, (std::vector<std::string>{"down 7", "up 7"}));
}

TEST(UiCanvasGroup, AlphaIsClampedAndMultipliesDown) {
    UiScene ui;
    Object& outer = ui.scene.CreateObject("Outer", ui.canvas);
    outer.AddComponent<RectTransform>().Stretch();
    auto& outerGroup = outer.AddComponent<CanvasGroup>();
    Object& inner = ui.Box("Inner", {100, 100}, {10, 10}, &outer);
    auto& innerGroup = inner.AddComponent<CanvasGroup>();
    struct Case {
        float set;
        float stored;
    };
    for (const Case& c : std::vector<Case>{{-0.5f, 0.0f}, {0.25f, 0.25f}, {1.7f, 1.0f}}) {
        innerGroup.SetAlpha(c.set);
        EXPECT_FLOAT_EQ(innerGroup.Alpha(), c.stored) << c.set;
    }
    outerGroup.SetAlpha(0.5f);
    innerGroup.SetAlpha(0.5f);
    inner.GetComponent<Image>()->color.a = 0.8f;
    const auto items = BuildUiDrawList(ui.scene, *Camera::Main(ui.scene));
    // The outer group has no image, so it adds no item of its own and acts only through its alpha.
    ASSERT_EQ(items.size(), 1u);
    // Group alphas and the image's own alpha are multiplied: 0.5 x 0.5 x 0.8 = 0.2.
    EXPECT_FLOAT_EQ(items[0].alpha, 0.2f);
}

TEST(UiLayout, AnchorsPivotAndReferenceHeight) {
    UiScene ui;
    ui.canvas->GetComponent<Canvas>()->referenceHeight = 360.0f;  // two pixels per unit at 720
    Object& bar = ui.scene.CreateObject("Bar", ui.canvas);
    auto& rect = bar.AddComponent<RectTransform>();
    // Both anchors lie on the top edge and span the full width, so sizeDelta.x is added to the
    // parent's width while sizeDelta.y is the height itself.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.anchoredPosition = {0, -10};
    rect.sizeDelta = {-20, 40};
    bar.AddComponent<Image>();
    const auto items = BuildUiDrawList(ui.scene, *Camera::Main(ui.scene));
    ASSERT_EQ(items.size(), 1u);
    // The canvas is 640x360 units. The bar is 640 - 20 = 620 wide and starts at 10; its top is at
    // 350 and its bottom at 310. Doubled, this gives x 20, y 620, width 1240 and height 80.
    EXPECT_EQ(items[0].screenRect, (Rect{20, 720 - 20 - 80, 1280 - 40, 80}));
}

TEST(UiWorldCanvas, FollowsItsObjectThroughTheCamera) {
    UiScene ui;
    Object& label = ui.scene.CreateObject("WorldLabel");
    label.GetTransform().SetPosition({2, 1, 0});
    // At 0.01 world units per canvas unit, the 200x50 rectangle becomes 2 x 0.5 world units.
    label.AddComponent<Canvas>(CanvasMode::WorldSpace).worldUnitsPerUnit = 0.01f;
    label.AddComponent<RectTransform>().sizeDelta = {200, 50};
    label.AddComponent<Image>();
    const auto items = BuildUiDrawList(ui.scene, *Camera::Main(ui.scene));
    ASSERT_EQ(items.size(), 1u);
    // 72 pixels per world unit at size 5 on 720 rows: 2 x 0.5 world units, centred on (2, 1).
    EXPECT_NEAR(items[0].screenRect.x, 640 + 2 * 72 - 72, 1e-3f);
    // The centre is one world unit, 72 pixels, above the middle row 360, and half of the 36-pixel
    // height is 18.
    EXPECT_NEAR(items[0].screenRect.y, 360 + 72 - 18, 1e-3f);
    EXPECT_NEAR(items[0].screenRect.width, 144, 1e-3f);
}

TEST(UiAnimator, FaderPlaysStatesAndTriggersWaitUntilUsed) {
    UiScene ui;
    Object& fader = ui.Box("Fader", {640, 360}, {1280, 720});
    auto& group = fader.AddComponent<CanvasGroup>();
    auto& animator = fader.AddComponent<UiAnimator>();
    animator.AddState(UiAnimationState::Fade("Idle", 0.0f, 0.0f, 0.0f));
    animator.AddState(UiAnimationState::Fade("Fade IN", 0.5f, 0.0f, 1.0f));
    // The last argument names the state that follows by itself when the fade is over.
    animator.AddState(UiAnimationState::Fade("Fade OUT", 0.5f, 1.0f, 0.0f, "Idle"));
    UiAnimationState shown = UiAnimationState::Hold("Shown");
    shown.duration = 0.25f;
    shown.alphaTo = 1.0f;
    shown.scaleFrom = Vector2{0.5f, 0.5f};
    shown.scaleTo = Vector2{1.0f, 1.0f};
    animator.AddState(shown);
    // The arguments are the trigger, the state it leads to and the state it may be taken from.
    animator.AddTransition("Show", "Shown", "Idle");
    ui.scene.Step(0.1f);
    // Nothing was played yet; the animator has gone into the state that was added first.
    EXPECT_EQ(animator.CurrentState(), "Idle");
    animator.Play("Fade IN");
    for (int i = 0; i < 5; ++i) ui.scene.Step(0.05f);
    // Five steps of 0.05 s are 0.25 s, half of the 0.5 s fade.
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);
    // Six more steps make 0.55 s, past the end of the fade, and the alpha stays at its final
    // value.
    for (int i = 0; i < 6; ++i) ui.scene.Step(0.05f);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    animator.Play("Fade OUT");
    // Set while "Fade OUT" plays, which has no transition for it, so the trigger has to be kept
    // until "Idle" can use it.
    animator.SetTrigger("Show");
    for (int i = 0; i < 10; ++i) ui.scene.Step(0.05f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_TRUE(animator.IsTriggerSet("Show")) << "no transition from Fade OUT uses it";
    ui.scene.Step(0.05f);  // back in Idle: the pending trigger is taken
    EXPECT_EQ(animator.CurrentState(), "Shown");
    EXPECT_FALSE(animator.IsTriggerSet("Show"));
    // The step that entered "Shown" used up none of its time, so these three give 0.15 of 0.25 s,
    // a share of 0.6.
    for (int i = 0; i < 3; ++i) ui.scene.Step(0.05f);
    EXPECT_NEAR(fader.GetTransform().LocalScale().x, 0.5f + 0.5f * 0.6f, 1e-4f);
    EXPECT_NEAR(group.Alpha(), 0.6f, 1e-4f) << "the tween starts from the alpha on entry (0 in Idle)";
}

TEST(UiInputField, TakesTypedTextWhileSelected) {
    UiScene ui;
    Object& object = ui.Box("Field", {300, 300}, {200, 40});
    auto& field = object.AddComponent<InputField>();
    Object& textObject = ui.scene.CreateObject("Text", &object);
    textObject.AddComponent<RectTransform>().Stretch();
    field.textComponent = &textObject.AddComponent<Text>();
    field.characterLimit = 5;
    std::vector<std::string> ended;
    field.onEndEdit.AddListener([&](const std::string& v) { ended.push_back(v); });
    // No field is selected yet, so this text is dropped; the value checked later holds no trace of
    // it.
    ui.events->SubmitText("ignored");
    ui.Tap({300, 300});
    EXPECT_EQ(ui.events->SelectedField(), &field);
    ui.events->SubmitText("Вас");
    ui.events->SubmitText("thолм");
    // The limit counts characters and not bytes: three Cyrillic letters and "th" make five, though
    // they take eight bytes in UTF-8. Text that goes over is cut and not refused as a whole.
    EXPECT_EQ(field.Value(), "Васth");
    ui.events->SubmitBackspace();
    // The text component follows the value after each edit.
    EXPECT_EQ(field.textComponent->text, "Васt");
    ui.events->SubmitBackspace();
    ui.events->SubmitBackspace();
    // Backspace removes a whole character, so a two-byte letter is not left cut in half.
    EXPECT_EQ(field.Value(), "Ва");
    // A tap on empty space takes the selection away, and only then is onEndEdit called, once, with
    // the final value.
    ui.Tap({900, 600});
    EXPECT_EQ(ui.events->SelectedField(), nullptr);
    EXPECT_EQ(ended, (std::vector<std::string>{"Ва"}));
}

TEST(UiDropdown, ClickOpensTheListAndAnOptionChoosesIt) {
    UiScene ui;
    Object& object = ui.Box("Language", {300, 400}, {200, 40});
    auto& dropdown = object.AddComponent<Dropdown>();
    dropdown.options = {"English", "Русский"};
    dropdown.itemHeight = 40.0f;
    std::vector<int> chosen;
    dropdown.onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
    ui.Tap({300, 400});
    ASSERT_TRUE(dropdown.IsExpanded());
    // The control is 40 high around 400, so its lower edge is at 380. The rows reach from 380 to
    // 340 and from 340 to 300, which puts 320 in the middle of the second one.
    ui.Tap({300, 320});  // the second row: the list hangs below the control, 40 units a row
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(chosen, (std::vector<int>{1}));
    dropdown.SetValue(7);
    // The last valid index is 1, so this shows that 7 is not stored, but not whether it is ignored
    // or limited to the last option.
    EXPECT_EQ(dropdown.Value(), 1);
}

}  // namespace
