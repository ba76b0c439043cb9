/*
 * Compares the figure files on disk with a table of the names the game asks for. Each figure is
 * loaded through the library, then its animations, skins and events are looked up one by one. Log
 * output is captured over the whole run, so a figure that loads with a complaint fails the test as
 * well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/figure/figure_library.h"
#include "tests/support/log_capture.h"

namespace {

struct FigureFile {
    const char* name;
    // An empty list in any of these three vectors means that nothing is required of that kind, not
    // that the figure must have none.
    std::vector<const char*> animations;
    std::vector<const char*> skins;
    std::vector<const char*> events;
};

// What the game plays and wears on each shipped figure.
const std::vector<FigureFile> shipped = {
    {"hero", {"idle", "move", "walk", "attack", "death", "idle_soup", "invite", "order", "facepalm"}, {"main"}, {}},
    {"settler", {"idle", "move", "walk"}, {"default"}, {}},
    {"cook", {"idle", "move", "walk", "cook"}, {"default"}, {}},
    {"builder", {"idle", "move", "walk", "build"}, {"default"}, {}},
    {"miner", {"idle", "move", "walk", "mining"}, {"default"}, {}},
    {"rock_crasher", {"idle", "move", "walk", "mining"}, {"default"}, {}},
    {"wood_cutter", {"idle", "move", "walk", "mining"}, {"default"}, {}},
    {"knight", {"idle", "move", "walk", "attack", "death"}, {"default", "gold"}, {"attack"}},
    {"archer", {"idle", "move", "walk", "attack", "death"}, {"default", "forest"}, {"shoot"}},
    {"wizard", {"idle", "move", "walk", "attack", "death"}, {"default"}, {"shoot"}},
    {"enemy_melee", {"idle", "move", "attack", "death"}, {"default"}, {"attack"}},
    {"enemy_boss", {"idle", "move", "attack", "death"}, {"default"}, {"attack"}},
    {"enemy_shooter", {"idle", "move", "attack", "death"}, {"default"}, {"shoot"}},
    {"enemy_magic", {"idle", "move", "attack", "death"}, {"default"}, {"shoot"}},
    {"arrow", {"idle", "attack"}, {"default"}, {}},
    {"arrow_enemy", {"idle", "attack"}, {"default"}, {}},
    {"fireball", {"idle", "attack"}, {"default"}, {}},
    {"fireball_enemy", {"idle", "attack"}, {"default"}, {}},
};

TEST(ShippedFigures, HoldEveryAnimationSkinAndEventTheGameUses) {
    // The capture has to exist before the library, or messages logged while the library is created
    // or loads would be missed.
    Testing::LogCapture log;
    // The path is relative, so the test must run from a directory that contains data/figures.
    Engine::FigureLibrary figures{"data/figures"};
    for (const FigureFile& file : shipped) {
        const auto data = figures.Get(file.name);
        // A figure that fails to load ends the test here, because the lookups below need its data.
        // Missing names only use EXPECT, so one run reports them together.
        ASSERT_TRUE(data) << file.name;
        for (const char* animation : file.animations) EXPECT_TRUE(data->FindAnimation(animation)) << file.name << " " << animation;
        for (const char* skin : file.skins) EXPECT_TRUE(data->FindSkin(skin)) << file.name << " " << skin;
        for (const char* event : file.events) EXPECT_TRUE(data->HasEvent(event)) << file.name << " " << event;
    }
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
}

}  // namespace
