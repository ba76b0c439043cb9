/*
 * Replaces the battle places under this object with a new pair for each battle, in battle order.
 * The position in the returned list is the battle index, which the controller relies on when it
 * looks up a pair.
 */
#include "game/battle/battle_centers_spawner.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/battle/centers_pair.h"
#include "game/startup/all_battles_data.h"

namespace Vastholm::Battle {

std::vector<Engine::Handle<CentersPair>> BattleCentersSpawner::SpawnAllCenters(const AllBattlesData& data) {
    const std::vector<Engine::Object*> earlier = GetObject().Children();
    // Switched off at once: the removal completes only at the end of the frame, and an earlier place
    // must not take the hero in the meantime.
    for (Engine::Object* child : earlier) {
        child->SetActive(false);
        GetScene().Destroy(*child);
    }
    allPairs.clear();
    const int count = static_cast<int>(data.battles.size());
    for (int index = 0; index < count; ++index) {
        // With 3 battles, 0 and 1 use the ordinary template and 2 the endless one; a single battle
        // is endless. A pair that could not be built is still added as an empty handle, which
        // keeps later indexes in step.
        allPairs.push_back(SpawnNextPair(index, index == count - 1 ? endlessPairPrefab : pairPrefab));
    }
    return allPairs;
}

Engine::Handle<CentersPair> BattleCentersSpawner::SpawnNextPair(int index, const Engine::Template& prefab) {
    if (!prefab) {
        Engine::Log::Error("Battle pair template is missing", &GetObject());
        return {};
    }
    Engine::Object& copy = GetScene().Instantiate(prefab, &GetObject());
    copy.SetName("Pair (" + std::to_string(index) + ")");
    auto* pair = copy.GetComponent<CentersPair>();
    if (!pair) {
        Engine::Log::Error("Battle pair template has no CentersPair", &copy);
        return {};
    }
    pair->SetPositionsOfCenters(GetPositonForLeftCenter(index), GetPositonForRightCenter(index));
    return Engine::Handle<CentersPair>(pair);
}

Engine::Vector3 BattleCentersSpawner::PositionAt(const std::vector<Engine::Vector3>& positions, int index) {
    if (positions.empty()) return {};
    const std::size_t last = positions.size() - 1;
    // With 2 positions, index 5 gives the second.
    return positions[std::min(static_cast<std::size_t>(index), last)];
}

}  // namespace Vastholm::Battle
