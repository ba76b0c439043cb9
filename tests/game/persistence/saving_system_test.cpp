/*
 * Drives SavingSystem through small scenes that save into a temporary folder. Village builds the
 * scene, and its Counter components write each restore and initialization into a journal, so tests
 * can check order as well as values. A typical test saves from one Village, builds a second one
 * over the same folder and restores there, so that whatever arrives must have come through the
 * file. The rest covers unusable files, failed and delayed writes, the conditions for automatic
 * saving, periodic saves and the checks made when the scene is created.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/local_file_system.h"
#include "engine/nrbf/writer.h"
#include "game/persistence/save_graph.h"
#include "engine/scene/scene.h"
#include "game/hero/player.h"
#include "game/persistence/saveable.h"
#include "game/persistence/saveable_entity.h"
#include "game/persistence/saving_system.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {


// A saveable counter that notes each call into a shared journal.
class Counter : public Engine::Component, public ISaveable, public IInitializable {
public:
    // Keeps a reference to the journal, so the journal has to exist for as long as the counter is
    // used.
    Counter(std::vector<std::string>& journal_, std::string key_) : journal(journal_), key(std::move(key_)) {}
    // This name is the component's key in the file, so the two counters on the castle need
    // different ones.
    std::string FullTypeName() const override { return key; }
    SaveState CaptureState() override { return count; }
    bool RestoringState(const SaveState& state) override {
        const std::int32_t* saved = std::get_if<std::int32_t>(&state);
        // A state of another type is refused before anything is changed, so the count keeps its
        // value.
        if (!saved) return false;
        count = *saved;
        journal.push_back("restore " + Name() + "." + key);
        // Asks for a save from inside the restore, when components later in the queue still hold
        // their old values.
        if (saveWhileRestoring) SavingSystem::instance->SaveGame_Binary();
        return true;
    }
    void Initialize() override {
        journal.push_back("init " + Name() + "." + key + (heroBlocked && *heroBlocked ? " (hero blocked)" : ""));
        // Differs from the 0 of a fresh counter, so a test can tell an initialized counter from an
        // untouched one.
        count = 100;
    }
    std::vector<std::string>& journal;
    std::string key;
    std::int32_t count = 0;
    bool saveWhileRestoring = false;
    // Points at the hero's flag so that Initialize can note its value at that moment. Null means
    // the flag is not watched.
    const bool* heroBlocked = nullptr;
};

// A scene with a hero, a saving system and two saved objects ("wallet" with one counter, "castle" with
// two), saving into a temporary folder.
struct Village {
    // Owned by the test and only borrowed here, which lets several villages in turn share one
    // folder.
    Testing::TempDir& dir;
    // Must stay declared before the scene: the services given to the scene point to this member,
    // and members are constructed in order of declaration.
    Engine::LocalFileSystem files;
    Engine::Scene scene;
    std::vector<std::string> journal;
    SavingSystem* saving = nullptr;
    Counter* gold = nullptr;
    Counter* castleLevel = nullptr;
    Counter* castleTimer = nullptr;
    Player* hero = nullptr;

    // Builds the whole scene. Passing false for fullQueue leaves the castle out of the queue,
    // which the saving system has to notice.
    explicit Village(Testing::TempDir& dir_, bool fullQueue = true)
        : dir(dir_), files(dir_.Path()), scene(Services(files)) {
        scene.Load([&](Engine::Scene& s) {
            hero = &s.CreateObject("Hero").AddComponent<Player>();
            Engine::Object& walletObject = s.CreateObject("Wallet");
            auto& walletEntity = walletObject.AddComponent<SaveableEntity>();
            // Fixed identifiers, so that a second village finds the entries that the first one
            // saved.
            walletEntity.uniqueIdentifier = "wallet-id";
            gold = &walletObject.AddComponent<Counter>(journal, "Wallet");
            Engine::Object& castleObject = s.CreateObject("Castle");
            auto& castleEntity = castleObject.AddComponent<SaveableEntity>();
            castleEntity.uniqueIdentifier = "castle-id";
            castleLevel = &castleObject.AddComponent<Counter>(journal, "Castle");
            castleTimer = &castleObject.AddComponent<Counter>(journal, "BuildTimer");
            saving = &s.CreateObject("Saving").AddComponent<SavingSystem>();
            // Restoring follows this order, the wallet before the castle; several tests depend on
            // it.
            saving->entitiesQueue = {&walletEntity};
            if (fullQueue) saving->entitiesQueue.emplace_back(&castleEntity);
        });
        // Only the first counter of each object watches the hero. The castle's timer does not, so
        // its journal lines carry no note about the hero whatever the flag says.
        gold->heroBlocked = castleLevel->heroBlocked = &hero->blockSecondaryAnimations;
    }
    // Static because it runs in the initializer list, before the village is complete; it needs
    // nothing but the file system, which exists by then.
    static Engine::Services Services(Engine::LocalFileSystem& files) {
        Engine::Services services;
        services.files = &files;
        return services;
    }
    std::filesystem::path SaveFile() const { return dir.Path() / "save.sav"; }
    bool SaveExists() const { return std::filesystem::exists(SaveFile()); }
};

TEST(SavingSystem, FirstStartInitializesEveryEntityInQueueOrderWithTheHeroBlocked) {
    Testing::TempDir dir;
    Village village(dir);
    // No file exists yet, so every component takes the Initialize path and none is restored.
    village.saving->RestoreStateOfGame_Binary();
    EXPECT_EQ(village.journal, (std::vector<std::string>{"init Wallet.Wallet (hero blocked)",
                                                         "init Castle.Castle (hero blocked)", "init Castle.BuildTimer"}));
    EXPECT_FALSE(village.hero->blockSecondaryAnimations);
    // Starting a new game does not write a save by itself.
    EXPECT_FALSE(village.SaveExists());
}

TEST(SavingSystem, WhatIsSavedIsRestoredInANewScene) {
    Testing::TempDir dir;
    {
        Village village(dir);
        village.saving->RestoreStateOfGame_Binary();
        // Set after the restore, which has just put all three counters to 100, so the values in
        // the file can only come from here.
        village.gold->count = 250;
        village.castleLevel->count = 3;
        village.castleTimer->count = -7;
        village.saving->SaveGame_Binary();
    }
    // Shares nothing with the first village except the folder; its counters start at 0.
    Village again(dir);
    again.saving->RestoreStateOfGame_Binary();
    EXPECT_EQ(again.gold->count, 250);
    EXPECT_EQ(again.castleLevel->count, 3);
    EXPECT_EQ(again.castleTimer->count, -7);

    // The file is the documented graph: identifier -> component key -> state.
    auto bytes = again.files.ReadBytes(again.SaveFile());
    ASSERT_TRUE(bytes);
    auto root = ReadSaveGraph(*bytes);
    ASSERT_TRUE(root) << root.GetError().Describe();
    const SavedEntity* castle = root->Find("castle-id");
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(std::get<std::int32_t>(*castle->Find("BuildTimer")->state), -7);
}

TEST(SavingSystem, AComponentMissingFromItsEntityKeepsItsStateAndWrongTypesAreLogged) {
    Testing::TempDir dir;
    {
        // Used only for its file system and file name, to plant a save made by hand.
        Village village(dir);
        SaveGraph root;
        // The castle's BuildTimer is left out on purpose, and the wallet below gets a float where
        // its counter expects an integer.
        root.Set("castle-id").Set("Castle", std::int32_t{5});
        root.Set("wallet-id").Set("Wallet", 2.5f);
        auto bytes = WriteSaveGraph(root);
        ASSERT_TRUE(bytes);
        ASSERT_TRUE(village.files.AtomicReplace(village.SaveFile(), *bytes));
    }
    Village village(dir);
    // Neither 0 nor 100, so the checks can tell a kept value from a fresh or an initialized one.
    village.castleTimer->count = 42;
    village.gold->count = 9;
    Testing::LogCapture log;
    village.saving->RestoreStateOfGame_Binary();
    EXPECT_EQ(village.castleLevel->count, 5);
    EXPECT_EQ(village.castleTimer->count, 42) << "no key: keeps its state, not initialized";
    EXPECT_EQ(village.gold->count, 9) << "wrong type: keeps its state";
    EXPECT_TRUE(log.Contains("Wallet on wallet-id has the wrong type"));
}

TEST(SavingSystem, AnEntityWhoseValueIsNotADictionaryIsInitialized) {
    Testing::TempDir dir;
    Village village(dir);
    // Put together from raw values so that a number and a null can stand where an entity's
    // dictionary belongs.
    Engine::Nrbf::Dictionary root;
    root.Set("castle-id", Engine::Nrbf::Value(std::int32_t{12}));
    root.Set("wallet-id", Engine::Nrbf::Value());
    auto bytes = Engine::Nrbf::Writer(std::string(SaveLibraryName)).Write(Engine::Nrbf::Value(std::move(root)));
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(village.files.AtomicReplace(village.SaveFile(), *bytes));
    Testing::LogCapture log;
    village.saving->RestoreStateOfGame_Binary();
    // The 100 shows that Initialize ran. An unusable entity is treated as new, unlike one that
    // merely lacks a component.
    EXPECT_EQ(village.castleLevel->count, 100);
    EXPECT_EQ(village.gold->count, 100);
    EXPECT_TRUE(log.Contains("Saved state of castle-id is unusable"));
}

struct AutosaveCase {
    const char* name;
    bool ready;
    bool blocked;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*notify)(Engine::Scene&);
    bool writes;
};

// GoogleTest finds this by argument type and prints the case name; otherwise it would show the raw
// bytes of the struct.
void PrintTo(const AutosaveCase& c, std::ostream* out) { *out << c.name; }

class Autosave : public testing::TestWithParam<AutosaveCase> {};

TEST_P(Autosave, WritesOnlyWhenAllowedAndOnlyOnPauseFocusLossOrQuit) {
    const AutosaveCase& c = GetParam();
    Testing::TempDir dir;
    Village village(dir);
    // Set by hand, since this test restores nothing and both flags are inputs of the case.
    village.saving->readyToSaveData = c.ready;
    village.saving->blockDueTutorial = c.blocked;
    c.notify(village.scene);
    // The folder is new for each case, so a save file in it can only come from the notification
    // just sent.
    EXPECT_EQ(village.SaveExists(), c.writes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Autosave,
    testing::Values(
        AutosaveCase{"Pause", true, false, [](Engine::Scene& s) { s.SendApplicationPause(true); }, true},
        AutosaveCase{"Resume", true, false, [](Engine::Scene& s) { s.SendApplicationPause(false); }, false},
        AutosaveCase{"FocusLost", true, false, [](Engine::Scene& s) { s.SendApplicationFocus(false); }, true},
        AutosaveCase{"FocusGained", true, false, [](Engine::Scene& s) { s.SendApplicationFocus(true); }, false},
        AutosaveCase{"Quit", true, false, [](Engine::Scene& s) { s.SendApplicationQuit(); }, true},
        AutosaveCase{"FocusLostBeforeRestore", false, false, [](Engine::Scene& s) { s.SendApplicationFocus(false); },
                     false},
        AutosaveCase{"PauseDuringTutorial", true, true, [](Engine::Scene& s) { s.SendApplicationPause(true); }, false},
        AutosaveCase{"QuitDuringTutorial", true, true, [](Engine::Scene& s) { s.SendApplicationQuit(); }, false}),
    [](const testing::TestParamInfo<AutosaveCase>& param) { return std::string(param.param.name); });

TEST(SavingSystem, ACheckpointWritesEvenWhileTheTutorialBlocksAutosaves) {
    Testing::TempDir dir;
    Village village(dir);
    village.saving->readyToSaveData = true;
    village.saving->blockDueTutorial = true;
    // A direct call does not ask for permission; the two flags hold back only the saves that the
    // system starts on its own.
    village.saving->SaveGame_Binary();
    EXPECT_TRUE(village.SaveExists());
}

TEST(SavingSystem, DeleteSavingsLeavesAnEmptyRootAndTheNextRestoreInitializesAll) {
    Testing::TempDir dir;
    Village village(dir);
    village.saving->SaveGame_Binary();
    village.saving->DeleteSavings();
    // The file still exists and is readable after the deletion, but has no entities.
    auto root = ReadSaveGraph(*village.files.ReadBytes(village.SaveFile()));
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->entities.empty());
    village.journal.clear();
    village.saving->RestoreStateOfGame_Binary();
    // One journal line for each of the three counters, so none was skipped.
    EXPECT_EQ(village.journal.size(), 3u);
}

TEST(SavingSystem, AnUnreadableFileIsMovedAsideAndTheGameStartsAnew) {
    Testing::TempDir dir;
    std::vector<std::uint8_t> valid;
    {
        Village village(dir);
        village.saving->SaveGame_Binary();
        // Kept so that half of a real save can serve as the truncated case.
        valid = *village.files.ReadBytes(village.SaveFile());
    }
    const std::vector<std::vector<std::uint8_t>> unreadable = {
        {},                                                                   // empty
        {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'},                   // garbage
        std::vector<std::uint8_t>(valid.begin(), valid.begin() + valid.size() / 2),  // truncated
    };
    // All cases share one folder, so the files set aside earlier are still there when the next one
    // is moved.
    for (std::size_t i = 0; i < unreadable.size(); ++i) {
        Village village(dir);
        ASSERT_TRUE(village.files.WriteBytes(village.SaveFile(), unreadable[i]));
        Testing::LogCapture log;
        village.saving->RestoreStateOfGame_Binary();
        EXPECT_EQ(village.journal.size(), 3u) << "case " << i << ": every entity initialized";
        // The unreadable file is gone from its place, so the next start will not meet it again.
        EXPECT_FALSE(village.SaveExists());
        // The first file gets the plain suffix and later ones a number, so nothing is overwritten:
        // case 0 gives save.sav.corrupt, case 1 save.sav.corrupt.1 and case 2 save.sav.corrupt.2.
        const std::string aside = i == 0 ? "save.sav.corrupt" : "save.sav.corrupt." + std::to_string(i);
        EXPECT_TRUE(std::filesystem::exists(dir.Path() / aside)) << aside;
    }
}

TEST(SavingSystem, AWriteRequestedDuringTheRestoreIsDoneOnceAfterIt) {
    Testing::TempDir dir;
    {
        // A separate village writes known values, so the one under test begins with counters at 0.
        Village writer(dir);
        writer.gold->count = 1;
        writer.castleLevel->count = 2;
        writer.castleTimer->count = 3;
        writer.saving->SaveGame_Binary();
    }
    Village village(dir);
    // The wallet restores first and asks for a save while the castle is not restored yet.
    village.gold->saveWhileRestoring = true;
    village.saving->RestoreStateOfGame_Binary();
    EXPECT_FALSE(village.saving->IsRestoring());
    auto root = ReadSaveGraph(*village.files.ReadBytes(village.SaveFile()));
    ASSERT_TRUE(root);
    // Had the write gone ahead at once, the timer would have been captured at 0, before its turn
    // to be restored.
    EXPECT_EQ(std::get<std::int32_t>(*root->Find("castle-id")->Find("BuildTimer")->state), 3)
        << "the held write captured the fully restored village";
}

TEST(SavingSystem, AFailedWriteKeepsThePreviousFileAndIsLogged) {
    Testing::TempDir dir;
    Village village(dir);
    village.gold->count = 77;
    village.saving->SaveGame_Binary();
    // From here on the system writes to blocked.sav, so the good save made above is no longer the
    // target.
    village.saving->savingFileName = "blocked";
    // A file cannot replace a folder of the same name, which makes the write fail without any
    // change to permissions.
    std::filesystem::create_directories(dir.Path() / "blocked.sav");  // a folder where the file should go
    Testing::LogCapture log;
    village.saving->SaveGame_Binary();
    EXPECT_TRUE(log.Contains("previous one is kept"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "blocked.sav"));
}

TEST(SavingSystem, CreationChecksTheQueueAndRepeatedIdentifiers) {
    Testing::TempDir dir;
    {
        // Capturing starts before the village is built because the check runs while the scene is
        // being created.
        Testing::LogCapture log;
        Village village(dir, false);
        EXPECT_TRUE(log.Contains("ENTITIES QUEUE IS MISSING SOMETHING"));
    }
    Testing::LogCapture log;
    // No saving system is present in this scene, so the report about identifiers comes without
    // one.
    Engine::Scene scene;
    scene.Load([](Engine::Scene& s) {
        s.CreateObject("a").AddComponent<SaveableEntity>().uniqueIdentifier = "same";
        s.CreateObject("b").AddComponent<SaveableEntity>().uniqueIdentifier = "same";
        s.CreateObject("c").AddComponent<SaveableEntity>().uniqueIdentifier = "other";
    });
    // Two entities share the identifier and give one message, for the repeat and not for the first
    // use.
    EXPECT_EQ(log.Count("Repeated unique identifier 'same'"), 1);
}

}  // namespace

namespace {

// A minute of play saves, through the same atomic write, only while automatic saving is allowed;
// any save starts the minute again.
TEST(SavingSystem, EveryMinuteOfPlayIsSaved) {
    Testing::TempDir dir;
    Village village(dir);
    village.saving->RestoreStateOfGame_Binary();
    village.saving->periodicSaveSeconds = 60.0f;
    const auto play = [&](float seconds) {
        // Half a second is exact in binary, so the steps add up without drift: play(59.5f) makes
        // 119 steps and play(0.5f) makes one.
        for (float t = 0.0f; t < seconds - 0.001f; t += 0.5f) village.scene.Step(0.5f);
    };
    play(120.0f);
    EXPECT_FALSE(village.SaveExists());  // not allowed yet: the start has not restored

    village.saving->readyToSaveData = true;
    // The two minutes played before saving was allowed do not count; otherwise a save would be due
    // at once.
    play(59.5f);
    EXPECT_FALSE(village.SaveExists());
    // Changed after 59.5 seconds, so finding 321 in the file shows that the state was captured
    // when the minute was full.
    village.gold->count = 321;
    play(0.5f);
    ASSERT_TRUE(village.SaveExists());
    Village again(dir);
    again.saving->RestoreStateOfGame_Binary();
    EXPECT_EQ(again.gold->count, 321);

    // Removing the file lets the next existence check tell whether a new write took place.
    std::filesystem::remove(village.SaveFile());
    play(30.0f);
    village.saving->SaveGame_Binary();  // a checkpoint: the next periodic save is a minute after it
    std::filesystem::remove(village.SaveFile());
    // With the 30 seconds from before the checkpoint the sum would be 89.5, so a clock that had
    // not restarted would have saved by now.
    play(59.5f);
    EXPECT_FALSE(village.SaveExists());
    village.saving->blockDueTutorial = true;
    play(10.0f);
    EXPECT_FALSE(village.SaveExists());
    // The 59.5 seconds gathered before the block are kept, so the next half second completes the
    // minute and the save happens.
    village.saving->blockDueTutorial = false;
    play(0.5f);
    EXPECT_TRUE(village.SaveExists());

    std::filesystem::remove(village.SaveFile());
    // A period of zero turns periodic saving off; three minutes pass without a write.
    village.saving->periodicSaveSeconds = 0.0f;
    play(180.0f);
    EXPECT_FALSE(village.SaveExists());
}

// Writes killed midway leave hidden temporaries beside the save; the next start removes them and
// nothing else.
TEST(SavingSystem, StaleTemporariesOfTheSaveAreRemovedAtStart) {
    Testing::TempDir dir;
    // Both names have the save's own name and exactly six characters after the last hyphen.
    const std::vector<std::string> stale = {".save.sav.tmp-a1B2c3", ".save.sav.tmp-XXXXXX"};
    // Near misses that must survive: the save itself, a suffix of five characters, a temporary of
    // another save and an unrelated file.
    const std::vector<std::string> kept = {"save.sav", ".save.sav.tmp-short", ".other.sav.tmp-a1B2c3", "notes.txt"};
    for (const auto& names : {stale, kept}) {
        for (const std::string& name : names) std::ofstream(dir.Path() / name) << "x";
    }
    Testing::LogCapture log;
    // Creating the scene is enough for the removal; no restore is requested.
    Village village(dir);
    for (const std::string& name : stale) EXPECT_FALSE(std::filesystem::exists(dir.Path() / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(dir.Path() / name)) << name;
    EXPECT_TRUE(log.Contains("Removed 2 temporary files"));
}

}  // namespace
