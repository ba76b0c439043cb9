#pragma once

#include "engine/device/clock.h"

namespace Engine {

// The operating system's clock and time zone (TZ, /etc/localtime).
class SystemClock : public IClock {
public:
    DateTime Now() const override;
    std::int64_t NowTicks() const override;
    double MonotonicSeconds() const override;
};

}  // namespace Engine
