#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/shop/store_settings.h"
#include "scene/village_layout.h"

namespace Engine {
class Button;
class FigureLibrary;
class Text;
class Object;
class Scene;
}  // namespace Engine

class AllUnitsSaveHolder;
class Campfire;
class CampfirePresentor;
class EconomySettingsAsset;
class Kitchen;
class BattlePresentor;
namespace Vastholm::Battle {
class BattleController;
}
struct BalanceRecords;
class Building;
class CameraController;
class MovementButton;
class OfflineSummaryPresentor;
class OfflineTimeAccomplisher;
class Offer_SuperSkin;
class OffersController;
class Player;
class SaveableEntity;
class DevelopmentPanel;
class GameLoader;
class LocalizationManager;
class ShopController;
struct ShopSettings;
class WarriorsSkinNameHolder;
class SquadController;
class Storage;
class TrainingPlace;
class UnitSpawner;
class VillageManager;
class UnitsQuantity;
class Wallet;

// What the street parts hand to each other while the village is assembled.
struct VillageStreet {
    Player* hero = nullptr;
    SquadController* squad = nullptr;
    CameraController* camera = nullptr;
    // In the order of the layout's places: unit records name buildings by this index.
    std::vector<Building*> buildings;
    std::vector<SaveableEntity*> buildingEntities;
    SaveableEntity* heroEntity = nullptr;
};

struct VillageUnits {
    UnitSpawner* spawner = nullptr;
    UnitsQuantity* quantity = nullptr;
    AllUnitsSaveHolder* holder = nullptr;
    // In save order: the warriors' skin names, the spawner, all units, the serial numbers.
    std::vector<SaveableEntity*> entities;
};

struct VillageHud {
    MovementButton* left = nullptr;
    MovementButton* right = nullptr;
    SaveableEntity* interfaceEntity = nullptr;
};

struct VillageShopParts {
    Player* hero = nullptr;
    WarriorsSkinNameHolder* skinNames = nullptr;
    Offer_SuperSkin* superSkin = nullptr;
    const ShopSettings* settings = nullptr;
    StoreSettings store;
};

struct VillageShop {
    ShopController* controller = nullptr;
    Engine::Object* button = nullptr;
    SaveableEntity* entity = nullptr;
};

struct DeveloperPanelParts {
    Player* hero = nullptr;
    LocalizationManager* localization = nullptr;
    GameLoader* loader = nullptr;
    Vastholm::Battle::BattleController* battle = nullptr;
    const BalanceRecords* records = nullptr;
    // The developer setting: whether the hidden spot may reveal the panel's button.
    bool revealAllowed = false;
};

struct VillageOffers {
    OffersController* controller = nullptr;
    Offer_SuperSkin* superSkin = nullptr;
    // The slots down the screen's edge, hidden while a round runs.
    Engine::Object* slotsGroup = nullptr;
    // One per offer, in save order.
    std::vector<SaveableEntity*> entities;
};

struct VillageBattle {
    Vastholm::Battle::BattleController* controller = nullptr;
    SaveableEntity* entity = nullptr;
};

struct OfflineProgress {
    OfflineTimeAccomplisher* accomplisher = nullptr;
    SaveableEntity* entity = nullptr;
    OfflineSummaryPresentor* summary = nullptr;
};

// The world: render settings, the background layers, the ground, the building places, the hero
// with its squad and the camera rig.
VillageStreet BuildVillageStreet(Engine::Scene& scene, Engine::FigureLibrary& figures);
// One building of the street: its kind, pictures, panel, smoke, entrance, hero detector and tap area.
Building& BuildBuilding(Engine::Scene& scene, Engine::Object& street, const VillageLayout::BuildingPlace& place);
// The kitchen's own controls over its building panel (hire, cook, get food, the cooking skips),
// the soup that stands in it once cooked, and the place where the cook stands.
void BuildKitchenPanel(Engine::Scene& scene, Engine::Object& object, Kitchen& kitchen,
                       const VillageLayout::BuildingPlace& place);
// The campfire's set-food button at work, and the soup on the fire with its steam.
void BuildCampfireSoup(Engine::Scene& scene, Engine::Object& object, Campfire& campfire, CampfirePresentor& panel,
                       Engine::Button& setFood, Engine::Text& caption);
// Hands the kitchen the hero, the unit counts, the first house, the meal prices and the cooking time.
void WireKitchen(const VillageStreet& street, EconomySettingsAsset& economy, UnitsQuantity& quantity,
                 BalanceRecords& records);
// The training ground's own controls over its building panel (the train button, the training
// skips), the warrior's place inside the ground and the dummies archers and wizards shoot at.
void BuildTrainingPanel(Engine::Scene& scene, Engine::Object& object, TrainingPlace& ground,
                        const VillageLayout::BuildingPlace& place);
// Hands the warrior schools and the training ground the records of the warrior kinds and the unit
// counters; places the learning canceler, which nothing binds yet.
void WireWarriorBuildings(Engine::Scene& scene, const VillageStreet& street, BalanceRecords& records);
// The balance record's id of the trade or warrior kind `role`; "" for settlers and cooks.
const char* TradeProgressionId(UnitRole role);
// The trees and rocks of the street; the one tree and the one rock that workers harvest get their
// source, panel and harvest button, offered to the squad's selected unit.
void BuildHarvestPlaces(Engine::Scene& scene, SquadController& squad);
// The storage's delivery pop-ups, used in turn.
void BuildDeliveryNotifications(Engine::Scene& scene, Storage& storage);
// Hands each building the squad, its balance record (with the pictures of its levels) and the
// campfire its hero; makes the village progression of won battles.
VillageManager& WireBuildings(Engine::Scene& scene, const VillageStreet& street, BalanceRecords& records);
// The population: the unit template, the pool, the spawner and the savers of units and numbers.
// The harvesters' jobs read their trades' records from `records`, which outlive the scene's units.
VillageUnits BuildVillageUnits(Engine::Scene& scene, const VillageStreet& street,
                               std::shared_ptr<Engine::FigureLibrary> figures, const BalanceRecords& records);
// The screen: wallet counters, the movement and camera buttons, the fade, the caution, the
// interface controller and the world tap reader. Wires the buttons to the hero and the camera.
// Also the population panel and the settler and warrior limit counters of `quantity`, and the
// interface controller's six groups and cinematic frame.
VillageHud BuildVillageHud(Engine::Scene& scene, Engine::Object& canvas, const VillageStreet& street, Wallet& wallet,
                           UnitsQuantity& quantity);

// The boost offers: the three slots at the screen's right edge, each offer with its preview panel,
// and the controller that fills the slots. The unit offers follow the spawner's newcomers.
VillageOffers BuildVillageOffers(Engine::Scene& scene, Engine::Object& canvas, const VillageStreet& street,
                                 UnitSpawner& spawner, BalanceRecords& records);

// The battle screen: title, health bars, fight, speed and surrender buttons, the no-army alert and
// the result panels, its buttons bound to the battle controller.
BattlePresentor& BuildBattleScreen(Engine::Scene& scene, Engine::Object& canvas);
// The battle controller with its places beyond both ends of the street, the enemy pool, the
// formation and the squad check; `otherCanvases` hide while a round runs. The pool holds
// `enemyPoolSize` enemies.
VillageBattle BuildVillageBattle(Engine::Scene& scene, const VillageStreet& street, BalanceRecords& records,
                                 Engine::FigureLibrary& figures, BattlePresentor& presentor,
                                 std::vector<Engine::Object*> otherCanvases, int enemyPoolSize);

// The replayer of the time away, saved with the moment of each save, and its "while you were
// away" panel on `canvas`.
OfflineProgress BuildOfflineProgress(Engine::Scene& scene, Engine::Object& systems, Engine::Object& canvas);

// The world map with the battle preparation dialog (the village's warriors), and the button that
// opens it, which is returned.
Engine::Object& BuildVillageMap(Engine::Scene& scene, Engine::Object& canvas);
// The shop's button under the map's, its full-screen panel of three sliding sections and its
// controller, saved as "shop".
VillageShop BuildVillageShop(Engine::Scene& scene, Engine::Object& canvas, const VillageShopParts& parts);
// The hidden spot that reveals the developer panel's button (where the developer setting allows
// it), the panel with its delete-save confirmation, and the overlays it switches.
DevelopmentPanel& BuildDeveloperPanel(Engine::Scene& scene, Engine::Object& canvas, const DeveloperPanelParts& parts);

// An object on the interface layer.
Engine::Object& UiObject(Engine::Scene& scene, const std::string& name, Engine::Object& parent);
// An object on the interface layer placed in `parent`'s rectangle by anchor, position, size and pivot.
Engine::Object& PlacedUiObject(Engine::Scene& scene, Engine::Object& parent, const std::string& name,
                               Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size,
                               Engine::Vector2 pivot = {0.5f, 0.5f});
// An interface button: the button picture at `alpha` with a text of the texts page on it.
Engine::Button& UiTextButton(Engine::Scene& scene, Engine::Object& parent, const std::string& name,
                             const std::string& key, Engine::Vector2 anchor, Engine::Vector2 position,
                             Engine::Vector2 size, Engine::Vector2 pivot = {0.5f, 0.5f}, float fontSize = 24.0f,
                             float alpha = 0.9f);
// A world-space canvas of `size` interface units, centred `height` above `parent`'s origin.
Engine::Object& WorldLabel(Engine::Scene& scene, Engine::Object& parent, const std::string& name, float height,
                           Engine::Vector2 size);
// Marks `object` as saved under `identifier`.
SaveableEntity& MarkSaved(Engine::Object& object, const std::string& identifier);
