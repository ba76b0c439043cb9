#pragma once

#include "engine/core/component.h"
#include "engine/signal/event.h"
#include "engine/ui/pointer_event.h"

// One of the two on-screen walking buttons. It follows one pointer at a time, so two fingers can
// hold the two buttons at once; the keyboard's movement key for its side acts as one more pointer.
// It reports its influence when pressed and the negative of it when released.
class MovementButton : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    static constexpr int noPointer = -10;
    // The pointer id the movement key holds the button with; fingers and the mouse are 0 or more.
    static constexpr int keyPointer = -2;

    // Scene value: -1 for the left button, +1 for the right one.
    int movementInfluence = 1;
    Engine::Event<int> OnButtonChangedState;
    // False while the hero's movement is blocked on this side.
    bool isWorking = true;

    void OnPointerDown(const Engine::PointerEventData& event) override;
    void OnPointerUp(const Engine::PointerEventData& event) override;
    void Press(int pointerId);
    void Release(int pointerId);

    // Stopping the button also forgets a press it reported, without reporting its release: the hero
    // settles its own direction when it blocks a side, and a later release of a finger that has held
    // the button all along must not walk the hero the other way.
    void SetWorking(bool working);
    bool WasPressed() const { return wasPressed; }
    int CurrentPointer() const { return currentPointerID; }

    // Follows the movement key of its side. Polled rather than subscribed: the window brings its
    // own input for its run, after the scene was built.
    void Update() override;
    // A button switched off while held reports the release, so the hero never walks on alone.
    void OnDisable() override;

private:
    bool wasPressed = false;
    int currentPointerID = noPointer;
    bool keyHeld = false;
};
