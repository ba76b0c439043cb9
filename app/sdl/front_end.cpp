/*
 * Runs a scene either live in a window or offscreen into a PNG. Both runs start the SDL libraries,
 * swap the run's services into the scene and then loop: ask `beforeFrame`, begin the input frame,
 * step the scene, paint it. The window run measures its frames and clamps them, while the
 * screenshot run steps by a fixed duration. Cleanup rests on declaration order: locals are
 * destroyed last to first, so the scene gets its old services back before the objects lent to it
 * die, and the libraries quit last.
 */
#include "app/sdl/front_end.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

#include "app/sdl/event_pump.h"
#include "app/sdl/mixer_audio_backend.h"
#include "app/sdl/scene_painter.h"
#include "app/sdl/stand_in_rewarded_video.h"
#include "app/sdl/stand_in_store.h"
#include "engine/ads/rewarded_video_outcomes.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"

namespace App {

namespace {

// Caps what one frame may advance the scene: after a stall of 2 seconds the scene steps by 0.1,
// not by 2.
constexpr float LongestFrameSeconds = 0.1f;

// SDL's libraries for one run; quits them in reverse order.
class SdlRun {
public:
    explicit SdlRun(Uint32 systems) {
        // Stops at the first library that fails. IMG_Init returns a mask of the formats it loaded,
        // so the PNG bit is tested rather than the whole value.
        ok = SDL_Init(systems) == 0 && TTF_Init() == 0 && (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
        if (!ok) Engine::Log::Error(std::string("SDL could not start: ") + SDL_GetError());
    }
    ~SdlRun() {
        IMG_Quit();
        TTF_Quit();
        SDL_Quit();
    }
    // A copy would quit the libraries a second time when it is destroyed.
    SdlRun(const SdlRun&) = delete;
    SdlRun& operator=(const SdlRun&) = delete;
    bool ok = false;
};

// Puts the run's input, audio, videos and store into the scene's services and takes them out again.
class ServicesScope {
public:
    ServicesScope(Engine::Scene& scene_, Engine::Input* input, Engine::IAudioBackend* audio,
                  Engine::IRewardedVideoService* videos, Engine::Purchases* store)
        : scene(scene_), saved(scene_.GetServices()) {
        // Starts from the saved set, so services not replaced here stay as the scene had them.
        Engine::Services services = saved;
        services.input = input;
        services.audio = audio;
        services.rewardedVideos = videos;
        services.purchases = store;
        scene.SetServices(services);
    }
    // Puts the whole saved set back, so a service swapped in during the run is dropped too.
    ~ServicesScope() { scene.SetServices(saved); }
    ServicesScope(const ServicesScope&) = delete;
    ServicesScope& operator=(const ServicesScope&) = delete;

private:
    Engine::Scene& scene;
    Engine::Services saved;
};

}  // namespace

int RunWindowed(const WindowOptions& options, Engine::Scene& scene) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive as touches only
    // Audio is left out here because MixerAudioBackend starts that subsystem itself and can fail
    // without ending the run.
    SdlRun sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!sdl.ok) return 1;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE),
        &SDL_DestroyWindow);
    if (!window) {
        Engine::Log::Error(std::string("No window: ") + SDL_GetError());
        return 1;
    }
    SDL_SetWindowMinimumSize(window.get(), 480, 270);
    // Declared after the window, so it is destroyed before the window it draws to.
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), &SDL_DestroyRenderer);
    if (!renderer) {
        Engine::Log::Error(std::string("No renderer: ") + SDL_GetError());
        return 1;
    }
    MixerAudioBackend audio(options.dataFolder);
    Engine::Input input;
    Engine::RewardedVideoOutcomes alwaysWatched;
    StandInRewardedVideo videos(scene, options.videoOutcomes ? *options.videoOutcomes : alwaysWatched);
    Engine::PurchaseOutcomes buyerAsks;
    StandInStore store(scene, options.purchaseOutcomes ? *options.purchaseOutcomes : buyerAsks);
    // Must stay below the input, audio, videos and store: it is then destroyed first, and the
    // scene never holds pointers to dead objects. Without a sound device the scene gets a null
    // audio service.
    ServicesScope services(scene, &input, audio.IsOpen() ? &audio : nullptr, &videos, &store);
    ScenePainter painter(renderer.get(), options.dataFolder);
    EventPump pump(scene, input);
    SDL_StartTextInput();

    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    int frames = 0;
    double secondsOfPlay = 0.0;
    while (pump.Poll()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const float elapsed = static_cast<float>(static_cast<double>(now - last) / ticksPerSecond);
        // Updated before the pause check, so paused time does not pile up: after a minute's pause
        // the first frame measures only the time since the last wait began.
        last = now;
        if (pump.IsPaused()) {
            // With a null event pointer SDL leaves the event queued, so the next Poll still sees
            // what ended the wait.
            SDL_WaitEventTimeout(nullptr, 100);  // nothing runs in the background
            continue;
        }
        const float frameSeconds = std::clamp(elapsed, 0.0f, LongestFrameSeconds);
        const bool playing = !options.playing || options.playing();
        if (options.beforeFrame && !options.beforeFrame(playing ? secondsOfPlay : -1.0)) {
            scene.SendApplicationQuit();
            break;
        }
        // Input time uses the unclamped duration: a stall of 0.5 seconds counts as 0.5 here but as
        // 0.1 in the step below.
        input.BeginFrame(scene.Time().realtimeSinceStartup + elapsed);
        scene.Step(frameSeconds);
        // Adds up the clamped durations, and only for frames that were already in play before
        // their step.
        if (playing) secondsOfPlay += frameSeconds;
        painter.Paint(scene);
        SDL_RenderPresent(renderer.get());
        // Counts every stepped frame, before play as well; paused passes never get this far.
        if (options.maxFrames > 0 && ++frames >= options.maxFrames) {
            scene.SendApplicationQuit();
            break;
        }
    }
    SDL_StopTextInput();
    return 0;
}

int RenderScreenshot(const ScreenshotOptions& options, Engine::Scene& scene) {
    // The software renderer draws into a plain surface: no video or audio device is opened.
    SdlRun sdl(0);
    if (!sdl.ok) return 1;
    // The renderer below draws into this surface, so the surface is declared first and outlives
    // it.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    if (!surface) {
        Engine::Log::Error(std::string("No surface: ") + SDL_GetError());
        return 1;
    }
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(SDL_CreateSoftwareRenderer(surface.get()),
                                                                          &SDL_DestroyRenderer);
    if (!renderer) {
        Engine::Log::Error(std::string("No software renderer: ") + SDL_GetError());
        return 1;
    }
    // The run's own input when none is given; a scripted run feeds the scene's.
    Engine::Input ownInput;
    Engine::Input* input = options.beforeFrame && scene.GetServices().input ? scene.GetServices().input : &ownInput;
    // Only the input may change here; audio, videos and store are passed through as they were.
    ServicesScope services(scene, input, scene.GetServices().audio, scene.GetServices().rewardedVideos,
                           scene.GetServices().purchases);
    {
        ScenePainter painter(renderer.get(), options.dataFolder);
        const int frames = std::max(1, options.frames);
        int framesOfPlay = 0;
        double secondsOfPlay = 0.0;
        // Only frames of play count: with `frames` at 3 and play beginning after two passes, the
        // scene is stepped five times.
        while (options.untilQuit || framesOfPlay < frames) {
            const bool playing = !options.playing || options.playing();
            // Breaks before the step, so the picture written is the last one painted.
            if (options.beforeFrame && !options.beforeFrame(playing ? secondsOfPlay : -1.0)) break;
            if (input == &ownInput) input->BeginFrame(scene.Time().realtimeSinceStartup + options.frameSeconds);
            scene.Step(options.frameSeconds);
            painter.Paint(scene);
            if (playing) {
                ++framesOfPlay;
                secondsOfPlay += options.frameSeconds;
            }
        }
        // A scripted run ends as the headless one does: the game hears that it quits.
        if (options.beforeFrame) scene.SendApplicationQuit();
        // SDL may batch draw calls; presenting flushes them into the surface, so this has to come
        // before the PNG is saved.
        SDL_RenderPresent(renderer.get());
    }
    if (IMG_SavePNG(surface.get(), options.path.c_str()) != 0) {
        Engine::Log::Error("Could not write " + options.path + ": " + IMG_GetError());
        return 1;
    }
    return 0;
}

}  // namespace App
