/*
 * Turns rewarded-video outcomes into text names and back; parsing compares against the naming
 * function, so the two cannot disagree.
 */
#include "engine/ads/rewarded_video_outcomes.h"

namespace Engine {

const char* RewardedVideoOutcomeName(RewardedVideoOutcome outcome) {
    switch (outcome) {
        case RewardedVideoOutcome::Watch: return "watch";
        case RewardedVideoOutcome::Close: return "close";
        case RewardedVideoOutcome::Unavailable: return "unavailable";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "watch";
}

std::optional<RewardedVideoOutcome> ParseRewardedVideoOutcome(const std::string& text) {
    for (RewardedVideoOutcome outcome :
         {RewardedVideoOutcome::Watch, RewardedVideoOutcome::Close, RewardedVideoOutcome::Unavailable}) {
        // The match is exact, so "Close" with a capital gives nullopt.
        if (text == RewardedVideoOutcomeName(outcome)) return outcome;
    }
    return std::nullopt;
}

}  // namespace Engine
