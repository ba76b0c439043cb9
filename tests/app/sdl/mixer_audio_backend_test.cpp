#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>
#include <memory>

#include "app/sdl/mixer_audio_backend.h"
#include "engine/audio/audio_clip.h"

namespace {

// The real mixer on SDL's dummy sound device, which plays into nothing but runs the whole mixer
// (the machine running the tests has no sound card), with the shipped sounds.
class MixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend = std::make_unique<App::MixerAudioBackend>("data");
        ASSERT_TRUE(backend->IsOpen());
    }
    void TearDown() override { backend.reset(); }

    static Engine::AudioClip Theme(const char* name) { return {name, 90.0f, true}; }

    std::unique_ptr<App::MixerAudioBackend> backend;
};

TEST_F(MixerAudioBackendTest, ThemesStreamWhileEffectsAreDecodedIntoChunks) {
    const Engine::VoiceId click = backend->Play({"click", 0.08f}, false, 0.25f);
    EXPECT_NE(click, 0u);
    EXPECT_EQ(backend->LoadedChunkCount(), 1u);

    const Engine::VoiceId theme = backend->Play(Theme("village_1"), true, 0.5f);
    ASSERT_NE(theme, 0u);
    EXPECT_EQ(backend->StreamVoice(), theme);
    EXPECT_EQ(backend->LoadedChunkCount(), 1u) << "the theme is not decoded whole";
    EXPECT_EQ(backend->OpenedStreamCount(), 1u);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    backend->Pause(theme);
    EXPECT_TRUE(Mix_PausedMusic());
    backend->Resume(theme);
    EXPECT_FALSE(Mix_PausedMusic());
    backend->Stop(click);
    EXPECT_TRUE(Mix_PlayingMusic()) << "stopping an effect leaves the music";
    backend->Stop(theme);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(backend->StreamVoice(), 0u);
}

// The players switch themes by stopping one and starting the next; a late stop of a voice that
// lost the stream must not silence the theme that took it over.
TEST_F(MixerAudioBackendTest, ANewThemeTakesTheStreamOverAndTheOldVoiceNoLongerReachesIt) {
    const Engine::VoiceId village = backend->Play(Theme("village_1"), true, 0.5f);
    const Engine::VoiceId battle = backend->Play(Theme("battle_1"), true, 0.5f);
    ASSERT_NE(battle, 0u);
    EXPECT_NE(battle, village);
    EXPECT_EQ(backend->StreamVoice(), battle);
    backend->Stop(village);
    backend->Pause(village);
    backend->SetVolume(village, 0.0f);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    EXPECT_EQ(backend->Play(Theme("village_1"), true, 0.5f), battle + 1) << "an opened theme plays again";
    EXPECT_EQ(backend->OpenedStreamCount(), 2u);
}

TEST_F(MixerAudioBackendTest, AMissingThemeIsSilentAndLeavesThePlayingOneAlone) {
    const Engine::VoiceId village = backend->Play(Theme("village_1"), true, 0.5f);
    EXPECT_EQ(backend->Play(Theme("no_such_theme"), true, 0.5f), 0u);
    EXPECT_EQ(backend->StreamVoice(), village);
    EXPECT_TRUE(Mix_PlayingMusic());
}

}  // namespace
