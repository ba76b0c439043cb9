/*
 * Stateless helpers that work on the flags and timers their callers own. A school reads price and
 * duration for a settler, calls AdvanceFrame once per teaching frame, and on true ends the
 * teaching itself, with HidePanel clearing the display. A null panel, progression or number holder
 * is accepted throughout.
 */
#include "game/buildings/school_teaching.h"

#include "engine/core/object.h"
#include "game/startup/unit_progression.h"
#include "game/ui/college_presentor.h"
#include "game/units/serial_numbers_holder.h"

namespace SchoolTeaching {

namespace {

// Without a holder the unit counts as the first of its role.
int NextSerialNumber(const SerialNumbersHolder* numbers, UnitRole role) {
    return numbers ? numbers->GetNextSerialNumberFor(role) : 1;
}

}  // namespace

std::vector<Engine::Vector3> PointPositions(const std::vector<Engine::Handle<Engine::Object>>& points) {
    std::vector<Engine::Vector3> positions;
    positions.reserve(points.size());
    for (const auto& point : points) {
        if (const Engine::Object* object = point.Get()) positions.push_back(object->GetTransform().Position());
    }
    return positions;
}

// A duration of zero or less counts as complete, which avoids dividing by zero; 3 s of 12 s gives
// 0.25.
float Progress(float duration, float timer) { return duration > 0.0f ? timer / duration : 1.0f; }

bool AdvanceFrame(CollegePresentor* panel, float deltaTime, float duration, float& timer, bool showSkips) {
    // Written through the reference into the caller's own field, so the time carries over to the
    // next frame.
    timer += deltaTime;
    if (panel) {
        panel->UpdateProgressBar(duration, timer);
        panel->ShowProgressBar();
        if (showSkips) {
            panel->ShowSkipButtonsForLearning();
        } else {
            panel->HideSkipButtonsForLearning();
        }
    }
    return timer >= duration;
}

void HidePanel(CollegePresentor* panel) {
    if (!panel) return;
    panel->HideProgressBar();
    panel->HideSkipButtonsForLearning();
}

ResourcesAmount CostForSettler(const UnitProgression* progression, const SerialNumbersHolder* numbers, UnitRole role) {
    if (!progression) return {};
    // A settler has no level in the trade yet, so the step asked for starts from level 0.
    return progression->GetCostsForNextLevel(0, NextSerialNumber(numbers, role));
}

float DurationForSettler(const UnitProgression* progression, const SerialNumbersHolder* numbers, UnitRole role) {
    if (!progression) return 0.0f;
    return progression->GetDurationForNextLevel(0, NextSerialNumber(numbers, role));
}

}  // namespace SchoolTeaching
