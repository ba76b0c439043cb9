/*
 * Drains SDL's queue once per Poll and passes each event on to the engine's input, to the scene's
 * event system for typed text, or to the scene as an application notification. Pointer positions
 * are converted on the way, because SDL measures y down from the top and the engine up from the
 * bottom. Focus and pause go through SetFocus and SetPaused, which remember the last value so that
 * the scene hears only about changes.
 */
#include "app/sdl/event_pump.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"

namespace App {

namespace {

constexpr int MouseFinger = 0;

}  // namespace

// Used to flip mouse positions: in a window 720 high, SDL's y = 100 becomes 620. The window under
// the mouse is preferred to the one with the keyboard; with neither, the height is 0.
float EventPump::WindowHeight() const {
    SDL_Window* window = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus();
    int w = 0;
    int h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    return static_cast<float>(h);
}

bool EventPump::Poll() {
    SDL_Event event;
    while (!quit && SDL_PollEvent(&event)) Handle(event);
    return !quit;
}

// Numbers start at 1, since 0 is the mouse, and are not reused: after touches 1 and 2, lifting the
// first and touching again gives 3.
int EventPump::FingerId(SDL_FingerID finger) {
    const auto it = fingers.find(finger);
    if (it != fingers.end()) return it->second;
    return fingers[finger] = nextFinger++;
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            scene.SendApplicationQuit();  // before the window goes, so the game can save
            quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            // Resume is sent before focus. If focus was never lost, SetFocus sends nothing.
            SetPaused(false);
            SetFocus(true);
            break;
        case SDL_WINDOWEVENT:
            Window(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also makes mouse events out of touches; without this test one touch would press
            // as finger 0 and again as its own finger.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            mouseDown = true;
            input.PointerDown(MouseFinger, {static_cast<float>(event.button.x), WindowHeight() - static_cast<float>(event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only during a drag, so hovering sends nothing.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) break;
            input.PointerMove(MouseFinger, {static_cast<float>(event.motion.x), WindowHeight() - static_cast<float>(event.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown) break;
            mouseDown = false;
            input.PointerUp(MouseFinger, {static_cast<float>(event.button.x), WindowHeight() - static_cast<float>(event.button.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0;
            int h = 0;
            if (SDL_Window* window = SDL_GetWindowFromID(event.tfinger.windowID)) SDL_GetWindowSize(window, &w, &h);
            // Touch positions are shares of the window from 0 to 1: (0.25, 0.25) in a 1280 by 720
            // window becomes (320, 540).
            const Engine::Vector2 at{event.tfinger.x * static_cast<float>(w), (1.0f - event.tfinger.y) * static_cast<float>(h)};
            const int id = FingerId(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) input.PointerDown(id, at);
            if (event.type == SDL_FINGERMOTION) input.PointerMove(id, at);
            if (event.type == SDL_FINGERUP) {
                input.PointerUp(id, at);
                // Forgotten only after PointerUp has used the number, so the next touch starts as
                // a new finger even if SDL repeats its id.
                fingers.erase(event.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Key(event.key);
            break;
        case SDL_TEXTINPUT:
            if (auto* events = scene.FindObjectOfType<Engine::EventSystem>()) events->SubmitText(event.text.text);
            break;
        default:
            break;
    }
}

void EventPump::Key(const SDL_KeyboardEvent& event) {
    // Holding a key sends one press and one release, and a held Backspace deletes once.
    if (event.repeat) return;
    const bool pressed = event.type == SDL_KEYDOWN;
    switch (event.keysym.sym) {
        case SDLK_LEFT:
        case SDLK_a:
            input.MovementKey(-1, pressed);
            break;
        case SDLK_RIGHT:
        case SDLK_d:
            input.MovementKey(1, pressed);
            break;
        case SDLK_BACKSPACE:
            // The release also arrives here, so `pressed` keeps one keystroke from submitting
            // twice.
            if (auto* events = scene.FindObjectOfType<Engine::EventSystem>(); events && pressed) events->SubmitBackspace();
            break;
        case SDLK_RETURN:
            if (auto* events = scene.FindObjectOfType<Engine::EventSystem>(); events && pressed) events->SubmitEnter();
            break;
        default:
            break;
    }
}

void EventPump::Window(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocus(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocus(true);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            // A window can be shown without having been paused; without this test it would be
            // reported as focused when it may not be.
            if (paused) {
                SetPaused(false);
                SetFocus(true);
            }
            break;
        default:
            break;
    }
}

void EventPump::SetFocus(bool value) {
    // Several events can announce one change, such as a restore followed by a focus gain; the
    // scene is told once.
    if (value == focused) return;
    focused = value;
    scene.SendApplicationFocus(value);
}

void EventPump::SetPaused(bool value) {
    if (value == paused) return;
    // Set before the scene is told, so IsPaused already gives the new value during the
    // notification.
    paused = value;
    scene.SendApplicationPause(value);
}

}  // namespace App
