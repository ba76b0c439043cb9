/*
 * Carries out what a developer types or taps: text goes through strict number parsers, and the
 * result is applied to the hero, the units or the wallet. Opening the panel outside a battle sets
 * the scene's time scale to 0 and closing sets it to 1, so whatever opens it must also close it. A
 * resource amount is first stored by SetResourceNumber, and a later gold, wood or rock call writes
 * it to the wallet. Update rebuilds the two debug lines on each frame in which their texts are
 * visible.
 */
#include "game/ui/development_panel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/device/device.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/audio/music_player.h"
#include "game/audio/sound_manager.h"
#include "game/battle/battle_controller.h"
#include "game/battle/health_bar.h"
#include "game/economy/wallet.h"
#include "game/hero/player.h"
#include "game/persistence/saving_system.h"
#include "game/startup/battle_actor_stats.h"
#include "game/startup/game_loader.h"
#include "game/startup/localization_manager.h"
#include "game/units/unit.h"
#include "game/units/units_pool.h"

namespace {

// The view points into `text`, so the string must outlive it. Trimming is needed because
// std::from_chars does not skip leading blanks and the parsers refuse trailing ones; a line break
// is not trimmed and makes the parse fail.
std::string_view Trimmed(const std::string& text) {
    std::string_view view(text);
    while (!view.empty() && (view.front() == ' ' || view.front() == '\t')) view.remove_prefix(1);
    while (!view.empty() && (view.back() == ' ' || view.back() == '\t')) view.remove_suffix(1);
    return view;
}

// Without a device the language counts as Unknown, which gives false, so Setup then picks entry 1
// of the language list.
bool RussianSpeaking(const Engine::Scene& scene) {
    const Engine::IDevice* device = scene.GetServices().device;
    const Engine::SystemLanguage language = device ? device->SystemLanguage() : Engine::SystemLanguage::Unknown;
    return language == Engine::SystemLanguage::Russian || language == Engine::SystemLanguage::Ukrainian ||
           language == Engine::SystemLanguage::Belarusian;
}

std::string PlayerLine(const char* name, const MusicPlayer* player) {
    if (!player) return std::string(name) + ": none";
    char line[96];
    // A line longer than 95 characters is cut, since snprintf keeps the last byte for the
    // terminator.
    std::snprintf(line, sizeof line, "%s: %s, clip %d, %.1f s", name, player->IsPlaying() ? "playing" : "stopped",
                  player->CurrentClip(), static_cast<double>(player->Timer()));
    return line;
}

}  // namespace

std::optional<float> DevelopmentPanel::ParseFloat(const std::string& text) {
    const std::string_view view = Trimmed(text);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    // std::from_chars stops at the first character it cannot use, so the end must be compared too:
    // " 2.5 " gives 2.5, while "2.5x" stops at the x and is refused. It also accepts "inf" and
    // "nan", which the finite check turns away.
    if (view.empty() || error != std::errc() || end != view.data() + view.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> DevelopmentPanel::ParseInt(const std::string& text) {
    const std::string_view view = Trimmed(text);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    // "12.5" stops at the point and is refused, 2147483648 fails as out of range, and "+5" fails
    // because std::from_chars takes no plus sign.
    if (view.empty() || error != std::errc() || end != view.data() + view.size()) return std::nullopt;
    return value;
}

void DevelopmentPanel::Start() {
    Setup();
    resourceSetNumber = defaultResourceSetNumber;
}

void DevelopmentPanel::Setup() {
    if (const Player* hero = player.Get()) {
        std::ostringstream speed;
        speed << hero->defaultSpeed;
        Show(playerSpeedInput, speed.str());
    }
    if (Engine::Dropdown* list = languageDropdown.Get()) list->SetValue(RussianSpeaking(GetScene()) ? 0 : 1);
}

bool DevelopmentPanel::IsOpen() const {
    const Engine::Object* panel = devPanel.Get();
    return panel && panel->ActiveSelf();
}

void DevelopmentPanel::OpenDevPanel() {
    const Vastholm::Battle::BattleController* fight = battle.Get();
    // This must return before the time scale is touched, or the fight would freeze with no panel
    // open to resume it.
    if (fight && fight->HasCurrentCenter()) {
        ToggleShowingStats();
        return;
    }
    if (Engine::Object* panel = devPanel.Get()) panel->SetActive(true);
    GetScene().SetTimeScale(0.0f);
    if (SoundManager::Instance) SoundManager::Instance->HandleOpenDevPanel();
}

void DevelopmentPanel::CloseDevPanel() {
    // The confirmation is closed as well, so it does not reappear by itself the next time the
    // panel opens.
    CancelDeleteSaving();
    if (Engine::Object* panel = devPanel.Get()) panel->SetActive(false);
    // The scale becomes 1 outright; the value it had before opening is not remembered.
    GetScene().SetTimeScale(1.0f);
    if (SoundManager::Instance) SoundManager::Instance->HandleCloseDevPanel();
}

void DevelopmentPanel::SetSpeed(const std::string& speed) {
    const std::optional<float> value = ParseFloat(speed);
    if (!value) {
        Engine::Log::Warning("Developer panel: hero speed '" + speed + "' is not a number; nothing changes", &GetObject());
        return;
    }
    if (Player* hero = player.Get()) hero->SetDefautSpeed(*value);
    Show(playerSpeedInput, speed);
}

// Null has two causes: the role is not one of the three warriors, or its table was not assigned.
// SetWarriorsLevel treats both alike.
const BattleActorStats* DevelopmentPanel::StatsFor(UnitRole role) const {
    switch (role) {
        case UnitRole::Knight: return knightStats;
        case UnitRole::Archer: return archerStats;
        case UnitRole::Wizard: return wizardStats;
        default: return nullptr;
    }
}

void DevelopmentPanel::SetWarriorsLevel(UnitRole role, const std::string& input) {
    const Engine::Handle<Engine::InputField>& field =
        role == UnitRole::Knight ? knightsLevelInput : role == UnitRole::Archer ? archersLevelInput : wizardLevelInput;
    // The typed text is shown before it is checked, so a refused level stays in its field, whereas
    // SetSpeed writes its field only after a successful parse.
    Show(field, input);
    const std::optional<std::int32_t> level = ParseInt(input);
    const BattleActorStats* stats = StatsFor(role);
    // The shorter column sets the limit, so an accepted level is a valid index into both: with 5
    // hit point rows and 4 damage rows, levels 0 to 3 pass. Without a table the fixed level count
    // is the limit.
    const std::size_t rows = stats ? std::min(stats->hitPoints.size(), stats->damage.size())
                                   : static_cast<std::size_t>(BattleActorStats::levelCount);
    // An empty table gives 0 rows and refuses every level. The message converts the count to
    // signed before subtracting, so it then prints -1 and not a huge wrapped number.
    if (!level || *level < 0 || static_cast<std::size_t>(*level) >= rows) {
        Engine::Log::Warning("Developer panel: level '" + input + "' is not a level of the tables (0 to " +
                                 std::to_string(static_cast<long long>(rows) - 1) + "); nothing changes",
                             &GetObject());
        return;
    }
    // The level is not stored in the panel: it reaches the units that hold the role at this
    // moment, not those that take it later.
    for (Unit* unit : GetScene().FindObjectsOfType<Unit>(true)) {
        if (unit->GetCurrentRole() == role) unit->SetLevel(*level);
    }
}

// The state is pushed as a value and not flipped per bar, so bars that disagreed before end up
// equal and a repeated call changes nothing.
void DevelopmentPanel::SetShowingStats(bool showing) {
    isShowingStats = showing;
    for (Vastholm::Battle::HealthBar* bar : GetScene().FindObjectsOfType<Vastholm::Battle::HealthBar>(true)) {
        bar->SetShowingState(isShowingStats);
    }
    if (Engine::Object* title = battleIndexTitle.Get()) title->SetActive(isShowingStats);
}

void DevelopmentPanel::ToggleFPSCounter() {
    if (Engine::Object* counter = fpsCounter.Get()) counter->SetActive(!counter->ActiveSelf());
}

void DevelopmentPanel::ToggleSoundDebugText() {
    if (Engine::Text* text = soundDebugText.Get()) text->GetObject().SetActive(!text->GetObject().ActiveSelf());
}

void DevelopmentPanel::Update() {
    Engine::Text* text = soundDebugText.Get();
    // ActiveInHierarchy also covers hidden parents, so no line is built for a text that is active
    // itself but sits under a closed object.
    if (text && text->GetObject().ActiveInHierarchy()) text->text = SoundLine();
    Engine::Text* numbers = battleNumbers.Get();
    if (numbers && numbers->GetObject().ActiveInHierarchy()) numbers->text = BattleLine();
}

std::string DevelopmentPanel::BattleLine() const {
    const Vastholm::Battle::BattleController* fight = battle.Get();
    if (!fight) return "no battle";
    char line[128];
    // Health is rounded to whole points, so 349.6 shows as 350.
    std::snprintf(line, sizeof line, "battle %d, round %d | allies %.0f hp | enemies %.0f hp",
                  fight->GetCurrentBattleIndex(), fight->GetCurrentRoundIndex(),
                  static_cast<double>(fight->AlliesMaxHealth()), static_cast<double>(fight->EnemyMaxHealth()));
    return line;
}

std::string DevelopmentPanel::SoundLine() const {
    const SoundManager* sound = SoundManager::Instance;
    if (!sound) return "no sound manager";
    return PlayerLine("village", sound->villagePlayer) + " | " + PlayerLine("battle", sound->battlePlayer);
}

// A refused text still replaces the stored amount, so the next gold, wood or rock call sets that
// resource to 0. A negative number such as "-5" parses and is passed to the wallet as it is.
void DevelopmentPanel::SetResourceNumber(const std::string& message) {
    const std::optional<std::int32_t> amount = ParseInt(message);
    if (!amount) {
        Engine::Log::Warning("Developer panel: amount '" + message + "' is not a 32-bit number; 0 is taken", &GetObject());
    }
    resourceSetNumber = amount.value_or(0);
}

void DevelopmentPanel::SetGoldCount() {
    if (Wallet::instance) Wallet::instance->SetResourceCount(ResourceType::Gold, resourceSetNumber);
}

void DevelopmentPanel::SetWoodCount() {
    if (Wallet::instance) Wallet::instance->SetResourceCount(ResourceType::Wood, resourceSetNumber);
}

void DevelopmentPanel::SetRocksCount() {
    if (Wallet::instance) Wallet::instance->SetResourceCount(ResourceType::Rock, resourceSetNumber);
}

void DevelopmentPanel::AskToDeleteSaving() {
    if (Engine::Object* dialog = deleteConfirmation.Get()) dialog->SetActive(true);
}

void DevelopmentPanel::CancelDeleteSaving() {
    if (Engine::Object* dialog = deleteConfirmation.Get()) dialog->SetActive(false);
}

void DevelopmentPanel::DeleteSaving() {
    // The loading sequence runs on game time: the panel's pause must end first.
    CloseDevPanel();
    // The order matters: the save is deleted and the pool reset before LoadGame, so the new
    // loading sequence does not start beside the old save and the units still in play.
    if (SavingSystem::instance) SavingSystem::instance->DeleteSavings();
    if (UnitsPool* pool = GetScene().FindObjectOfType<UnitsPool>(true)) pool->ResetPool();
    if (GameLoader* sequence = loader.Get()) {
        sequence->LoadGame(true);
    } else {
        Engine::Log::Error("Developer panel has no game loader; the save is deleted but the game does not restart",
                           &GetObject());
    }
}

void DevelopmentPanel::ChangeLanguage() {
    const Engine::Dropdown* list = languageDropdown.Get();
    if (!list) return;
    // An entry outside the list is pulled to the nearest language: -1 becomes 0 and 5 becomes 1.
    const int value = std::clamp(list->Value(), 0, languageCount - 1);
    if (LocalizationManager* texts = localization.Get()) texts->SetLanguage(value);
}

void DevelopmentPanel::Show(const Engine::Handle<Engine::InputField>& field, const std::string& text) {
    if (Engine::InputField* shown = field.Get()) shown->SetValue(text);
}
