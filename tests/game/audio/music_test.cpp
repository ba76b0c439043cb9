/*
 * Runs two music players and a sound manager against a silent audio backend, and separately loads
 * the shipped sound files from disk. In the fixture tests Build() has to come first, because the
 * player and manager pointers are null until then. A test starts music through the manager or a
 * player, moves time on with scene steps, and compares the state of the sources with the voices
 * the backend holds. A clip stays for twice its length before the next is drawn, and the longer
 * runs are sized by that rule.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/device/seeded_random.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/audio/music_player.h"
#include "game/audio/sound_manager.h"
#include "game/audio/ogg_clip_loader.h"
#include "game/audio/wav_clip_loader.h"
#include "tests/support/log_capture.h"

namespace {

// Names follow the position in the list: {10, 20} gives "clip0" of 10 s and "clip1" of 20 s.
// Numbering restarts with each call, so village and battle clips share names and a name alone does
// not tell the themes apart.
std::vector<Engine::AudioClip> Clips(std::initializer_list<float> lengths) {
    std::vector<Engine::AudioClip> clips;
    int i = 0;
    for (float length : lengths) clips.push_back({"clip" + std::to_string(i++), length});
    return clips;
}

class MusicTest : public ::testing::Test {
protected:
    void Build(std::vector<Engine::AudioClip> village, std::vector<Engine::AudioClip> battle) {
        Engine::Services services;
        services.random = &random;
        services.audio = &backend;
        scene.SetServices(services);
        scene.Load([&](Engine::Scene& s) {
            Engine::Object& root = s.CreateObject("Sound");
            villagePlayer = &s.CreateObject("Village theme", &root).AddComponent<MusicPlayer>();
            // Both lists are Build's own by-value parameters, captured by reference and moved from
            // here, so the callback can fill the players only once.
            villagePlayer->clips = std::move(village);
            battlePlayer = &s.CreateObject("Battle theme", &root).AddComponent<MusicPlayer>();
            battlePlayer->clips = std::move(battle);
            manager = &root.AddComponent<SoundManager>();
            manager->villagePlayer = villagePlayer;
            manager->battlePlayer = battlePlayer;
            manager->winSound = {"win", 2.0f};
            manager->loseSound = {"lose", 3.0f};
        });
    }
    // Needs a player that has started a clip. Before the first Play() the index is -1, which the
    // cast would turn into a huge position outside the list.
    const Engine::AudioSource& Current(const MusicPlayer& player) const {
        return *player.Sources()[static_cast<std::size_t>(player.CurrentClip())];
    }
    // What the backend was asked to sound, looping (music) or once (effects).
    std::vector<Engine::SilentAudioBackend::Voice> Voices(bool looping) const {
        std::vector<Engine::SilentAudioBackend::Voice> voices;
        for (const auto& [id, voice] : backend.Voices()) {
            if (voice.loop == looping) voices.push_back(voice);
        }
        return voices;
    }

    // The fixed seed repeats the same draws on every run. Like the backend, it is declared before
    // the scene that gets a pointer to it, and so outlives it.
    Engine::SeededRandom random{7};
    Engine::SilentAudioBackend backend;
    Engine::Scene scene;
    MusicPlayer* villagePlayer = nullptr;
    MusicPlayer* battlePlayer = nullptr;
    SoundManager* manager = nullptr;
};

TEST_F(MusicTest, SetupMakesOneLoopingSourcePerClipAtHalfVolume) {
    Build(Clips({10, 20, 30}), Clips({5, 6}));
    ASSERT_EQ(villagePlayer->Sources().size(), 3u);
    // Sources and clips pair up by index, which Current() relies on when it looks up a source by
    // the clip's number.
    for (std::size_t i = 0; i < 3; ++i) {
        const Engine::AudioSource& source = *villagePlayer->Sources()[i];
        EXPECT_EQ(&source.GetObject(), &villagePlayer->GetObject());
        ASSERT_TRUE(source.Clip().has_value());
        EXPECT_EQ(source.Clip()->name, villagePlayer->clips[i].name);
        EXPECT_TRUE(source.Loop());
        EXPECT_FLOAT_EQ(source.Volume(), 0.5f);
        EXPECT_FALSE(source.IsPlaying());
    }
    EXPECT_EQ(villagePlayer->CurrentClip(), -1);
    EXPECT_EQ(SoundManager::Instance, manager);
    EXPECT_FLOAT_EQ(manager->EffectsSource()->Volume(), 0.5f);
    scene.Step(1.0f);
    EXPECT_TRUE(backend.Voices().empty());  // nothing plays on its own

    villagePlayer->Play();
    const auto music = Voices(true);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].clip.name, villagePlayer->clips[static_cast<std::size_t>(villagePlayer->CurrentClip())].name);
    EXPECT_FLOAT_EQ(music[0].volume, 0.5f);
}

TEST_F(MusicTest, APlaylistWithoutRepeatsNeverPlaysAClipTwiceInARow) {
    Build(Clips({1, 1, 1}), Clips({1, 1}));
    villagePlayer->Play();
    int previous = villagePlayer->CurrentClip();
    int changes = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        scene.Step(0.1f);
        // A clip that followed itself would not show up here, as the index stays the same. It
        // would only lower the count: with three clips and even draws, one draw in three would be
        // missed, leaving about 67 changes, below the limit at the end.
        if (villagePlayer->CurrentClip() != previous) {
            EXPECT_EQ(villagePlayer->LastClip(), previous);
            ++changes;
            previous = villagePlayer->CurrentClip();
        }
        int playing = 0;
        for (const Engine::AudioSource* source : villagePlayer->Sources()) playing += source->IsPlaying() ? 1 : 0;
        ASSERT_EQ(playing, 1);
        ASSERT_EQ(Voices(true).size(), 1u);  // the clip before was stopped in the backend too
    }
    // 2000 frames of 0.1 s are 200 s, so about 100 changes of 2 s each. The limit leaves room for
    // rounding in the timer: even at 22 frames a change, 2000 frames hold 90.
    EXPECT_GE(changes, 90);  // a change every two seconds of play
}

TEST_F(MusicTest, AClipOf90SecondsIsReplacedAfter180Seconds) {
    Build(Clips({90, 90}), Clips({5}));
    villagePlayer->Play();
    const int first = villagePlayer->CurrentClip();
    EXPECT_FLOAT_EQ(villagePlayer->Timer(), 180.0f);
    // Whole seconds are exact in a float, so no rounding moves the change: 179 steps leave 1 s on
    // the timer and the next step uses it up.
    for (int second = 0; second < 179; ++second) scene.Step(1.0f);
    EXPECT_EQ(villagePlayer->CurrentClip(), first);
    EXPECT_TRUE(Current(*villagePlayer).IsPlaying());  // heard a second time: the source loops
    scene.Step(1.0f);
    EXPECT_NE(villagePlayer->CurrentClip(), first);
    EXPECT_FALSE(villagePlayer->Sources()[static_cast<std::size_t>(first)]->IsPlaying());
}

// The rule against repeats has to give way here, as there is no other index to draw. The clip's
// two rounds take 4 s, so the run crosses one change.
TEST_F(MusicTest, ASingleClipPlaylistReplaysItsClip) {
    Build(Clips({2}), Clips({5}));
    villagePlayer->Play();
    for (int frame = 0; frame < 50; ++frame) scene.Step(0.1f);  // 5 s: the clip was replaced by itself
    EXPECT_EQ(villagePlayer->CurrentClip(), 0);
    EXPECT_EQ(villagePlayer->LastClip(), 0);
    EXPECT_TRUE(Current(*villagePlayer).IsPlaying());
}

TEST_F(MusicTest, AnEmptyPlaylistPlaysNothingAndSaysSo) {
    Testing::LogCapture log;
    Build({}, Clips({5}));
    manager->StartBehave();
    EXPECT_FALSE(villagePlayer->IsPlaying());
    EXPECT_TRUE(log.Contains("has no clips to play"));
    // Steps the player once with no clip to index or draw.
    scene.Step(1.0f);
}

TEST_F(MusicTest, StartBehaveOnlyOnceAndThemesTakeTurns) {
    Build(Clips({10, 12}), Clips({5, 6}));
    battlePlayer->Stop();  // never played: nothing happens
    EXPECT_FALSE(battlePlayer->IsPlaying());

    manager->StartBehave();
    EXPECT_TRUE(manager->IsWorking());
    const int clip = villagePlayer->CurrentClip();
    scene.Step(3.0f);
    // A restart would put the playing time back to 0, so the check for 3 s below catches it even
    // if the same clip were drawn again. The earliest regular change comes at 20 s, well after
    // this point.
    manager->StartBehave();  // after the loading sequence runs again: the music goes on
    EXPECT_EQ(villagePlayer->CurrentClip(), clip);
    EXPECT_FLOAT_EQ(Current(*villagePlayer).PlayingTime(), 3.0f);

    manager->PlayBattleTheme();
    EXPECT_FALSE(villagePlayer->IsPlaying());
    EXPECT_TRUE(battlePlayer->IsPlaying());

    manager->PlayVillageTheme();
    EXPECT_TRUE(villagePlayer->IsPlaying());
    EXPECT_FALSE(battlePlayer->IsPlaying());
}

// The mixer streams music on one stream: the themes ask for streaming, the effects do not, and the
// players never hold two streamed voices at once, through clip changes and theme switches.
TEST_F(MusicTest, ThemesStreamOneAtATimeAndEffectsDoNot) {
    Build(Clips({10, 12}), Clips({5, 6}));
    // Counts looping and one-shot voices alike, so a streamed effect would show up as well as a
    // second theme.
    const auto streamedVoices = [&] {
        std::size_t count = 0;
        for (const auto& [id, voice] : backend.Voices()) count += voice.clip.streamed ? 1 : 0;
        return count;
    };
    manager->StartBehave();
    for (int i = 0; i < 3; ++i) {
        // The two rounds take 20 s or 24 s depending on the clip drawn, so 25 s passes the end of
        // either.
        scene.Step(25.0f);  // past the clip's two rounds: the next clip starts
        EXPECT_EQ(streamedVoices(), 1u);
    }
    manager->PlayBattleTheme();
    EXPECT_EQ(streamedVoices(), 1u);
    // The effect stops the battle theme and must not stream itself, hence a count of 0 rather than
    // 1.
    manager->PlayWinSound();
    EXPECT_EQ(streamedVoices(), 0u);
    ASSERT_EQ(Voices(false).size(), 1u);
    EXPECT_FALSE(Voices(false)[0].clip.streamed);
    manager->PlayVillageTheme();
    EXPECT_EQ(streamedVoices(), 1u);
}

TEST_F(MusicTest, AWonOrLostBattleSilencesTheBattleThemeAndPlaysItsEffectOnce) {
    Build(Clips({10, 12}), Clips({5, 6}));
    manager->StartBehave();

    manager->PlayBattleTheme();
    manager->PlayWinSound();
    EXPECT_FALSE(battlePlayer->IsPlaying());
    // The village theme does not come back by itself after a battle; it stays silent until it is
    // asked for.
    EXPECT_FALSE(villagePlayer->IsPlaying());
    EXPECT_TRUE(Voices(true).empty());
    auto shots = Voices(false);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip.name, "win");
    EXPECT_FLOAT_EQ(shots[0].clip.length, 2.0f);
    EXPECT_FLOAT_EQ(shots[0].volume, 0.5f);
    EXPECT_FALSE(manager->EffectsSource()->IsPlaying());  // a one-shot leaves the source itself idle

    manager->PlayBattleTheme();
    manager->PlayloseSound();
    EXPECT_FALSE(battlePlayer->IsPlaying());
    EXPECT_TRUE(Voices(true).empty());
    // Voices() returns copies, so the list has to be read again. The win shot is still in it,
    // which puts the lose shot at index 1.
    shots = Voices(false);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[1].clip.name, "lose");
    EXPECT_FLOAT_EQ(shots[1].volume, 0.5f);
}

TEST_F(MusicTest, TheDeveloperPanelPausesTheMusicWithoutTouchingTheTimer) {
    Build(Clips({10, 12}), Clips({5, 6}));
    manager->StartBehave();
    scene.Step(1.0f);
    manager->HandleOpenDevPanel();
    const float position = Current(*villagePlayer).PlayingTime();
    scene.Step(1.0f);
    EXPECT_FALSE(Current(*villagePlayer).IsPlaying());
    EXPECT_FLOAT_EQ(Current(*villagePlayer).PlayingTime(), position);
    // Pausing keeps the voice in the backend, marked as paused, whereas stopping a theme removes
    // it from the looping voices.
    ASSERT_EQ(Voices(true).size(), 1u);
    EXPECT_TRUE(Voices(true)[0].paused);
    manager->HandleCloseDevPanel();
    scene.Step(1.0f);
    // The position moves on by just the one step after closing: the second spent paused is not
    // counted, and the clip does not start over.
    EXPECT_FLOAT_EQ(Current(*villagePlayer).PlayingTime(), position + 1.0f);
    EXPECT_FALSE(Voices(true)[0].paused);
}

TEST_F(MusicTest, InDebugModeTheTextShowsHowMuchOfTheClipWasPlayed) {
    // Both clips last 10 s, so the expected share is the same whichever is drawn first.
    Build(Clips({10, 10}), Clips({5}));
    Engine::Text* text = nullptr;
    scene.Load([&](Engine::Scene& s) { text = &s.CreateObject("Debug text").AddComponent<Engine::Text>(); });
    villagePlayer->_debug = true;
    villagePlayer->debugText = text;
    villagePlayer->Play();
    // Five steps of 0.5 s make 2.5 s, a share of 0.25. One step is 0.05 of the clip, which gives
    // the tolerance; the small extra covers rounding in the number and its text.
    for (int frame = 0; frame < 5; ++frame) scene.Step(0.5f);
    // 2.5 s of a 10 s clip, give or take the frame: the player may run before its sources do.
    EXPECT_NEAR(std::stof(text->text), 0.25f, 0.05f + 1e-4f);
    scene.Destroy(text->GetObject());
    scene.Step(0.5f);  // the text is gone: the player goes on without it
    EXPECT_TRUE(villagePlayer->IsPlaying());
}

}  // namespace

namespace {

TEST(AudioClips, ShippedThemesLastOverAMinuteAndEffectsAFewSeconds) {
    struct Case {
        const char* name;
        float shortest;
        float longest;
    };
    // Each theme clip is heard twice before the next is drawn: under a minute it would wear thin.
    const Case cases[] = {{"village_1", 60.0f, 180.0f}, {"village_2", 60.0f, 180.0f}, {"battle_1", 60.0f, 180.0f},
                          {"battle_2", 60.0f, 180.0f},  {"win", 1.0f, 8.0f},          {"lose", 1.0f, 8.0f}};
    for (const Case& c : cases) {
        // The path is relative, so the test has to run from the directory that holds data. The
        // clip's name is the file name without its extension.
        const Engine::AudioClip clip = LoadOggClip(std::filesystem::path("data/sounds") / (std::string(c.name) + ".ogg"));
        EXPECT_EQ(clip.name, c.name);
        EXPECT_GE(clip.length, c.shortest) << c.name;
        EXPECT_LE(clip.length, c.longest) << c.name;
    }
}

TEST(AudioClips, WavLengthComesFromItsHeader) {
    const Engine::AudioClip clip = LoadWavClip("data/sounds/click.wav");
    EXPECT_EQ(clip.name, "click");
    EXPECT_NEAR(clip.length, 0.08f, 0.001f);
}

TEST(AudioClips, UnreadableFilesGiveSilentClipsAndSayWhy) {
    Testing::LogCapture log;
    EXPECT_FLOAT_EQ(LoadWavClip("data/sounds/none.wav").length, 0.0f);
    EXPECT_TRUE(log.Contains("Not a WAV file"));
    EXPECT_FLOAT_EQ(LoadOggClip("data/sounds/none.ogg").length, 0.0f);
    // This file exists and loads as a WAV in the test above, so the case covers wrong content
    // rather than a missing file. The expected message includes the path, so the failure for
    // none.ogg cannot satisfy it.
    EXPECT_FLOAT_EQ(LoadOggClip("data/sounds/click.wav").length, 0.0f);
    EXPECT_TRUE(log.Contains("Not an Ogg Vorbis file: data/sounds/click.wav"));
}

}  // namespace
