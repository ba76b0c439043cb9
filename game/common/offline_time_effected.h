#pragma once

// Something the replay of time spent away drives step by step, instead of the frame loop.
class IOfflineTimeEffected {
public:
    virtual ~IOfflineTimeEffected() = default;
    // From here on the frame loop leaves the object alone.
    virtual void StartOfflineAccomplish() = 0;
    // One replayed frame, at whatever frame time the replay has set. `useful` tells the replay
    // whether the step did anything worth continuing for.
    virtual void SingleUpdate(bool& useful) = 0;
    virtual void FinishOfflineAccomplish() = 0;
};
