#pragma once

#include "engine/io/local_file_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "tests/support/temp_dir.h"

namespace Testing {

// A scene whose only platform service is a fresh persistent folder, as the tests that build the
// village need it: derive a fixture from it beside ::testing::Test, so that the scene exists before
// the fixture's own members (a log capture, the village) are made.
struct PersistentScene {
    TempDir persistent;
    Engine::LocalFileSystem files{persistent.Path()};
    Engine::Scene scene{[this] {
        Engine::Services services;
        services.files = &files;
        return services;
    }()};
};

}  // namespace Testing
