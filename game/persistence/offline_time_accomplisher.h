#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/device/seeded_random.h"
#include "engine/nrbf/value.h"
#include "engine/signal/event.h"
#include "engine/time/routine.h"
#include "game/persistence/offline_report.h"
#include "game/persistence/saveable.h"

class OfflineEntity;

// Measures how long the game was closed and replays that time, so that the villagers go on working
// while nobody plays. It saves the local time of each save; on restore the time away is the time
// since then (never negative: a clock set back gives 0), at most `maxOfflineSeconds`.
//
// The replay steps every OfflineEntity of the scene `updatesCountPerFrame` times per round, each
// step standing for one frame. It runs either one round per frame (AccomplishOfflineTime) or as
// many rounds as fit into a frame's real-time budget, each further round in a frame of the clock
// alone (AccomplishOfflineTimeFast); both perform the same steps in the same order, so when the
// frames are `fastFrameSeconds` long both end the same. The steps draw their random numbers from
// a stream of the replay's own, seeded from the scene's at the start, so that whatever else draws
// between two rounds (the music, a newcomer) cannot change what the replay does.
class OfflineTimeAccomplisher : public Engine::Component, public ISaveable, public IInitializable {
public:
    // Scene values.
    bool _debug = false;
    int updatesCountPerFrame = 10;
    // The time away counts up to this much; what lies beyond is not replayed.
    double maxOfflineSeconds = 24.0 * 3600.0;
    // Length of a round's frame in the fast replay: the game's normal frame.
    float fastFrameSeconds = 1.0f / 60.0f;
    // Real seconds the fast replay may take of one frame before it lets the frame be drawn.
    double fastBudgetSecondsPerFrame = 0.05;
    // Replaces the measured time away on the next restore or initialization, once (a developer's
    // "pretend the last save was that long ago"); the cap still applies.
    std::optional<double> pretendedAwaySeconds;

    // Raised when a replay has ended, with what it did.
    Engine::Event<const OfflineReport&> OnOfflineTimeAccomplished;

    // The replay, one round per frame, each step at the frame's own duration.
    Engine::Routine AccomplishOfflineTime();
    // The same replay with every round but the first of each real frame in a frame of the clock
    // alone, `fastFrameSeconds` long, until the frame's real-time budget is spent.
    Engine::Routine AccomplishOfflineTimeFast();

    double OfflineTime() const { return offlineTime; }
    double AccomplishTime() const { return accomplishTime; }
    // The part of the replay done, 0..1; 1 when there is nothing to replay.
    float Progress() const;
    bool IsAccomplishing() const { return accomplishing; }
    // Rounds run by the last or current replay.
    std::int64_t RoundsRun() const { return roundsRun; }
    const OfflineReport& LastReport() const { return report; }
    const Engine::Nrbf::DateTime& LastSession() const { return lastSession; }

    std::string FullTypeName() const override { return "OfflineTimeAccomplisher"; }
    SaveState CaptureState() override;
    bool RestoringState(const SaveState& state) override;
    void Initialize() override;

private:
    // Takes every replayable object of the scene and pauses its own per-frame work.
    void Begin();
    bool HasTimeLeft() const;
    // One round at the current frame's duration; false once nothing is left to replay.
    bool RunRound();
    // Resumes every object's own work and reports what the replay did.
    void Finish();
    void SetOfflineTime(double measured);
    void RunEntitiesOnce();
    std::int64_t LocalTicksNow() const;

    std::vector<Engine::Handle<OfflineEntity>> allEntities;
    // Every object the replay paused, to resume each one of them at the end.
    std::vector<Engine::Handle<OfflineEntity>> pausedEntities;
    double accomplishTime = 0.0;
    Engine::Nrbf::DateTime lastSession;
    double offlineTime = 0.0;

    double measuredAway = 0.0;
    double replayTotal = 0.0;
    bool accomplishing = false;
    std::int64_t roundsRun = 0;
    std::optional<Engine::SeededRandom> replayRandom;
    VillageSnapshot before;
    OfflineReport report;
};
