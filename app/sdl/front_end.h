#pragma once

#include <functional>
#include <string>

namespace Engine {
class Input;
class Scene;
}

namespace App {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Vastholm";
    std::string dataFolder = "data";
    // Closes the window after this many frames (0: runs until closed); for trying things out.
    int maxFrames = 0;
};

struct ScreenshotOptions {
    std::string path;
    int frames = 1;
    int width = 1280;
    int height = 720;
    std::string dataFolder = "data";
    // Frame duration handed to the scene for every frame (the frames are not timed).
    float frameSeconds = 1.0f / 60.0f;
    // The input the scene reads while shooting (nullptr: a fresh one nobody touches), and what
    // runs before each frame, e.g. an input script playing into that input; false ends the run
    // early, with that frame as the picture.
    Engine::Input* input = nullptr;
    std::function<bool()> beforeFrame;
};

// Runs `scene` in a window until the user closes it: the frame loop, drawing, pointer and key
// input, application events and sound. The scene's services get the window's input and audio for
// the run (components must look them up when they use them, not keep them). Returns the process
// exit code.
int RunWindowed(const WindowOptions& options, Engine::Scene& scene);

// Steps `scene` `frames` times with the software renderer on an offscreen surface (no display, no
// audio device) and writes the last frame as a PNG. Returns the process exit code.
int RenderScreenshot(const ScreenshotOptions& options, Engine::Scene& scene);

}  // namespace App
