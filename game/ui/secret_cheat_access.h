#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

// The hidden way to the developer panel: an inconspicuous spot of the screen that counts taps and,
// after `tapRequired` of them, shows the panel's button. Only a build or configuration with the
// developer setting on ever shows it; elsewhere the taps are counted and nothing appears.
class SecretCheatAccess : public Engine::Component {
public:
    // Scene values.
    Engine::Handle<Engine::Object> button;
    std::int32_t tapRequired = 7;
    // The developer setting (data/developer_settings.json); off in the shipped game.
    bool revealAllowed = false;

    std::int32_t tapCount = 0;

    // Bound to the spot. The count is never reset.
    void RegistreTap();
};
