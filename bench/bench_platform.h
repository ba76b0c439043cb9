#pragma once

#include <filesystem>
#include <string_view>

#include "engine/audio/silent_audio_backend.h"
#include "engine/device/seeded_random.h"
#include "engine/device/system_clock.h"
#include "engine/device/system_device.h"
#include "engine/input/input.h"
#include "engine/io/local_file_system.h"
#include "engine/log/log.h"
#include "engine/scene/services.h"

// Keeps the game's log lines out of the measured time and the benchmark's table.
class QuietSink : public Engine::ILogSink {
public:
    void Write(Engine::LogLevel, std::string_view, std::string_view) override {}
};

// The headless game's services, as the program makes them, over a persistent folder of its own.
struct HeadlessPlatform {
    explicit HeadlessPlatform(const std::filesystem::path& folder) : files(folder) {}
    Engine::Services Services() {
        Engine::Services services;
        services.device = &device;
        services.clock = &clock;
        services.files = &files;
        services.random = &random;
        services.input = &input;
        services.audio = &silence;
        return services;
    }
    Engine::SystemDevice device;
    Engine::SystemClock clock;
    Engine::LocalFileSystem files;
    Engine::SeededRandom random{7};
    Engine::Input input;
    Engine::SilentAudioBackend silence;
};
