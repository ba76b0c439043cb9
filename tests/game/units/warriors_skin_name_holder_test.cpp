/*
 * Tests how WarriorsSkinNameHolder keeps the knight and archer skin names through purchases, saves
 * and restored records. SkinNamesScene ties a scene to files in a temporary directory, so two
 * scenes made one after the other on the same directory act as a game before and after a restart.
 * Each test makes the directory first, so it outlives the scenes that use it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/io/local_file_system.h"
#include "engine/nrbf/value.h"
#include "engine/scene/scene.h"
#include "game/persistence/save_record_codec.h"
#include "game/persistence/saveable_entity.h"
#include "game/persistence/saving_system.h"
#include "game/persistence/unit_saves.h"
#include "game/units/warriors_skin_name_holder.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// A scene whose only saved object is the skin name holder, saving into `dir`.
struct SkinNamesScene {
    // Must stay above the scene: members are initialised in this order, and the scene is
    // constructed with a pointer to it.
    Engine::LocalFileSystem files;
    Engine::Scene scene;
    WarriorsSkinNameHolder* names = nullptr;
    SavingSystem* saving = nullptr;

    explicit SkinNamesScene(Testing::TempDir& dir) : files(dir.Path()), scene(Services(files)) {
        scene.Load([&](Engine::Scene& s) {
            Engine::Object& holder = s.CreateObject("SkinNames");
            auto& entity = holder.AddComponent<SaveableEntity>();
            // The identifier is the same in every scene built here, so a record saved by one can
            // be matched to the holder in the next.
            entity.uniqueIdentifier = "skin-names";
            names = &holder.AddComponent<WarriorsSkinNameHolder>();
            // Only the knight's names are set, so the archer keeps the class's own "default".
            names->defaultKnightSkinName = "plate";
            names->boughtKnightSkinName = "gilded";
            saving = &s.CreateObject("Saving").AddComponent<SavingSystem>();
            saving->entitiesQueue = {&entity};
        });
    }
    static Engine::Services Services(Engine::LocalFileSystem& files) {
        Engine::Services services;
        services.files = &files;
        return services;
    }
};

TEST(WarriorsSkinNameHolder, StartsWithTheDefaultsSetInTheScene) {
    Testing::TempDir dir;
    SkinNamesScene village(dir);
    EXPECT_EQ(village.names->GetKnightSkinName(), "plate");
    EXPECT_EQ(village.names->GetArcherSkinName(), "default");
}

TEST(WarriorsSkinNameHolder, BoughtLooksSurviveASaveAndARestart) {
    Testing::TempDir dir;
    {
        SkinNamesScene village(dir);
        // Follows the order of a game's start, restoring before anything is changed, here with
        // nothing saved yet.
        village.saving->RestoreStateOfGame_Binary();
        village.names->HandleBuyKnightSkin();
        village.saving->SaveGame_Binary();
    }
    // The first scene is already destroyed, so "gilded" can reach this one only through the files.
    SkinNamesScene again(dir);
    again.saving->RestoreStateOfGame_Binary();
    EXPECT_EQ(again.names->GetKnightSkinName(), "gilded");
    EXPECT_EQ(again.names->GetArcherSkinName(), "default");

    const SaveState captured = again.names->CaptureState();
    const auto* record = std::get_if<WarriorsSkinNamesSave>(&captured);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->knightSkin, std::optional<std::string>("gilded"));
}

TEST(WarriorsSkinNameHolder, NullNamesInTheRecordFallBackToTheDefaults) {
    Testing::TempDir dir;
    SkinNamesScene village(dir);
    // Bought first, so that the null in the record has a changed name to replace.
    village.names->HandleBuyArcherSkin();
    ASSERT_TRUE(village.names->RestoringState(WarriorsSkinNamesSave{"gilded", std::nullopt}));
    EXPECT_EQ(village.names->GetKnightSkinName(), "gilded");
    EXPECT_EQ(village.names->GetArcherSkinName(), "default");
}

TEST(WarriorsSkinNameHolder, ARecordOfAnotherShapeIsRefusedAndTheNamesStay) {
    Testing::TempDir dir;
    SkinNamesScene village(dir);
    // With the bought name in place, a refusal that reset the holder would show as "plate" at the
    // end.
    village.names->HandleBuyKnightSkin();
    EXPECT_FALSE(village.names->RestoringState(std::int32_t{3}));
    EXPECT_FALSE(village.names->RestoringState(WalletSave{}));
    EXPECT_EQ(village.names->GetKnightSkinName(), "gilded");
}

}  // namespace
