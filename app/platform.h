#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/device/seeded_random.h"
#include "engine/device/system_clock.h"
#include "engine/device/system_device.h"
#include "engine/io/local_file_system.h"
#include "engine/net/curl_web_requests.h"
#include "engine/scene/services.h"

struct Options;

// The real platform services of one run, made from the command line and kept alive for the scene.
class Platform {
public:
    explicit Platform(const Options& options);

    Engine::Services Services();
    std::uint64_t Seed() const { return seed; }
    Engine::IWebRequests& Web() { return web; }

private:
    std::uint64_t seed;
    Engine::SystemDevice device;
    Engine::SystemClock clock;
    Engine::LocalFileSystem files;
    Engine::CurlWebRequests web;
    Engine::SeededRandom random;
};
