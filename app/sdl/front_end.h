#pragma once

#include <functional>
#include <string>

namespace Engine {
class PurchaseOutcomes;
class RewardedVideoOutcomes;
class Scene;
}  // namespace Engine

namespace App {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Vastholm";
    std::string dataFolder = "data";
    // Closes the window after this many frames (0: runs until closed); for trying things out.
    int maxFrames = 0;
    // What the stand-in rewarded videos do (an input script chooses); null: always watched.
    Engine::RewardedVideoOutcomes* videoOutcomes = nullptr;
    // What the buyer does at the test store (an input script chooses); null: the dialog asks.
    Engine::PurchaseOutcomes* purchaseOutcomes = nullptr;
    // True once play has begun (unset: from the start). Called before each frame with the seconds of
    // play so far, or -1 before play; returning false ends the run.
    std::function<bool()> playing;
    std::function<bool(double secondsOfPlay)> beforeFrame;
};

struct ScreenshotOptions {
    std::string path;
    int frames = 1;
    int width = 1280;
    int height = 720;
    std::string dataFolder = "data";
    // Frame duration handed to the scene for every frame (the frames are not timed).
    float frameSeconds = 1.0f / 60.0f;
    // As in the window: frames count only once play has begun, and `beforeFrame` returning false
    // ends the run early. With `untilQuit`, `frames` is ignored and only that ends it.
    std::function<bool()> playing;
    std::function<bool(double secondsOfPlay)> beforeFrame;
    bool untilQuit = false;
};

// Runs `scene` in a window until the user closes it: the frame loop, drawing, pointer and key
// input, application events, sound, the stand-in rewarded videos and the test store. The scene's services get the
// window's input, audio and videos for the run (components must look them up when they use them, not keep them). Returns the process
// exit code.
int RunWindowed(const WindowOptions& options, Engine::Scene& scene);

// Steps `scene` `frames` times with the software renderer on an offscreen surface (no display, no
// audio device) and writes the last frame as a PNG. Returns the process exit code.
int RenderScreenshot(const ScreenshotOptions& options, Engine::Scene& scene);

}  // namespace App
