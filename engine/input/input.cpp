/*
 * Queues raw pointer and key events as they arrive and turns them into one consistent set of
 * touches per frame. The feeding methods only append to `pending`; what readers see changes when
 * BeginFrame drains that queue, updates the finger list and rebuilds `touches` from it. Events
 * that would begin or end the same finger twice in one frame wait for the next one. Key listeners
 * are called last, once the frame's state is complete.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <set>

#include "engine/scene/scene.h"

namespace Engine {

void Input::PointerDown(int fingerId, Vector2 position) { pending.push_back({Raw::Kind::Down, fingerId, position}); }
void Input::PointerMove(int fingerId, Vector2 position) { pending.push_back({Raw::Kind::Move, fingerId, position}); }
void Input::PointerUp(int fingerId, Vector2 position) { pending.push_back({Raw::Kind::Up, fingerId, position}); }
void Input::PointerCancel(int fingerId) { pending.push_back({Raw::Kind::Cancel, fingerId, {}}); }
void Input::MovementKey(int side, bool pressed) { pending.push_back({Raw::Kind::Key, side, {}, pressed}); }

Input::Finger* Input::FindFinger(int id) {
    for (Finger& finger : fingers) {
        if (finger.touch.fingerId == id) return &finger;
    }
    return nullptr;
}

void Input::AttachTo(Scene& scene) {
    scene.AddFrameStartHook([this, &scene] { BeginFrame(scene.Time().realtimeSinceStartup); });
}

void Input::BeginFrame(double realTime) {
    // Fingers that ended last frame are gone; the others rest unless an event says otherwise.
    std::erase_if(fingers, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& finger : fingers) {
        finger.touch.phase = TouchPhase::Stationary;
        finger.touch.deltaPosition = {};
    }
    primaryDown = false;
    primaryUp = false;

    // Kept apart from primaryId, which an up resets to -1, so that the release position still
    // reaches primaryPosition below.
    int primaryThisFrame = primaryId;
    std::vector<std::pair<int, bool>> keyChanges;
    std::set<int> settled;  // fingers that began or ended this frame take no further events now
    std::deque<Raw> later;
    while (!pending.empty()) {
        Raw raw = pending.front();
        pending.pop_front();
        if (raw.kind == Raw::Kind::Key) {
            (raw.id < 0 ? leftHeld : rightHeld) = raw.pressed;
            keyChanges.emplace_back(raw.id < 0 ? -1 : 1, raw.pressed);
            continue;
        }
        Finger* finger = FindFinger(raw.id);
        // Only moves of a finger that just began still belong to this frame.
        if (settled.count(raw.id) > 0 &&
            (raw.kind != Raw::Kind::Move || (finger && finger->touch.phase != TouchPhase::Began))) {
            // Down, up, down of one finger takes three frames: it begins, then ends, then begins
            // again, since the second down is deferred once more after the up.
            later.push_back(raw);
            continue;
        }
        switch (raw.kind) {
            case Raw::Kind::Down:
                if (finger) break;  // a repeated down for a held finger means nothing new
                fingers.push_back({Touch{raw.id, raw.position, {}, 0.0f, TouchPhase::Began}, realTime});
                settled.insert(raw.id);
                // When the primary finger lifts, fingers still held are not promoted; the next new
                // down takes the role.
                if (primaryId < 0) {
                    primaryId = raw.id;
                    primaryThisFrame = raw.id;
                    primaryDown = true;
                    primaryHeld = true;
                }
                break;
            case Raw::Kind::Move:
                if (!finger) break;
                // Deltas add up over the frame: moves from x 10 to 14 and on to 20 give 10.
                finger->touch.deltaPosition = finger->touch.deltaPosition + (raw.position - finger->touch.position);
                finger->touch.position = raw.position;
                // A finger that went down this frame stays Began, so its start is not hidden by a
                // move.
                if (finger->touch.phase != TouchPhase::Began) finger->touch.phase = TouchPhase::Moved;
                break;
            case Raw::Kind::Up:
            case Raw::Kind::Cancel:
                if (!finger) break;
                if (raw.kind == Raw::Kind::Up) {
                    finger->touch.deltaPosition = finger->touch.deltaPosition + (raw.position - finger->touch.position);
                    finger->touch.position = raw.position;
                }
                finger->touch.phase = raw.kind == Raw::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                settled.insert(raw.id);
                if (raw.id == primaryId) {
                    primaryId = -1;
                    primaryUp = true;
                    primaryHeld = false;
                }
                break;
            case Raw::Kind::Key:
                break;
        }
    }
    // Deferred events now stand ahead of whatever is fed before the next frame.
    pending = std::move(later);

    touches.clear();
    for (Finger& finger : fingers) {
        if (finger.touch.phase != TouchPhase::Stationary) {
            // A resting finger keeps its old deltaTime and lastChange: one that rests from 1.0 to
            // 1.5 seconds and then moves reports 0.5.
            finger.touch.deltaTime = static_cast<float>(realTime - finger.lastChange);
            finger.lastChange = realTime;
        }
        touches.push_back(finger.touch);
        if (finger.touch.fingerId == primaryThisFrame) {
            primaryPosition = finger.touch.position;
        }
    }
    // Raised after the loop, so a listener reads the finished frame. A press and release queued
    // together raise two calls, both with the key already reading as released.
    for (const auto& [side, pressed] : keyChanges) OnMovementKey.Invoke(side, pressed);
}

}  // namespace Engine
