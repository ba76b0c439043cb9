/*
 * Turns script commands into calls on the scene's input and into application notifications. Named
 * commands go through Find, which resolves the path in the live scene; ButtonPoint and ObjectPoint
 * then return a screen point, or nothing once Report has printed the reason and marked the run
 * failed. WalkDirection is meant to be called repeatedly through a walk, the opening call with
 * `first` set, and keeps the target, side and stillness count between calls until it answers 0.
 * The failed mark is never cleared, so one bad command decides the result of the run.
 */
#include "app/script_session.h"

#include <cmath>
#include <cstdio>

#include "engine/ads/rewarded_video_outcomes.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/object_lookup.h"
#include "engine/scene/scene.h"
#include "engine/store/purchase_outcomes.h"
#include "engine/ui/ui_inspector.h"

namespace {

// Below this a walker counts as standing still.
constexpr float stillDistance = 1e-4f;

// Where a tap touches a world object: the middle of its own tap area, else its position.
Engine::Vector3 TapPoint(const Engine::Object& object) {
    for (const Engine::Collider2D* collider : object.GetComponents<Engine::Collider2D>()) {
        // Disabled colliders are passed over and the first live one decides: bounds of 2 to 4 by 0
        // to 3 give (3, 1.5, 0).
        if (!collider->IsActiveAndEnabled()) continue;
        const Engine::Bounds2D bounds = collider->WorldBounds();
        return {(bounds.min.x + bounds.max.x) * 0.5f, (bounds.min.y + bounds.max.y) * 0.5f, 0.0f};
    }
    return object.GetTransform().Position();
}

}  // namespace

// Asked for on each call rather than stored. The pointer may be null, and the movement and pointer
// calls then do nothing.
Engine::Input* ScriptSession::CurrentInput() const { return scene.GetServices().input; }

void ScriptSession::SetMovementButton(const std::string& side, bool pressed) {
    // Any side other than "left" counts as right.
    if (Engine::Input* input = CurrentInput()) input->MovementKey(side == "left" ? -1 : 1, pressed);
}

void ScriptSession::PointerDown(float x, float y) {
    if (Engine::Input* input = CurrentInput()) input->PointerDown(fingerId, {x, y});
}

void ScriptSession::PointerMove(float x, float y) {
    if (Engine::Input* input = CurrentInput()) input->PointerMove(fingerId, {x, y});
}

void ScriptSession::PointerUp(float x, float y) {
    if (Engine::Input* input = CurrentInput()) input->PointerUp(fingerId, {x, y});
}

void ScriptSession::FocusChanged(bool focused) { scene.SendApplicationFocus(focused); }

void ScriptSession::PauseChanged(bool paused) { scene.SendApplicationPause(paused); }

void ScriptSession::Report(const InputCommand& command, const char* verb, const std::string& why) {
    failed = true;
    // A command without a name is identified by its x. The temporary string lives until fprintf
    // returns, so its c_str() stays valid for the call.
    std::fprintf(stderr, "vastholm: input script line %d: %s %s: %s\n", command.line, verb,
                 command.name.empty() ? std::to_string(command.x).c_str() : command.name.c_str(), why.c_str());
}

Engine::Object* ScriptSession::Find(const InputCommand& command, const char* verb) {
    const Engine::ObjectLookup lookup = Engine::FindObjectByPath(scene, command.name);
    // Reporting here lets callers simply return on null, with one message per failure.
    if (!lookup.object) Report(command, verb, lookup.error);
    return lookup.object;
}

std::optional<ScriptPoint> ScriptSession::ButtonPoint(const InputCommand& command) {
    const Engine::Object* object = Find(command, "press");
    if (!object) return std::nullopt;
    const Engine::Camera* camera = Engine::Camera::Main(scene);
    if (!camera) {
        Report(command, "press", "the scene has no camera");
        return std::nullopt;
    }
    const std::optional<Engine::UiElementState> ui = Engine::UiInspector(scene, *camera).Describe(*object);
    if (!ui) {
        Report(command, "press", "'" + Engine::ObjectPath(*object) + "' is not an interface element");
        return std::nullopt;
    }
    if (!ui->visible || !ui->interactable) {
        // An element that is both hidden and disabled is reported as not visible.
        Report(command, "press",
               "'" + Engine::ObjectPath(*object) + "' is " + (ui->visible ? "not interactable" : "not visible"));
        return std::nullopt;
    }
    const Engine::Vector2 centre = ui->screenRect.Center();
    return ScriptPoint{centre.x, centre.y};
}

std::optional<ScriptPoint> ScriptSession::ObjectPoint(const InputCommand& command) {
    const Engine::Object* object = Find(command, "tap-object");
    if (!object) return std::nullopt;
    const Engine::Camera* camera = Engine::Camera::Main(scene);
    if (!camera) {
        Report(command, "tap-object", "the scene has no camera");
        return std::nullopt;
    }
    if (!object->ActiveInHierarchy()) {
        Report(command, "tap-object", "'" + Engine::ObjectPath(*object) + "' is not active");
        return std::nullopt;
    }
    const Engine::Vector2 screen = camera->WorldToScreen(TapPoint(*object));
    // The edges count as on screen: with a width of 800, x = 800 passes and x = 801 is refused.
    if (screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(camera->ScreenWidth()) ||
        screen.y > static_cast<float>(camera->ScreenHeight())) {
        Report(command, "tap-object", "'" + Engine::ObjectPath(*object) + "' is off screen");
        return std::nullopt;
    }
    return ScriptPoint{screen.x, screen.y};
}

// Answers -1 to walk left, 1 to walk right and 0 to end the walk. A hero that disappears during a
// walk ends it quietly; only a walk that starts without one is reported.
int ScriptSession::WalkDirection(const InputCommand& command, bool first) {
    const Engine::Object* hero = walker.Get();
    if (!hero) {
        if (first) Report(command, "walk-to", "there is no hero to walk");
        return 0;
    }
    if (first) {
        // The previous walk's target must go first, or a walk to a plain x would be pulled to that
        // old object below.
        walkTarget.Reset();
        walkTargetX = command.x;
        if (!command.name.empty()) {
            Engine::Object* target = Find(command, "walk-to");
            if (!target) return 0;
            walkTarget = Engine::Handle<Engine::Object>(target);
        }
        framesWithoutMoving = 0;
        walkSide = 0;
    } else if (std::fabs(hero->GetTransform().Position().x - lastWalkerX) < stillDistance) {
        // Blocked (a street end, a closed side, an order elsewhere): the walk ends where it stands.
        if (++framesWithoutMoving >= stuckFrames) return 0;
    } else {
        framesWithoutMoving = 0;
    }
    // A unit walks on while the hero heads for it; a target that went away leaves its last place.
    if (const Engine::Object* target = walkTarget.Get()) walkTargetX = target->GetTransform().Position().x;
    const float x = hero->GetTransform().Position().x;
    // Stored after the stillness test, which needs the position from the call before.
    lastWalkerX = x;
    if (std::fabs(walkTargetX - x) <= arrivalDistance) return 0;
    const int side = walkTargetX < x ? -1 : 1;
    // With a target at x = 5, a hero starting at 1 sets out with side 1. At 4.9 it has arrived; if
    // a long frame carries it from 4.7 to 5.3, the side becomes -1 and the walk ends instead of
    // swinging back and forth.
    if (walkSide != 0 && side != walkSide) return 0;
    walkSide = side;
    return side;
}

void ScriptSession::ChooseVideoOutcome(const std::string& outcome) {
    const std::optional<Engine::RewardedVideoOutcome> chosen = Engine::ParseRewardedVideoOutcome(outcome);
    if (videos && chosen) videos->SetNext(*chosen);
}

void ScriptSession::ChoosePurchaseOutcome(const std::string& outcome) {
    const std::optional<Engine::PurchaseOutcome> chosen = Engine::ParsePurchaseOutcome(outcome);
    if (purchases && chosen) purchases->SetNext(*chosen);
}
