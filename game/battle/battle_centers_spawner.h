#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/template.h"

struct AllBattlesData;

namespace Vastholm::Battle {

class CentersPair;

// Builds one pair of battle places per battle from two templates; the last battle's pair is the
// endless one. Battles beyond the configured positions share the last position.
class BattleCentersSpawner : public Engine::Component {
public:
    // Scene values. Each template builds an object carrying a CentersPair.
    Engine::Template pairPrefab;
    Engine::Template endlessPairPrefab;
    std::vector<Engine::Vector3> positionsForLeftCenters;
    std::vector<Engine::Vector3> positionsForRightCenters;

    // Destroys the pairs of an earlier set-up (gone at the end of the frame) and builds new ones,
    // named "Pair (0)", "Pair (1)", ….
    std::vector<Engine::Handle<CentersPair>> SpawnAllCenters(const AllBattlesData& data);

    Engine::Vector3 GetPositonForLeftCenter(int index) const { return PositionAt(positionsForLeftCenters, index); }
    Engine::Vector3 GetPositonForRightCenter(int index) const { return PositionAt(positionsForRightCenters, index); }

private:
    Engine::Handle<CentersPair> SpawnNextPair(int index, const Engine::Template& prefab);
    static Engine::Vector3 PositionAt(const std::vector<Engine::Vector3>& positions, int index);

    std::vector<Engine::Handle<CentersPair>> allPairs;
};

}  // namespace Vastholm::Battle
