#include "game/persistence/offline_time_accomplisher.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/device/clock.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/time/wait.h"
#include "game/common/offline_time_effected.h"
#include "game/persistence/offline_entity.h"

using Engine::Log;

namespace {

// Frame durations are floats: 60 s in frames of 0.02 s leaves a few microseconds over after the
// 300th round. What is left below this is rounding, not time away.
constexpr double roundingLeftover = 1e-4;
// How many objects ahead of the one being stepped the replay asks the memory for.
constexpr std::size_t prefetchDistance = 1;

}  // namespace

SaveState OfflineTimeAccomplisher::CaptureState() {
    return Engine::Nrbf::DateTime{LocalTicksNow(), Engine::Nrbf::DateTimeKind::Local};
}

bool OfflineTimeAccomplisher::RestoringState(const SaveState& state) {
    const auto* saved = std::get_if<Engine::Nrbf::DateTime>(&state);
    if (saved == nullptr) return false;
    lastSession = *saved;
    // Ticks are whole 100 ns steps, so the difference is exact before it becomes seconds. A save
    // from after the current clock (the clock was set back since) is not an error: nothing passed.
    const std::int64_t elapsed = LocalTicksNow() - lastSession.ticks;
    SetOfflineTime(elapsed > 0 ? static_cast<double>(elapsed) / 1e7 : 0.0);
    if (_debug) Log::Info("offline Time set to " + std::to_string(offlineTime), &GetObject());
    return true;
}

void OfflineTimeAccomplisher::Initialize() { SetOfflineTime(0.0); }

void OfflineTimeAccomplisher::SetOfflineTime(double measured) {
    // Pretended once: a later restart of the startup (the developer panel's new game) measures.
    if (pretendedAwaySeconds) measured = std::max(0.0, *pretendedAwaySeconds);
    pretendedAwaySeconds.reset();
    measuredAway = measured;
    offlineTime = std::min(measured, std::max(0.0, maxOfflineSeconds));
}

std::int64_t OfflineTimeAccomplisher::LocalTicksNow() const {
    const Engine::IClock* clock = GetScene().GetServices().clock;
    return clock ? clock->NowTicks() : 0;
}

float OfflineTimeAccomplisher::Progress() const {
    if (replayTotal <= 0.0) return 1.0f;
    return static_cast<float>(std::clamp(1.0 - accomplishTime / replayTotal, 0.0, 1.0));
}

void OfflineTimeAccomplisher::Begin() {
    if (_debug) Log::Info("start accomplish offline time", &GetObject());
    accomplishing = true;
    roundsRun = 0;
    accomplishTime = offlineTime;
    replayTotal = offlineTime;
    allEntities.clear();
    GetScene().ForEachObjectOfType<OfflineEntity>(
        [this](OfflineEntity& entity) { allEntities.emplace_back(entity); });
    pausedEntities = allEntities;
    replayRandom.reset();
    if (Engine::IRandom* shared = GetScene().GetServices().random) {
        const auto high = static_cast<std::uint64_t>(shared->Range(0, 1 << 30));
        const auto low = static_cast<std::uint64_t>(shared->Range(0, 1 << 30));
        replayRandom.emplace((high << 30) | low);
    }
    for (const Engine::Handle<OfflineEntity>& entity : pausedEntities) {
        entity->doSomethingUseful = entity->Component() != nullptr;
        if (IOfflineTimeEffected* replayed = entity->Component()) replayed->StartOfflineAccomplish();
    }
    before = TakeVillageSnapshot(GetScene(), allEntities);
}

void OfflineTimeAccomplisher::RunEntitiesOnce() {
    const std::size_t count = allEntities.size();
    for (std::size_t i = 0; i < count; ++i) {
        // While this object takes its steps, the next one's state is fetched from memory: with a
        // thousand units each one's first step would otherwise wait for it.
        if (i + prefetchDistance < count) {
            if (const OfflineEntity* next = allEntities[i + prefetchDistance].Get()) {
                __builtin_prefetch(next->Component());
                __builtin_prefetch(&next->GetObject());
            }
        }
        // A unit taken back by the pool or destroyed during the round is left out from here on.
        if (OfflineEntity* stepped = allEntities[i].Get(); stepped && stepped->doSomethingUseful) {
            stepped->DoSeveralUpdates(updatesCountPerFrame);
        }
    }
}

bool OfflineTimeAccomplisher::HasTimeLeft() const { return accomplishTime > roundingLeftover; }

bool OfflineTimeAccomplisher::RunRound() {
    if (!HasTimeLeft()) return false;
    if (allEntities.empty()) {
        accomplishTime = 0.0;
        return false;
    }
    if (replayRandom) {
        Engine::Services services = GetScene().GetServices();
        Engine::IRandom* shared = services.random;
        services.random = &*replayRandom;
        GetScene().SetServices(services);
        RunEntitiesOnce();
        services.random = shared;
        GetScene().SetServices(services);
    } else {
        RunEntitiesOnce();
    }
    std::erase_if(allEntities, [](const Engine::Handle<OfflineEntity>& entity) {
        return !entity || !entity->doSomethingUseful;
    });
    ++roundsRun;
    accomplishTime -= static_cast<double>(Time().deltaTime) * updatesCountPerFrame;
    // With nobody left to step, the rest of the time is dropped now rather than a frame later.
    if (allEntities.empty()) accomplishTime = 0.0;
    return true;
}

void OfflineTimeAccomplisher::Finish() {
    // Whatever is left is below a step: rounding of the frame durations.
    accomplishTime = 0.0;
    for (const Engine::Handle<OfflineEntity>& entity : pausedEntities) {
        if (!entity) continue;
        if (IOfflineTimeEffected* replayed = entity->Component()) replayed->FinishOfflineAccomplish();
    }
    report = OfflineReport{};
    report.awaySeconds = measuredAway;
    report.replayedSeconds = offlineTime;
    report.capSeconds = maxOfflineSeconds;
    report.capped = measuredAway > maxOfflineSeconds;
    CompareSnapshots(before, TakeVillageSnapshot(GetScene(), pausedEntities), report);
    before = VillageSnapshot{};
    pausedEntities.clear();
    allEntities.clear();
    replayRandom.reset();
    accomplishing = false;
    if (_debug) Log::Info("finish accomplish offline time", &GetObject());
    OnOfflineTimeAccomplished.Invoke(report);
}

Engine::Routine OfflineTimeAccomplisher::AccomplishOfflineTime() {
    Begin();
    while (RunRound()) {
        // A round that used up the time leaves nothing for the next frame.
        if (!HasTimeLeft()) break;
        co_await Engine::WaitForFrame{};
    }
    Finish();
}

Engine::Routine OfflineTimeAccomplisher::AccomplishOfflineTimeFast() {
    Begin();
    const Engine::IClock* clock = GetScene().GetServices().clock;
    const float frame = fastFrameSeconds > 0.0f ? fastFrameSeconds : 1.0f / 60.0f;
    // The first round of each real frame runs at that frame's clock, as the round-per-frame replay's
    // would; the others each get a frame of the clock alone.
    while (RunRound()) {
        if (!HasTimeLeft()) break;
        const double deadline = clock ? clock->MonotonicSeconds() + fastBudgetSecondsPerFrame : 0.0;
        bool more = true;
        // The clock is read every few rounds: reading it costs more than a round of a small village.
        for (int rounds = 1; more; ++rounds) {
            if (clock != nullptr && rounds % 16 == 0 && clock->MonotonicSeconds() >= deadline) break;
            GetScene().AdvanceClockOnly(frame);
            more = RunRound() && HasTimeLeft();
        }
        if (!more) break;
        co_await Engine::WaitForFrame{};
    }
    Finish();
}
