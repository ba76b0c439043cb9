#pragma once

#include <memory>

#include "engine/figure/track_entry.h"
#include "engine/time/wait.h"

namespace Engine {

// `co_await WaitForCompletion{entry}` resumes a routine after the entry's next completion (the end
// of the animation, or of the current pass of a loop), or once the entry was replaced or cleared,
// so a routine never hangs on an animation that will not finish. A null entry does not wait.
class WaitForCompletion : public CustomWait {
public:
    explicit WaitForCompletion(std::shared_ptr<TrackEntry> entry_)
        : entry(std::move(entry_)), completionsAtStart(entry ? entry->Completions() : 0) {}

    bool KeepWaiting() override {
        return entry && !entry->HasEnded() && entry->Completions() == completionsAtStart;
    }

private:
    std::shared_ptr<TrackEntry> entry;
    int completionsAtStart;
};

}  // namespace Engine
