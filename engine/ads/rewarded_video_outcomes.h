#pragma once

#include <optional>
#include <string>

namespace Engine {

// What the next rewarded video does.
enum class RewardedVideoOutcome {
    // Watched to its end: the reward is earned.
    Watch = 0,
    // Closed by the viewer before its end: no reward.
    Close = 1,
    // None can be shown.
    Unavailable = 2,
};

// "watch", "close", "unavailable".
const char* RewardedVideoOutcomeName(RewardedVideoOutcome outcome);
std::optional<RewardedVideoOutcome> ParseRewardedVideoOutcome(const std::string& text);

// The outcome chosen for the next rewarded video by whoever drives a run without a real
// advertising network (an input script, a test). The stand-in services of the headless runner and
// of the window both follow it; by default a video is watched.
class RewardedVideoOutcomes {
public:
    // `Unavailable` holds until the next load, which brings a video again; `Watch` and `Close` are
    // used up by the next video shown.
    void SetNext(RewardedVideoOutcome outcome) { next = outcome; }
    RewardedVideoOutcome Next() const { return next; }
    bool VideoUnavailable() const { return next == RewardedVideoOutcome::Unavailable; }

    // A load starts: the load that follows a refused request brings a video again.
    void LoadStarted() {
        if (next == RewardedVideoOutcome::Unavailable) next = RewardedVideoOutcome::Watch;
    }
    // A video is shown: whether it is to be watched to its end. Back to the default afterwards.
    bool TakeWatchedForShow() {
        const bool watched = next != RewardedVideoOutcome::Close;
        next = RewardedVideoOutcome::Watch;
        return watched;
    }

private:
    RewardedVideoOutcome next = RewardedVideoOutcome::Watch;
};

}  // namespace Engine
