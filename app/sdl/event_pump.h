#pragma once

#include <SDL.h>

#include <map>

namespace Engine {
class Input;
class Scene;
}  // namespace Engine

namespace App {

// Turns SDL's events into the engine's: the mouse as finger 0, touches as fingers 1 and up, the
// movement keys, typed text for the selected field, and the application events (focus, pause,
// resume, quit).
class EventPump {
public:
    EventPump(Engine::Scene& scene, Engine::Input& input) : scene(scene), input(input) {}

    // Handles every waiting event. False once the user asked to close (quit was already delivered).
    bool Poll();
    // Minimized or in the background: the loop stops stepping the scene.
    bool IsPaused() const { return paused; }

private:
    void Handle(const SDL_Event& event);
    void Window(const SDL_WindowEvent& event);
    void Key(const SDL_KeyboardEvent& event);
    void SetFocus(bool value);
    void SetPaused(bool value);
    int FingerId(SDL_FingerID finger);
    float WindowHeight() const;

    Engine::Scene& scene;
    Engine::Input& input;
    std::map<SDL_FingerID, int> fingers;
    int nextFinger = 1;
    bool mouseDown = false;
    bool focused = true;
    bool paused = false;
    bool quit = false;
};

}  // namespace App
