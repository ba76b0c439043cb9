#pragma once

#include <functional>
#include <string>

namespace Engine {

// A rewarded-video advertising service: a video is loaded ahead for an ad unit, shown on request,
// and the viewer earns a reward by watching it to its end. Every call and every callback happens on
// the main thread; callbacks are never called from inside the call that registered them.
class IRewardedVideoService {
public:
    virtual ~IRewardedVideoService() = default;

    // Prepares the service once, before the first load.
    virtual void Initialize() = 0;
    // Starts loading a video for `adUnitId`. `done` is called once: true when a video is ready to
    // show, false when none came. A load requested while another runs replaces it, and the
    // replaced one is never reported.
    virtual void Load(const std::string& adUnitId, std::function<void(bool loaded)> done) = 0;
    // A loaded video can be shown now.
    virtual bool CanShow() const = 0;
    // Shows the loaded video; false (and no callback) when none can be shown. `rewarded` runs when
    // the viewer has earned the reward, `closed` when the video has gone away (after `rewarded`,
    // when that came). The shown video is used up: the next one needs a new load.
    virtual bool Show(std::function<void()> rewarded, std::function<void()> closed) = 0;
    // Drops the loaded video, if any.
    virtual void Destroy() = 0;
};

}  // namespace Engine
