#pragma once

#include "engine/core/component.h"

class IOfflineTimeEffected;

// Marks an object whose work goes on while the game is closed: the replay of the time away steps
// its replayable component instead of the frame loop.
class OfflineEntity : public Engine::Component {
public:
    // What the last step reported: whether the object still has anything to do.
    bool doSomethingUseful = true;

    // Takes the object's replayable component; an object without one is reported and never stepped.
    void OnCreate() override;

    IOfflineTimeEffected* Component() const { return component; }
    // `count` replay steps in a row; each stores what it reported, and all of them run even when
    // one reports nothing useful.
    void DoSeveralUpdates(int count);

private:
    IOfflineTimeEffected* component = nullptr;
};
