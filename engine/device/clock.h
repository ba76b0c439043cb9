#pragma once

#include <cstdint>

#include "engine/device/date_time.h"

namespace Engine {

// The wall clock of the device, in local time, and a steady clock for limits in real time. Game time
// and frame durations are not here: they come from the frame loop, which a headless run simulates.
class IClock {
public:
    virtual ~IClock() = default;

    // The local date and time, to the millisecond.
    virtual DateTime Now() const = 0;
    // The same moment as ticks (see date_time.h) of local time, i.e. with the UTC offset in
    // force added, to 100 ns.
    virtual std::int64_t NowTicks() const = 0;
    // Real seconds since an arbitrary fixed moment; never goes back, whatever the wall clock does.
    // What network limits and start-up durations are measured on.
    virtual double MonotonicSeconds() const = 0;
};

}  // namespace Engine
