#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/startup/sheet_settings.h"

namespace Engine {
class Scene;
}

class BalanceParser;
class Building;
class VillageManager;
namespace Vastholm::Battle {
class BattleController;
}
namespace Vastholm::Tutorial {
class TutorialController;
}
class CameraController;
class Offer_SuperSkin;
class OffersController;
class Player;
class SquadController;
class BalanceRecordsAsset;
class EconomySettingsAsset;
class GameLoader;
class OfflineTimeAccomplisher;
class SavingSystem;
class DevelopmentPanel;
class ShopController;

struct VillageSceneOptions {
    // Shipped sheet pages, figures, pictures and sounds.
    std::string dataFolder = "data";
    // Replaces the settings' export service address (a designer's local sheet server); unset keeps
    // it, an empty text turns the download off.
    std::optional<std::string> sheetsBaseAddress;
    // The sheet settings as the program read them at start; unset reads the data folder's file.
    std::optional<SheetSettings> sheetSettings;
    // Replaces the folder of the shipped pages (<dataFolder>/sheets), for the sheet checker that
    // reads a designer's folder; unset keeps it.
    std::optional<std::string> shippedSheetsFolder;
    // Replaces the number of enemy objects the battles draw from, for the stress benchmark's
    // crowded rounds; unset keeps the scene's.
    std::optional<int> enemyPoolSize;
    // Replaces the developer setting of data/developer_settings.json (the hidden developer panel
    // can be revealed); unset keeps it.
    std::optional<bool> developerPanel;
};

// The objects that the programs and tests reach directly.
struct VillageScene {
    GameLoader* loader = nullptr;
    BalanceParser* parser = nullptr;
    BalanceRecordsAsset* balance = nullptr;
    EconomySettingsAsset* economy = nullptr;
    SavingSystem* saving = nullptr;
    OfflineTimeAccomplisher* offline = nullptr;
    Player* hero = nullptr;
    SquadController* squad = nullptr;
    CameraController* camera = nullptr;
    // The street's buildings in their saved order, and the progression that unlocks them.
    std::vector<Building*> buildings;
    VillageManager* villageManager = nullptr;
    Vastholm::Battle::BattleController* battle = nullptr;
    ShopController* shop = nullptr;
    DevelopmentPanel* developerPanel = nullptr;
    // The boost offers; the shop's hero skin starts the super skin's bonus.
    OffersController* offers = nullptr;
    Offer_SuperSkin* superSkin = nullptr;
    Vastholm::Tutorial::TutorialController* tutorial = nullptr;
};

// Builds the village scene into `scene` inside one creation batch, so that every object exists and
// is wired before any creation hook runs; the loader's creation hook then starts the startup
// sequence. The game and the tests build the same scene through this.
VillageScene BuildVillageScene(Engine::Scene& scene, const VillageSceneOptions& options = {});
