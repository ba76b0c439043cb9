#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/common/unit_role.h"

namespace Engine {
class Dropdown;
class InputField;
class Text;
}  // namespace Engine
class BattleActorStats;
class GameLoader;
class LocalizationManager;
class Player;
namespace Vastholm::Battle {
class BattleController;
}

// The developer's panel for tuning and testing on a device: it pauses the game and sets the hero's
// speed, the warriors' levels, the gold, wood and rock counts and the language, switches the
// battle statistics, the frame rate counter and the sound text on and off, and deletes the save
// with a full restart of the loading sequence. It stays in the scene whether or not it was ever
// revealed, so that the battle can always switch its statistics off.
//
// What is typed is read strictly: a text that is not a finite number, or a level outside the
// warriors' tables, changes nothing and is logged.
class DevelopmentPanel : public Engine::Component {
public:
    static constexpr std::int32_t defaultResourceSetNumber = 100;
    static constexpr int languageCount = 2;

    // Scene values.
    Engine::Handle<Engine::Object> devPanel;
    Engine::Handle<Engine::Object> battleIndexTitle;
    Engine::Handle<Player> player;
    Engine::Handle<Engine::Object> fpsCounter;
    Engine::Handle<LocalizationManager> localization;
    Engine::Handle<Engine::InputField> playerSpeedInput;
    Engine::Handle<Engine::Dropdown> languageDropdown;
    Engine::Handle<Engine::InputField> knightsLevelInput;
    Engine::Handle<Engine::InputField> archersLevelInput;
    Engine::Handle<Engine::InputField> wizardLevelInput;
    Engine::Handle<Engine::Text> soundDebugText;
    Engine::Handle<Engine::Object> savesToggle;
    // The dialog that asks before the save is deleted.
    Engine::Handle<Engine::Object> deleteConfirmation;
    Engine::Handle<GameLoader> loader;
    Engine::Handle<Vastholm::Battle::BattleController> battle;
    // The text of `battleIndexTitle`: the battle, the round and both sides' health while it shows.
    Engine::Handle<Engine::Text> battleNumbers;
    // The warriors' tables, whose levels the level inputs may set.
    const BattleActorStats* knightStats = nullptr;
    const BattleActorStats* archerStats = nullptr;
    const BattleActorStats* wizardStats = nullptr;

    bool isShowingStats = false;
    std::int32_t resourceSetNumber = defaultResourceSetNumber;

    void Start() override;
    void Setup();
    // While the sound text and the battle numbers show, they follow the music players and the
    // battle, paused game or not.
    void Update() override;

    // During a battle: switches the statistics instead. Otherwise shows the panel and pauses the
    // game and its music.
    void OpenDevPanel();
    void CloseDevPanel();
    bool IsOpen() const;

    void SetSpeed(const std::string& speed);
    void SetKnightsLevel(const std::string& input) { SetWarriorsLevel(UnitRole::Knight, input); }
    void SetArchersLevel(const std::string& input) { SetWarriorsLevel(UnitRole::Archer, input); }
    void SetWizardsLevel(const std::string& input) { SetWarriorsLevel(UnitRole::Wizard, input); }

    void ToggleShowingStats() { SetShowingStats(!isShowingStats); }
    void EnableShowStats() { SetShowingStats(true); }
    void DisableShowStats() { SetShowingStats(false); }
    void ToggleFPSCounter();
    void ToggleSoundDebugText();

    // Not a number, or past the 32-bit range: 0, logged.
    void SetResourceNumber(const std::string& message);
    void SetGoldCount();
    void SetWoodCount();
    void SetRocksCount();

    // Shows the confirmation; DeleteSaving is bound to its yes.
    void AskToDeleteSaving();
    void CancelDeleteSaving();
    // Closes the panel, empties the save file, hands every unit back to the pool and runs the
    // loading sequence again, which keeps automatic saving off until the new game is restored.
    void DeleteSaving();

    // The language list's entry, clamped to the two languages.
    void ChangeLanguage();

    // Strict readers of typed text: the whole text is one finite number.
    static std::optional<float> ParseFloat(const std::string& text);
    static std::optional<std::int32_t> ParseInt(const std::string& text);

private:
    void SetShowingStats(bool showing);
    void SetWarriorsLevel(UnitRole role, const std::string& input);
    const BattleActorStats* StatsFor(UnitRole role) const;
    static void Show(const Engine::Handle<Engine::InputField>& field, const std::string& text);
    std::string SoundLine() const;
    std::string BattleLine() const;
};
