// Opens the showcase scene in a window, or with --screenshot FILE [--frames N] renders it offscreen.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "app/sdl/front_end.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/scene/scene.h"
#include "scene/showcase_scene.h"

int main(int argc, char** argv) {
    std::string screenshot;
    int frames = 0;
    std::string data = "data";
    // An option that needs a value but comes last, such as a closing "--frames", fails its bounds
    // check and ends in the usage text with exit code 2.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (arg == "--frames" && i + 1 < argc) {
            // Text that is not a number gives 0, the same as leaving the option out.
            frames = std::atoi(argv[++i]);
        } else if (arg == "--data" && i + 1 < argc) {
            data = argv[++i];
        } else {
            std::cerr << "usage: " << argv[0] << " [--screenshot FILE] [--frames N] [--data FOLDER]\n";
            return 2;
        }
    }
    // Declared before the scene, so that it is destroyed after the scene that was given a pointer
    // to it.
    Engine::SilentAudioBackend silence;
    Engine::Services services;
    services.audio = &silence;
    Engine::Scene scene(services);
    LoadShowcaseScene(scene, ShowcaseOptions{data});
    if (!screenshot.empty()) {
        App::ScreenshotOptions options;
        options.path = screenshot;
        // A screenshot needs at least one frame, so 0 and negative counts become 1; the windowed
        // run below gets the count unchanged.
        options.frames = frames > 0 ? frames : 1;
        options.dataFolder = data;
        return App::RenderScreenshot(options, scene);
    }
    App::WindowOptions options;
    options.dataFolder = data;
    options.maxFrames = frames;
    return App::RunWindowed(options, scene);
}
