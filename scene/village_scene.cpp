/*
 * Assembles the whole village scene and holds the interface helpers that the other builders share.
 * BuildVillageScene makes the street, the records, the units, the systems and the screens in an
 * order in which each step finds what it reads, then queues the saved entities in restore order
 * and wires the game loader last. Balance pages write into record and settings objects that
 * buildings, units and offers hold by pointer, so values parsed later reach them without rewiring.
 * The parsers come from a table that maps the names in the sheet settings to functions that create
 * them.
 */
#include "scene/village_scene.h"

#include <memory>
#include <string>

#include "engine/figure/figure_library.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/audio/music_player.h"
#include "game/battle/battle_presentor.h"
#include "game/audio/sound_manager.h"
#include "game/audio/ogg_clip_loader.h"
#include "game/audio/wav_clip_loader.h"
#include "game/buildings/storage.h"
#include "game/buildings/toilet.h"
#include "game/economy/wallet.h"
#include "game/persistence/saveable_entity.h"
#include "game/startup/localized_text.h"
#include "game/persistence/saving_system.h"
#include "game/shop/ads.h"
#include "game/shop/ads_settings.h"
#include "game/shop/store_settings.h"
#include "game/ui/developer_settings.h"
#include "game/units/warriors_skin_name_holder.h"
#include "game/startup/balance_parser.h"
#include "game/startup/balance_records_asset.h"
#include "game/startup/cvs_loader.h"
#include "game/startup/economy_settings.h"
#include "game/startup/game_loader.h"
#include "game/startup/localization_manager.h"
#include "game/startup/parser_all_battles_data.h"
#include "game/startup/parser_enemy_stats.h"
#include "game/startup/parser_localization.h"
#include "game/startup/parser_warriors_stats.h"
#include "game/startup/sheet_settings.h"
#include "game/units/units_quantity.h"
#include "scene/battle_layout.h"
#include "scene/loading_screen.h"
#include "scene/sheet_parsers.h"
#include "scene/village_layout.h"
#include "scene/village_parts.h"
#include "scene/village_tutorial.h"

using namespace Engine;

namespace {

// Each entry adds its parser to the holder object and points the parser's output at data owned by
// the systems object. The lookups on that object are not checked for null, so the localization
// manager and the balance records must be there before a factory runs; BuildVillageScene adds both
// before it calls BuildSheets.
ParserFactories MakeParserFactories() {
    ParserFactories factories = {
        {"Parser_Localization",
         [](Object& holder, Object& systems) -> GoogleSheetParserBase& {
             auto& parser = holder.AddComponent<Parser_Localization>();
             parser.localization = systems.GetComponent<LocalizationManager>();
             return parser;
         }},
        {"Parser_AllBattlesData",
         [](Object& holder, Object& systems) -> GoogleSheetParserBase& {
             auto& parser = holder.AddComponent<Parser_AllBattlesData>();
             // Takes the address of a member inside the asset's records, not a copy, so what the
             // parser writes is what the rest of the game reads.
             parser.dataHolder = &systems.GetComponent<BalanceRecordsAsset>()->Records().battles;
             return parser;
         }},
        {"Parser_WarriorsStats",
         [](Object& holder, Object& systems) -> GoogleSheetParserBase& {
             auto& parser = holder.AddComponent<Parser_WarriorsStats>();
             BalanceRecords& records = systems.GetComponent<BalanceRecordsAsset>()->Records();
             parser.knightStats = &records.knight;
             parser.archerStats = &records.archer;
             parser.wizardStats = &records.wizard;
             return parser;
         }},
        {"Parser_EnemyStats",
         [](Object& holder, Object& systems) -> GoogleSheetParserBase& {
             // Each kind scales its source curve, a warrior record (set with the records' editor
             // values), so the warriors' page comes first in the settings.
             auto& parser = holder.AddComponent<Parser_EnemyStats>();
             BalanceRecords& records = systems.GetComponent<BalanceRecordsAsset>()->Records();
             parser.meleeStats = &records.melee;
             parser.shooterStats = &records.shooter;
             parser.magicStats = &records.magic;
             parser.bossStats = &records.boss;
             return parser;
         }},
    };
    // Adds the economy pages' factories to the same table, so a lookup by name covers both groups.
    AddEconomyParsers(factories);
    return factories;
}

// Takes a bare name and adds folder and extension: "win" becomes "<data folder>/sounds/win.ogg".
// The click sound is a WAV file and therefore does not go through here.
AudioClip Clip(const std::string& dataFolder, const std::string& name) {
    return LoadOggClip(dataFolder + "/sounds/" + name + ".ogg");
}

// Gives each kind of music its own player on a child object and puts the manager on the systems
// object. The manager's event system is not set here, because it does not exist yet;
// BuildVillageScene fills that in after it has made the canvas.
SoundManager& BuildAudio(Scene& scene, Object& systems, const std::string& dataFolder) {
    auto& village = scene.CreateObject("Village music", &systems).AddComponent<MusicPlayer>();
    village.clips = {Clip(dataFolder, "village_1"), Clip(dataFolder, "village_2")};
    auto& battle = scene.CreateObject("Battle music", &systems).AddComponent<MusicPlayer>();
    battle.clips = {Clip(dataFolder, "battle_1"), Clip(dataFolder, "battle_2")};
    auto& sound = systems.AddComponent<SoundManager>();
    sound.villagePlayer = &village;
    sound.battlePlayer = &battle;
    sound.winSound = Clip(dataFolder, "win");
    sound.loseSound = Clip(dataFolder, "lose");
    sound.clickSound = LoadWavClip(dataFolder + "/sounds/click.wav");
    return sound;
}

// The rewarded videos, with the ad units and the skip-ad switch of the shipped settings.
void BuildAds(Scene& scene, Object& systems, const std::string& dataFolder) {
    const AdsSettings settings = LoadAdsSettings(dataFolder + "/ads_settings.json");
    auto& ads = scene.CreateObject("Ads", &systems).AddComponent<Ads>();
    ads._skipAd = settings.skipAd;
    ads._useTestAdId = settings.useTestAdId;
    ads.releaseAdUnitId = settings.releaseAdUnitId;
    ads.testAdUnitId = settings.testAdUnitId;
}

// Creates the page loader and the parsers from the sheet settings. Everything the factories look
// up on the systems object must have been added before this call.
BalanceParser& BuildSheets(Scene& scene, Object& systems, const VillageSceneOptions& options) {
    // Settings given in the options replace the file completely, and the file is then not read at
    // all. A base address in the options wins over both.
    SheetSettings settings = options.sheetSettings ? *options.sheetSettings
                                                   : LoadSheetSettings(options.dataFolder + "/sheet_settings.json");
    if (options.sheetsBaseAddress) settings.baseAddress = *options.sheetsBaseAddress;

    Object& sheets = scene.CreateObject("Sheets", &systems);
    auto& loader = sheets.AddComponent<CVSLoader>();
    SheetDownloadSettings download;
    download.baseAddress = settings.baseAddress;
    download.totalTimeoutSeconds = settings.totalTimeoutSeconds;
    download.retries = settings.retries;
    download.retryDelaySeconds = settings.retryDelaySeconds;
    download.downloadDeadlineSeconds = settings.downloadDeadlineSeconds;
    download.maxPageBytes = settings.maxPageBytes;
    // Without a folder in the options, the shipped pages are looked for in "sheets" under the data
    // folder.
    download.shippedFolder = options.shippedSheetsFolder.value_or(options.dataFolder + "/sheets");
    loader.Configure(download);

    auto& parser = sheets.AddComponent<BalanceParser>();
    parser.loader = &loader;
    // Parsing order is the settings' order; a parser the game does not have yet is skipped.
    for (const SheetPageIds& ids : settings.parsers) {
        // Both calls return the same static table, which is what makes comparing the iterator with
        // end() valid.
        const auto factory = AllParserFactories().find(ids.parser);
        if (factory == AllParserFactories().end()) continue;
        // Each parser gets an object of its own, named after it, and joins the list in the order
        // of the settings. A page that depends on another page's results must therefore stand
        // after it there.
        Object& holder = scene.CreateObject(ids.parser, &sheets);
        GoogleSheetParserBase& page = factory->second(holder, systems);
        page.ApplyPageIds(ids);
        parser.parsers.push_back(&page);
    }
    return parser;
}

// The storage reads its limits from the settings the storage-capacity page writes.
void WireStorage(const VillageStreet& street, EconomySettingsAsset& economy) {
    for (Building* building : street.buildings) {
        // The cast is null for buildings of other kinds, which are passed over. The storage keeps
        // a pointer into the economy asset, so limits that are parsed later take effect without
        // another call.
        if (auto* storage = dynamic_cast<Storage*>(building)) storage->settings = &economy.settings.storage;
    }
}

// Every toilet reads the duration the work-durations page writes, and counts the trades to keep
// each trade's last worker.
void WireToilets(const VillageStreet& street, EconomySettingsAsset& economy, UnitsQuantity& quantity) {
    for (Building* building : street.buildings) {
        if (auto* toilet = dynamic_cast<Toilet*>(building)) {
            // A pointer for the same reason as in WireStorage: the page is parsed after the wiring
            // is done.
            toilet->settings = &economy.settings.toilet;
            toilet->quantity = Handle<UnitsQuantity>(quantity);
        }
    }
}

}  // namespace

const ParserFactories& AllParserFactories() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const ParserFactories factories = MakeParserFactories();
    return factories;
}

// The layer is set on this object alone, so interface children should be made through this helper
// too.
Object& UiObject(Scene& scene, const std::string& name, Object& parent) {
    Object& object = scene.CreateObject(name, &parent);
    object.SetLayer(VillageLayout::uiLayer);
    return object;
}

Object& PlacedUiObject(Scene& scene, Object& parent, const std::string& name, Vector2 anchor, Vector2 position,
                       Vector2 size, Vector2 pivot) {
    Object& object = UiObject(scene, name, parent);
    object.AddComponent<RectTransform>().Place(anchor, position, size, pivot);
    return object;
}

// Picture and button sit on the outer object, and the label is a child stretched over it. The
// label ignores touches, so a press on the words still reaches the picture below. The text starts
// empty and gets its words through the key.
Button& UiTextButton(Scene& scene, Object& parent, const std::string& name, const std::string& key, Vector2 anchor,
                     Vector2 position, Vector2 size, Vector2 pivot, float fontSize, float alpha) {
    // The ink of the interface's paper-coloured buttons.
    constexpr unsigned inkColor = 0x2A2118;
    Object& object = PlacedUiObject(scene, parent, name, anchor, position, size, pivot);
    object.AddComponent<Image>("ui/button", Color::Hex(0xFFFFFF, alpha));
    Object& label = UiObject(scene, name + " label", object);
    label.AddComponent<RectTransform>().Stretch();
    auto& text = label.AddComponent<Text>("", fontSize);
    text.color = Color::Hex(inkColor);
    text.raycastTarget = false;
    label.AddComponent<LocalizedText>().key = key;
    return object.AddComponent<Button>();
}

// The identifier names the object's saved state, so it must be unique among the queued entities,
// and changing one cuts the object off from what older saves hold under that name.
SaveableEntity& MarkSaved(Object& object, const std::string& identifier) {
    auto& entity = object.AddComponent<SaveableEntity>();
    entity.uniqueIdentifier = identifier;
    return entity;
}

// The result is filled inside the callback through references to locals, so this relies on Load
// running the callback before it returns. The pointers in the result refer to objects the scene
// owns and are good only as long as those objects live.
VillageScene BuildVillageScene(Scene& scene, const VillageSceneOptions& options) {
    VillageScene village;
    // Shared because the units take a share in the library, while the street and the battle merely
    // borrow it during the build.
    auto figures = std::make_shared<FigureLibrary>(options.dataFolder + "/figures");
    scene.Load([&](Scene& s) {
        const VillageStreet street = BuildVillageStreet(s, *figures);
        // The units' trades read their balance records, so the records come before the units.
        Object& systems = s.CreateObject("Systems");
        village.balance = &systems.AddComponent<BalanceRecordsAsset>();
        const VillageUnits units = BuildVillageUnits(s, street, figures, village.balance->Records());

        auto& localization = systems.AddComponent<LocalizationManager>();
        localization.fontForRus = localization.fontForEng = VillageLayout::textFont;
        localization.fontForRusNoOutline = localization.fontForEngNoOutline = VillageLayout::plainTextFont;
        village.villageManager = &WireBuildings(s, street, village.balance->Records());
        village.buildings = street.buildings;
        // Must precede the three wiring calls, which store pointers into it, and BuildSheets,
        // whose pages are read into the settings.
        village.economy = &systems.AddComponent<EconomySettingsAsset>();
        WireStorage(street, *village.economy);
        WireToilets(street, *village.economy, *units.quantity);
        WireKitchen(street, *village.economy, *units.quantity, village.balance->Records());
        village.saving = &systems.AddComponent<SavingSystem>();
        village.saving->periodicSaveSeconds = VillageLayout::periodicSaveSeconds;
        SoundManager& sound = BuildAudio(s, systems, options.dataFolder);
        BuildAds(s, systems, options.dataFolder);
        village.parser = &BuildSheets(s, systems, options);

        Object& canvas = s.CreateObject("Screen canvas");
        canvas.SetLayer("UI");
        canvas.AddComponent<Canvas>().referenceHeight = VillageLayout::uiReferenceHeight;
        // Completes the sound manager that BuildAudio left without an event system.
        sound.uiEvents = &s.CreateObject("Event system").AddComponent<EventSystem>();

        Object& walletObject = s.CreateObject("Wallet");
        Wallet& wallet = walletObject.AddComponent<Wallet>();
        const VillageHud hud = BuildVillageHud(s, canvas, street, wallet, *units.quantity);
        units.quantity->limitations = &village.balance->Records().limits;
        const VillageOffers offers = BuildVillageOffers(s, canvas, street, *units.spawner, village.balance->Records());
        Object& mapButton = BuildVillageMap(s, canvas);
        // Comes after the offers, since it takes the super skin from them, and before the battle,
        // which needs the shop's button in its list of things to hide.
        const VillageShop shop = BuildVillageShop(
            s, canvas,
            {street.hero, s.FindObjectOfType<WarriorsSkinNameHolder>(true), offers.superSkin, &village.economy->settings.shop,
             LoadStoreSettings(options.dataFolder + "/store_settings.json")});
        BattlePresentor& battleScreen = BuildBattleScreen(s, canvas);
        // The two camera buttons are found by name, so the HUD must already be built and the names
        // here must match the ones it uses. The map button, the offer slots and the shop button
        // are passed on from the builders above.
        const VillageBattle battle = BuildVillageBattle(s, street, village.balance->Records(), *figures, battleScreen,
                                                        {s.FindObject("Look around button"), s.FindObject("Return button"),
                                                         &mapButton, offers.slotsGroup, shop.button},
                                                        options.enemyPoolSize.value_or(BattleLayout::enemyPoolSize));

        // Restore order: what later objects read must be back first (the units follow the hero and
        // take their skins from the names).
        village.saving->entitiesQueue = {MarkSaved(walletObject, "wallet")};
        for (SaveableEntity* entity : street.buildingEntities) village.saving->entitiesQueue.emplace_back(entity);
        village.saving->entitiesQueue.emplace_back(street.heroEntity);
        for (SaveableEntity* entity : units.entities) village.saving->entitiesQueue.emplace_back(entity);
        village.saving->entitiesQueue.emplace_back(hud.interfaceEntity);
        // Before the battle, whose setup hands the shop the current battle's gold reward.
        village.saving->entitiesQueue.emplace_back(shop.entity);
        village.saving->entitiesQueue.emplace_back(battle.entity);
        // The offers restart their bonuses on the restored hero and units.
        for (SaveableEntity* entity : offers.entities) village.saving->entitiesQueue.emplace_back(entity);
        village.offers = offers.controller;
        village.superSkin = offers.superSkin;
        const OfflineProgress offline = BuildOfflineProgress(s, systems, canvas);
        // Queued behind the offers, so the time away is replayed on a village whose units, battle
        // and bonuses are already back.
        village.saving->entitiesQueue.emplace_back(offline.entity);
        village.offline = offline.accomplisher;
        // Last: a checkpoint that the tutorial starts while restoring saves a fully restored game.
        const VillageTutorial tutorial = BuildVillageTutorial(s, street, *units.spawner, *battle.controller);
        village.saving->entitiesQueue.emplace_back(tutorial.entity);
        village.tutorial = tutorial.controller;
        village.battle = battle.controller;
        village.shop = shop.controller;
        village.hero = street.hero;
        village.squad = street.squad;
        village.camera = street.camera;

        village.loader = &s.CreateObject("Game loader").AddComponent<GameLoader>();
        // The loader drives the start from here: it is handed the parsers, the savings, the
        // replayer of the time away and the page loader, all of which had to be built first.
        village.loader->parsers = village.parser;
        // The limits read the parsed record and the restored houses and barracks.
        village.loader->OnGameReadyToPlay.Add([quantity = Handle<UnitsQuantity>(units.quantity)] {
            // The listener outlives this function, so it holds a handle rather than a reference
            // and does nothing if the unit counts are gone.
            if (!quantity) return;
            quantity->UpdateMaxSettlersCount();
            quantity->UpdateMaxWarriorsCount();
        });
        village.loader->savings = village.saving;
        village.loader->timeAccomplisher = village.offline;
        village.loader->pageLoader = village.parser->loader;
        // The argument of value_or is evaluated either way, so the developer settings file is read
        // even when the options already decide.
        const bool developerPanel = options.developerPanel.value_or(
            LoadDeveloperSettings(options.dataFolder + "/developer_settings.json").developerPanel);
        // The panel is built whatever the setting says; the flag only decides whether its button
        // may be revealed.
        village.developerPanel =
            &BuildDeveloperPanel(s, canvas, {street.hero, &localization, village.loader, battle.controller,
                                             &village.balance->Records(), developerPanel});
        // Built last, which makes it the newest child of the canvas, after every screen it has to
        // cover while the game loads.
        BuildLoadingScreen(s, canvas, *village.loader);
    });
    return village;
}
