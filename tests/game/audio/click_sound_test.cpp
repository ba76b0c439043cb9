/*
 * Sends taps through the input into a scene with two buttons and checks which click voices reach
 * the silent audio backend. The fixture builds and links everything in one scene load. Each test
 * then taps positions on the canvas, in two of them after muting or destroying the manager's side,
 * and counts the backend's voices by clip name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/music_player.h"
#include "game/audio/sound_manager.h"

namespace {

using namespace Engine;

// A screen with two buttons, the sound manager listening to the event system, and the headless
// audio backend that keeps every voice asked for.
class ClickSoundTest : public ::testing::Test {
protected:
    ClickSoundTest() {
        Services services;
        services.input = &input;
        services.audio = &backend;
        scene.SetServices(services);
        input.AttachTo(scene);
        scene.Load([&](Scene& s) {
            s.CreateObject("Camera").AddComponent<Camera>(5.0f);
            Object& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            AddButton(s, canvas, "Build button", {200, 200});
            AddButton(s, canvas, "Close button", {600, 200});
            auto& events = s.CreateObject("Event system").AddComponent<EventSystem>();
            Object& sound = s.CreateObject("Sound");
            auto& village = s.CreateObject("Village music", &sound).AddComponent<MusicPlayer>();
            auto& battle = s.CreateObject("Battle music", &sound).AddComponent<MusicPlayer>();
            manager = &sound.AddComponent<SoundManager>();
            manager->villagePlayer = &village;
            manager->battlePlayer = &battle;
            // Clicks() filters by this name, so the two must stay the same. The second value is
            // the clip's length in seconds.
            manager->clickSound = {"click", 0.08f};
            manager->uiEvents = &events;
        });
    }
    static void AddButton(Scene& s, Object& canvas, const char* name, Vector2 center) {
        Object& object = s.CreateObject(name, &canvas);
        object.AddComponent<RectTransform>().Place({0, 0}, center, {100, 60});
        object.AddComponent<Image>();
        object.AddComponent<Button>();
    }
    // Press and release each get their own step, so they fall in separate frames.
    void Tap(Vector2 at) {
        input.PointerDown(0, at);
        scene.Step(0.02f);
        input.PointerUp(0, at);
        scene.Step(0.02f);
    }
    // Copies of the matching voices. The count adds up over a test: a second successful tap gives
    // 2, not 1.
    std::vector<SilentAudioBackend::Voice> Clicks() const {
        std::vector<SilentAudioBackend::Voice> clicks;
        for (const auto& [id, voice] : backend.Voices()) {
            if (voice.clip.name == "click") clicks.push_back(voice);
        }
        return clicks;
    }

    // Input and backend are declared before the scene, which was given pointers to both, so they
    // are destroyed after it.
    Input input;
    SilentAudioBackend backend;
    Scene scene;
    SoundManager* manager = nullptr;
};

TEST_F(ClickSoundTest, EachButtonClickPlaysTheClickOnceAndQuietly) {
    Tap({200, 200});
    ASSERT_EQ(Clicks().size(), 1u);
    EXPECT_FALSE(Clicks()[0].loop);
    EXPECT_GT(Clicks()[0].volume, 0.0f);
    EXPECT_LT(Clicks()[0].volume, manager->EffectsSource()->Volume()) << "under the win and lose effects";
    Tap({600, 200});
    EXPECT_EQ(Clicks().size(), 2u) << "every button, through the one listener";
    Tap({1000, 600});
    EXPECT_EQ(Clicks().size(), 2u) << "a tap beside the buttons is silent";
}

TEST_F(ClickSoundTest, SilencedEffectsPlayNoClick) {
    // Muting has to prevent the voice itself; a voice at volume 0 would still be counted.
    manager->EffectsSource()->SetVolume(0.0f);
    Tap({200, 200});
    EXPECT_TRUE(Clicks().empty());
}

TEST_F(ClickSoundTest, NoClickIsHeardOnceTheManagerIsGone) {
    // The buttons and the event system stay in the scene, so the tap still goes through them after
    // the listener's object is destroyed.
    scene.Destroy(manager->GetObject());
    scene.Step(0.02f);
    Tap({200, 200});
    EXPECT_TRUE(Clicks().empty());
}

}  // namespace
