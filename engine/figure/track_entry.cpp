/*
 * Derives an entry's fade-in share and pose time from its running times.
 */
#include "engine/figure/track_entry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float TrackEntry::MixAlpha() const { return mixDuration > 0.0f ? std::min(1.0f, mixTime / mixDuration) : 1.0f; }

float TrackEntry::AnimationTime() const {
    const float duration = Duration();
    if (duration <= 0.0f) return 0.0f;
    // At track time 5, a 2-second animation gives 1 when looping and 2 otherwise.
    if (loop) return std::fmod(trackTime, duration);
    return std::min(trackTime, duration);
}

}  // namespace Engine
