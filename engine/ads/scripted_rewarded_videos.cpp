/*
 * Load and Show only record a request with its callbacks, and Poll settles both later, so no
 * callback runs inside the call that asked for it.
 */
#include "engine/ads/scripted_rewarded_videos.h"

#include <utility>

namespace Engine {

void ScriptedRewardedVideos::Load(const std::string& adUnitId, std::function<void(bool loaded)> done) {
    ++loadsRequested;
    lastAdUnitId = adUnitId;
    loaded = false;
    pendingLoad = std::move(done);
    outcomes.LoadStarted();
}

bool ScriptedRewardedVideos::CanShow() const {
    return initialized && loaded && !showing && !outcomes.VideoUnavailable();
}

bool ScriptedRewardedVideos::Show(std::function<void()> rewarded, std::function<void()> closed) {
    if (!CanShow()) return false;
    // One load pays for one show: CanShow stays false until another load completes.
    loaded = false;
    showing = Showing{std::move(rewarded), std::move(closed), outcomes.TakeWatchedForShow()};
    return true;
}

void ScriptedRewardedVideos::Poll() {
    // Taken out before calling: a callback may load or show the next video at once.
    if (showing) {
        Showing ended = std::move(*showing);
        showing.reset();
        if (ended.watched && ended.rewarded) ended.rewarded();
        if (ended.closed) ended.closed();
    }
    // Tested after the show's callbacks have run, so a load requested from `closed` is completed
    // in this same Poll.
    if (pendingLoad) {
        std::function<void(bool)> done = std::move(pendingLoad);
        pendingLoad = nullptr;
        loaded = initialized;
        done(loaded);
    }
}

}  // namespace Engine
