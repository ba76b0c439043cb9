/*
 * Builds the developer tools of the village scene: a tap spot that leads to an opening button,
 * three overlays over the game, and a full-screen root with the panel body and the delete
 * question. The widgets meet in one DevelopmentPanel component, which receives handles to what it
 * switches or reads, while button presses and finished edits travel back to it through listeners.
 * Those listeners keep a handle instead of a reference and look the panel up at each call, so a
 * panel that is gone makes them do nothing. The windows and overlays are built and wired first and
 * hidden at the very end.
 */
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/battle_controller.h"
#include "game/hero/player.h"
#include "game/startup/balance_records.h"
#include "game/startup/game_loader.h"
#include "game/startup/localization_manager.h"
#include "game/startup/localized_text.h"
#include "game/ui/development_panel.h"
#include "game/ui/fps_counter.h"
#include "game/ui/secret_cheat_access.h"
#include "scene/village_layout.h"
#include "scene/village_parts.h"

using namespace Engine;

namespace {

constexpr unsigned inkColor = 0x2A2118;
constexpr unsigned lightText = 0xF4EEDC;
constexpr unsigned titleColor = 0xFFE08A;
// Seven taps on the spot under the population panel's middle reveal the panel's button.
constexpr int tapsToReveal = 7;
constexpr float fpsUpdatePeriod = 0.5f;
constexpr Vector2 panelSize{900.0f, 620.0f};
constexpr Vector2 fieldSize{200.0f, 46.0f};
constexpr Vector2 smallButton{200.0f, 52.0f};

// Common base of the widgets below: an object under the parent with a RectTransform fixed to one
// anchor point. The position is an offset from that anchor, so {0.5, 0.5} counts from the parent's
// centre and {1, 0} from its lower right corner, where a negative x moves inwards.
Object& Placed(Scene& scene, Object& parent, const std::string& name, Vector2 position, Vector2 size,
               Vector2 anchor = {0.5f, 0.5f}) {
    Object& object = UiObject(scene, name, parent);
    object.AddComponent<RectTransform>().Place(anchor, position, size);
    return object;
}

Text& Label(Scene& scene, Object& parent, const std::string& name, const std::string& key, Vector2 position,
            Vector2 size, float fontSize = 24.0f, unsigned color = lightText) {
    Object& object = Placed(scene, parent, name, position, size);
    auto& text = object.AddComponent<Text>("", fontSize);
    text.color = Color::Hex(color);
    // Captions lie on top of buttons, so they must not catch the pointer themselves; otherwise a
    // tap on the words would miss the button below.
    text.raycastTarget = false;
    // With an empty key no LocalizedText is attached, and the text stays blank until a caller
    // writes to it.
    if (!key.empty()) object.AddComponent<LocalizedText>().key = key;
    return text;
}

// The image carries the tint and the caption is a child of the same size centred on it. The result
// is a reference; code that runs later should keep a handle to it, as the builder below does.
Button& KeyButton(Scene& scene, Object& parent, const std::string& name, const std::string& key, Vector2 position,
                  Vector2 size = smallButton, unsigned tint = 0xFFFFFF) {
    Object& object = Placed(scene, parent, name, position, size);
    object.AddComponent<Image>("ui/button", Color::Hex(tint, 0.95f));
    Label(scene, object, name + " label", key, {0.0f, 0.0f}, size, 22.0f, inkColor);
    return object.AddComponent<Button>();
}

InputField& Field(Scene& scene, Object& parent, const std::string& name, Vector2 position) {
    Object& object = Placed(scene, parent, name, position, fieldSize);
    object.AddComponent<Image>("white", Color::Hex(0xF4E3C1));
    Object& textObject = UiObject(scene, name + " text", object);
    // The text fills the field less a margin of 6 on its sides, so typed characters don't touch
    // the border.
    textObject.AddComponent<RectTransform>().Stretch(6.0f);
    auto& text = textObject.AddComponent<Text>("", 24.0f);
    text.color = Color::Hex(inkColor);
    text.raycastTarget = false;
    auto& field = object.AddComponent<InputField>();
    // A plain pointer, valid as long as the text object lives; that object is a child of the
    // field.
    field.textComponent = &text;
    field.characterLimit = 12;
    return field;
}

// A labelled entry of the panel's left column, row 0 at the top.
InputField& Row(Scene& scene, Object& panel, const std::string& name, const std::string& key, int row) {
    // Rows are 62 apart and fields 46 high, which leaves a gap of 16. Row 0 sits at 200 and row 4
    // at 200 - 248 = -48.
    const float y = 200.0f - 62.0f * static_cast<float>(row);
    // The caption spans x from -420 to -120 and the field from -120 to 80, so the two meet without
    // overlapping. Widening either one means moving the other.
    Label(scene, panel, name + " caption", key, {-270.0f, y}, {300.0f, 46.0f}, 22.0f);
    return Field(scene, panel, name, {-20.0f, y});
}

// Action is any callable that takes a DevelopmentPanel reference. It is copied into the listener,
// so it should not capture references to locals of the builder.
template <class Action>
void Bind(Button& button, Handle<DevelopmentPanel> panel, Action action) {
    button.onClick.AddSceneListener([panel, action] {
        if (DevelopmentPanel* shown = panel.Get()) action(*shown);
    });
}

// Same scheme as Bind, but the action also gets the text of the field, still as a string: any
// parsing is left to the panel's method.
template <class Action>
void BindEdit(InputField& field, Handle<DevelopmentPanel> panel, Action action) {
    field.onEndEdit.AddListener([panel, action](const std::string& value) {
        if (DevelopmentPanel* shown = panel.Get()) action(*shown, value);
    });
}

}  // namespace

DevelopmentPanel& BuildDeveloperPanel(Scene& scene, Object& canvas, const DeveloperPanelParts& parts) {
    // The spot: the patch of dirt between the right end of the tutorial's task line and the
    // right movement button, where no control stands and no unit or building panel comes; placed
    // from the right button's corner so that it keeps clear of that button on any screen width.
    Object& spot = Placed(scene, canvas, "Secret spot", {-220.0f, 50.0f}, {70.0f, 80.0f}, {1.0f, 0.0f});
    // Alpha 0 keeps the spot invisible while it still has an image under its Button component.
    spot.AddComponent<Image>("white", Color::Hex(0x000000, 0.0f));
    auto& access = spot.AddComponent<SecretCheatAccess>();
    access.tapRequired = tapsToReveal;
    access.revealAllowed = parts.revealAllowed;
    Button& open = KeyButton(scene, canvas, "Developer button", "dev_open", {-310.0f, -140.0f}, {150.0f, 46.0f});
    // KeyButton has no anchor parameter and places from the centre, so the anchors are moved to
    // the upper right corner afterwards. Both must get the same value: different ones would
    // stretch the button between two points.
    open.GetObject().GetComponent<RectTransform>()->anchorMin = {1.0f, 1.0f};
    open.GetObject().GetComponent<RectTransform>()->anchorMax = {1.0f, 1.0f};
    access.button = Handle<Object>(open.GetObject());
    const Handle<SecretCheatAccess> accessHandle(access);
    // Each press is passed on as one tap; the counting and the decision to reveal belong to
    // SecretCheatAccess, which was given the limit and the permission above.
    spot.AddComponent<Button>().onClick.AddSceneListener([accessHandle] {
        if (SecretCheatAccess* counted = accessHandle.Get()) counted->RegistreTap();
    });

    // The overlays the panel switches, over the game.
    Object& fps = Placed(scene, canvas, "FPS counter", {70.0f, 20.0f}, {120.0f, 34.0f}, {0.0f, 0.0f});
    auto& fpsText = fps.AddComponent<Text>("", 22.0f);
    fpsText.color = Color::Hex(0x7CFC8A);
    fpsText.raycastTarget = false;
    auto& counter = fps.AddComponent<FPSCounter>();
    counter.counter = Handle<Text>(fpsText);
    counter.updatePeriod = fpsUpdatePeriod;
    Object& sound = Placed(scene, canvas, "Sound debug text", {0.0f, 60.0f}, {900.0f, 30.0f}, {0.5f, 0.0f});
    auto& soundText = sound.AddComponent<Text>("", 18.0f);
    soundText.color = Color::Hex(0x9AD7FF);
    soundText.raycastTarget = false;
    Object& numbers = Placed(scene, canvas, "Developer battle numbers", {0.0f, -120.0f}, {760.0f, 30.0f}, {0.5f, 1.0f});
    auto& numbersText = numbers.AddComponent<Text>("", 20.0f);
    numbersText.color = Color::Hex(0xFFB0A0);
    numbersText.raycastTarget = false;

    Object& root = UiObject(scene, "Developer panel", canvas);
    // Covers the whole canvas with a dark tint of 0.7 alpha, so the game stays faintly visible
    // behind the panel body.
    root.AddComponent<RectTransform>().Stretch();
    root.AddComponent<Image>("white", Color::Hex(0x0C1018, 0.7f));
    Object& panel = Placed(scene, root, "Developer panel body", {0.0f, 0.0f}, panelSize);
    panel.AddComponent<Image>("ui/panel", Color::Hex(0x1E2A38, 0.97f));
    Label(scene, panel, "Developer panel title", "dev_title", {0.0f, 265.0f}, {600.0f, 50.0f}, 32.0f, titleColor);
    Button& close = KeyButton(scene, panel, "Developer close button", "shop_close", {330.0f, 265.0f}, {160.0f, 50.0f});

    // On an object of its own that stays active, so that the overlays follow the game while the
    // panel is closed.
    auto& dev = scene.CreateObject("Developer tools").AddComponent<DevelopmentPanel>();
    dev.devPanel = Handle<Object>(root);
    // The title and the numbers below are the same object: this handle switches it on and off, the
    // next one writes its text.
    dev.battleIndexTitle = Handle<Object>(numbers);
    dev.battleNumbers = Handle<Text>(numbersText);
    dev.player = Handle<Player>(parts.hero);
    dev.fpsCounter = Handle<Object>(fps);
    dev.localization = Handle<LocalizationManager>(parts.localization);
    dev.soundDebugText = Handle<Text>(soundText);
    dev.loader = Handle<GameLoader>(parts.loader);
    dev.battle = Handle<Vastholm::Battle::BattleController>(parts.battle);
    // The records are optional. When present, the panel keeps raw addresses inside them, so the
    // records must outlive the panel; when absent, the three pointers keep their defaults.
    if (parts.records) {
        dev.knightStats = &parts.records->knight;
        dev.archerStats = &parts.records->archer;
        dev.wizardStats = &parts.records->wizard;
    }
    const Handle<DevelopmentPanel> handle(dev);

    InputField& speed = Row(scene, panel, "Hero speed input", "dev_heroSpeed", 0);
    InputField& knights = Row(scene, panel, "Knights level input", "dev_knightsLevel", 1);
    InputField& archers = Row(scene, panel, "Archers level input", "dev_archersLevel", 2);
    InputField& wizards = Row(scene, panel, "Wizards level input", "dev_wizardsLevel", 3);
    InputField& amount = Row(scene, panel, "Resource amount input", "dev_amount", 4);
    // Filled in before the edit listener is attached below, so this first value does not pass
    // through SetResourceNumber.
    amount.SetValue(std::to_string(DevelopmentPanel::defaultResourceSetNumber));
    // The panel gets handles to the speed and level fields but none to the amount field, whose
    // later values reach it through the edit listener alone.
    dev.playerSpeedInput = Handle<InputField>(speed);
    dev.knightsLevelInput = Handle<InputField>(knights);
    dev.archersLevelInput = Handle<InputField>(archers);
    dev.wizardLevelInput = Handle<InputField>(wizards);
    BindEdit(speed, handle, [](DevelopmentPanel& p, const std::string& v) { p.SetSpeed(v); });
    BindEdit(knights, handle, [](DevelopmentPanel& p, const std::string& v) { p.SetKnightsLevel(v); });
    BindEdit(archers, handle, [](DevelopmentPanel& p, const std::string& v) { p.SetArchersLevel(v); });
    BindEdit(wizards, handle, [](DevelopmentPanel& p, const std::string& v) { p.SetWizardsLevel(v); });
    BindEdit(amount, handle, [](DevelopmentPanel& p, const std::string& v) { p.SetResourceNumber(v); });

    // The place of a sixth row, 200 - 310 = -110. The three buttons are 200 wide and 220 apart,
    // which leaves gaps of 20.
    const float resourcesY = 200.0f - 62.0f * 5.0f;
    Bind(KeyButton(scene, panel, "Set gold button", "dev_setGold", {-300.0f, resourcesY}), handle,
         [](DevelopmentPanel& p) { p.SetGoldCount(); });
    Bind(KeyButton(scene, panel, "Set wood button", "dev_setWood", {-80.0f, resourcesY}), handle,
         [](DevelopmentPanel& p) { p.SetWoodCount(); });
    Bind(KeyButton(scene, panel, "Set rocks button", "dev_setRocks", {140.0f, resourcesY}), handle,
         [](DevelopmentPanel& p) { p.SetRocksCount(); });

    // The right column: the switches, the language and the save.
    Bind(KeyButton(scene, panel, "Stats button", "dev_stats", {300.0f, 200.0f}), handle,
         [](DevelopmentPanel& p) { p.ToggleShowingStats(); });
    Bind(KeyButton(scene, panel, "FPS button", "dev_fps", {300.0f, 138.0f}), handle,
         [](DevelopmentPanel& p) { p.ToggleFPSCounter(); });
    Bind(KeyButton(scene, panel, "Sound text button", "dev_sound", {300.0f, 76.0f}), handle,
         [](DevelopmentPanel& p) { p.ToggleSoundDebugText(); });
    Label(scene, panel, "Language caption", "dev_language", {300.0f, 20.0f}, {220.0f, 36.0f});
    Object& languageObject = Placed(scene, panel, "Language list", {300.0f, -24.0f}, fieldSize);
    languageObject.AddComponent<Image>("white", Color::Hex(0xF4E3C1));
    Object& languageCaption = UiObject(scene, "Language list caption", languageObject);
    languageCaption.AddComponent<RectTransform>().Stretch(4.0f);
    auto& languageText = languageCaption.AddComponent<Text>("", 22.0f);
    languageText.color = Color::Hex(inkColor);
    languageText.raycastTarget = false;
    auto& language = languageObject.AddComponent<Dropdown>();
    // Entry 0 is the language of Russian, Ukrainian and Belarusian devices; each in its own words.
    language.options = {"Русский", "English"};
    language.captionText = &languageText;
    language.itemHeight = fieldSize.y;
    // The chosen index is dropped because ChangeLanguage takes no argument; the panel has its own
    // handle to the dropdown, set just below.
    language.onValueChanged.AddListener([handle](int) {
        if (DevelopmentPanel* shown = handle.Get()) shown->ChangeLanguage();
    });
    dev.languageDropdown = Handle<Dropdown>(language);
    // This button does not delete anything by itself: it calls AskToDeleteSaving, and DeleteSaving
    // is bound to the yes button of the confirmation.
    Bind(KeyButton(scene, panel, "Delete save button", "dev_deleteSave", {300.0f, -200.0f}, {280.0f, 52.0f}, 0xF0A090),
         handle, [](DevelopmentPanel& p) { p.AskToDeleteSaving(); });

    // Placed under the root beside the panel body, not inside it, and centred over it. Hiding the
    // root therefore hides the question as well.
    Object& confirm = Placed(scene, root, "Delete save confirmation", {0.0f, 0.0f}, {620.0f, 260.0f});
    confirm.AddComponent<Image>("ui/panel", Color::Hex(0x5A1E1E, 0.98f));
    Label(scene, confirm, "Delete save question", "dev_deleteConfirm", {0.0f, 50.0f}, {560.0f, 90.0f}, 26.0f);
    Bind(KeyButton(scene, confirm, "Delete save yes button", "dev_yes", {-130.0f, -70.0f}), handle,
         [](DevelopmentPanel& p) { p.DeleteSaving(); });
    Bind(KeyButton(scene, confirm, "Delete save no button", "dev_no", {130.0f, -70.0f}), handle,
         [](DevelopmentPanel& p) { p.CancelDeleteSaving(); });
    dev.deleteConfirmation = Handle<Object>(confirm);

    Bind(close, handle, [](DevelopmentPanel& p) { p.CloseDevPanel(); });
    Bind(open, handle, [](DevelopmentPanel& p) { p.OpenDevPanel(); });

    // Hiding comes last, after the handles and listeners are in place. The tools object itself is
    // left active, and the opening button waits for the tap counter that holds its handle.
    confirm.SetActive(false);
    root.SetActive(false);
    open.GetObject().SetActive(false);
    fps.SetActive(false);
    sound.SetActive(false);
    numbers.SetActive(false);
    return dev;
}
