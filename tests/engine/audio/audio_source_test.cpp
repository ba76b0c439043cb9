/*
 * Checks how an audio source keeps its playing time and what it asks of the backend. The source
 * advances with the scene's steps, while the silent backend records the voices, so both sides can
 * be compared without sound. Most steps are a quarter of a second, which floats hold exactly.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/scene/scene.h"

namespace {

using Engine::AudioClip;
using Engine::AudioSource;

struct Fixture {
    Engine::SilentAudioBackend backend;
    // The services go in at construction through a lambda called on the spot. The backend is
    // declared first, so its address is valid here and it outlives the scene.
    Engine::Scene scene{[this] {
        Engine::Services services;
        services.audio = &backend;
        return services;
    }()};
    AudioSource* Add(AudioClip clip, bool loop) {
        AudioSource* source = nullptr;
        scene.Load([&](Engine::Scene& s) { source = &s.CreateObject("Source").AddComponent<AudioSource>(clip, loop, 0.5f); });
        return source;
    }
    void Run(int frames, float dt = 0.25f) {
        for (int i = 0; i < frames; ++i) scene.Step(dt);
    }
};

TEST(AudioSource, PlayingTimeFollowsGameTimeAndAOnceClipEnds) {
    Fixture f;
    AudioSource* source = f.Add({"win", 1.0f}, false);
    // A frame before Play shows that the source does not start by itself.
    f.Run(1);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    ASSERT_EQ(f.backend.Voices().size(), 1u);
    EXPECT_EQ(f.backend.Voices().begin()->second.clip.name, "win");
    EXPECT_FLOAT_EQ(f.backend.Voices().begin()->second.volume, 0.5f);
    f.Run(3);
    EXPECT_FLOAT_EQ(source->PlayingTime(), 0.75f);
    EXPECT_FLOAT_EQ(source->ClipLength(), 1.0f);
    // Scaled time drives the clip: the next 0.25 s frame counts as 0.5 s, taking 0.75 to 1.25,
    // past the one-second end.
    f.scene.SetTimeScale(2.0f);
    f.Run(1);
    EXPECT_FALSE(source->IsPlaying()) << "0.75 + 0.5 passes the end";
    EXPECT_FLOAT_EQ(source->PlayingTime(), 0.0f);
    EXPECT_TRUE(f.backend.Voices().empty());
}

TEST(AudioSource, LoopingClipWrapsAndKeepsPlaying) {
    Fixture f;
    AudioSource* source = f.Add({"village", 1.0f}, true);
    source->Play();
    f.Run(5);
    EXPECT_TRUE(source->IsPlaying());
    // Five frames make 1.25 s; the wrap takes off one clip length and keeps the remainder rather
    // than restarting at zero.
    EXPECT_FLOAT_EQ(source->PlayingTime(), 0.25f);
}

TEST(AudioSource, PauseHoldsTimeResumeContinuesStopRewinds) {
    Fixture f;
    AudioSource* source = f.Add({"battle", 10.0f}, true);
    source->Play();
    f.Run(2);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    EXPECT_TRUE(f.backend.Voices().begin()->second.paused);
    // A paused source keeps its voice, and these four frames add nothing to the 0.5 s already
    // played.
    f.Run(4);
    EXPECT_FLOAT_EQ(source->PlayingTime(), 0.5f);
    source->Resume();
    EXPECT_FALSE(f.backend.Voices().begin()->second.paused);
    f.Run(1);
    EXPECT_FLOAT_EQ(source->PlayingTime(), 0.75f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->PlayingTime(), 0.0f);
    EXPECT_TRUE(f.backend.Voices().empty());
    source->Resume();  // nothing to resume after a stop
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, RunsWithoutABackendAndClampsVolume) {
    // No audio service is given, so the playing time has to come from the source itself.
    Engine::Scene scene;
    AudioSource* source = nullptr;
    scene.Load([&](Engine::Scene& s) { source = &s.CreateObject("S").AddComponent<AudioSource>(AudioClip{"a", 1.0f}); });
    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    source->Play();
    scene.Step(0.5f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->PlayingTime(), 0.5f);
    source->GetObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying()) << "a source that stops running stops playing";
}

}  // namespace
