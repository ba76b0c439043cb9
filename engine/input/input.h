#pragma once

#include <deque>
#include <vector>

#include "engine/input/touch.h"
#include "engine/signal/event.h"

namespace Engine {

class Scene;

// The pointer input of one frame, fed by the front-end (mouse as one finger, real touches) or by a
// test, and read by the game and the UI. Raw events queue up between frames; BeginFrame turns them
// into this frame's touches, so every reader sees the same picture for the whole frame. A finger
// that goes down and up between two frames is reported as began in one frame and ended in the next.
class Input {
public:
    // --- Feeding (the front-end or a test) ---
    void PointerDown(int fingerId, Vector2 position);
    void PointerMove(int fingerId, Vector2 position);
    void PointerUp(int fingerId, Vector2 position);
    void PointerCancel(int fingerId);
    // Movement keys (arrows, A/D) standing in for the on-screen movement buttons: -1 left, +1 right.
    void MovementKey(int side, bool pressed);

    // Applies the queued events for the frame starting at `realTime` (seconds).
    void BeginFrame(double realTime);
    // Calls BeginFrame at the start of every frame of `scene`; the input must outlive the scene.
    void AttachTo(Scene& scene);

    // --- Reading ---
    int TouchCount() const { return static_cast<int>(touches.size()); }
    // Touches in the order their fingers went down.
    const Touch& GetTouch(int index) const { return touches.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& Touches() const { return touches; }
    // The first finger that went down (the mouse when it is the only pointer).
    bool PrimaryDownThisFrame() const { return primaryDown; }
    bool PrimaryUpThisFrame() const { return primaryUp; }
    bool PrimaryHeld() const { return primaryHeld; }
    Vector2 PrimaryPosition() const { return primaryPosition; }
    // -1, 0 or +1 from the movement keys held.
    int MovementAxis() const { return (rightHeld ? 1 : 0) - (leftHeld ? 1 : 0); }
    // Whether the movement key of one side (-1 left, +1 right) is held this frame.
    bool MovementKeyHeld(int side) const { return side < 0 ? leftHeld : rightHeld; }

    // Raised at BeginFrame for each movement key change, with the side and whether it is pressed.
    Event<int, bool> OnMovementKey;

private:
    struct Raw {
        enum class Kind { Down, Move, Up, Cancel, Key } kind;
        int id;
        Vector2 position;
        bool pressed = false;
    };
    struct Finger {
        Touch touch;
        double lastChange = 0.0;
    };

    Finger* FindFinger(int id);

    std::deque<Raw> pending;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    int primaryId = -1;
    bool primaryDown = false;
    bool primaryUp = false;
    bool primaryHeld = false;
    Vector2 primaryPosition;
    bool leftHeld = false;
    bool rightHeld = false;
};

}  // namespace Engine
