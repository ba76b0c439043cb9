#include "app/script_session.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"

void ScriptSession::SetMovementButton(const std::string& side, bool pressed) {
    input.MovementKey(side == "left" ? -1 : 1, pressed);
}

void ScriptSession::PointerDown(float x, float y) { input.PointerDown(fingerId, {x, y}); }

void ScriptSession::PointerMove(float x, float y) { input.PointerMove(fingerId, {x, y}); }

void ScriptSession::PointerUp(float x, float y) { input.PointerUp(fingerId, {x, y}); }

void ScriptSession::FocusChanged(bool focused) { scene.SendApplicationFocus(focused); }

void ScriptSession::PauseChanged(bool paused) { scene.SendApplicationPause(paused); }
