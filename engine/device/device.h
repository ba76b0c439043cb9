#pragma once

#include "engine/device/system_language.h"

namespace Engine {

// What the game may ask about the device it runs on. Called on the main thread.
class IDevice {
public:
    virtual ~IDevice() = default;

    // Decided when the device service is made; it does not change while the game runs.
    virtual Engine::SystemLanguage SystemLanguage() const = 0;

    // The drawable area in pixels. The front-end sets it when the window opens or changes size.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual void SetScreenSize(int width, int height) = 0;
};

}  // namespace Engine
