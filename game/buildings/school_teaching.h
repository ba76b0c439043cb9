#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/common/resources_amount.h"
#include "game/common/unit_role.h"

namespace Engine {
class Object;
}
class CollegePresentor;
class SerialNumbersHolder;
class UnitProgression;

// The teaching steps the settler school and the warrior school share. Each school keeps its own
// fields (the scene, the save records and the tools read them by name) and its own rules: who may
// learn, the limits, the refusals.
namespace SchoolTeaching {

// Where the learner walks, in order; a point whose object is gone is left out.
std::vector<Engine::Vector3> PointPositions(const std::vector<Engine::Handle<Engine::Object>>& points);

float Progress(float duration, float timer);

// One frame at the learning point: advances the timer and draws the bar and, when `showSkips`,
// the skip buttons. True once the timer is full.
bool AdvanceFrame(CollegePresentor* panel, float deltaTime, float duration, float& timer, bool showSkips);

// The teaching is over: the bar and the skip buttons go.
void HidePanel(CollegePresentor* panel);

// The price list of the serial number the next unit of `role` will get, for a settler.
ResourcesAmount CostForSettler(const UnitProgression* progression, const SerialNumbersHolder* numbers, UnitRole role);
float DurationForSettler(const UnitProgression* progression, const SerialNumbersHolder* numbers, UnitRole role);

}  // namespace SchoolTeaching
