#pragma once

#include "engine/device/device.h"

namespace Testing {

// A device whose language the test chooses: a phone's system language cannot be set from a
// test, so this stands in for it behind the same interface.
class FixedDevice : public Engine::IDevice {
public:
    explicit FixedDevice(Engine::SystemLanguage deviceLanguage = Engine::SystemLanguage::English)
        : language(deviceLanguage) {}

    Engine::SystemLanguage SystemLanguage() const override { return language; }
    int ScreenWidth() const override { return screenWidth; }
    int ScreenHeight() const override { return screenHeight; }
    void SetScreenSize(int width, int height) override {
        screenWidth = width;
        screenHeight = height;
    }

    void SetSystemLanguage(Engine::SystemLanguage deviceLanguage) { language = deviceLanguage; }

private:
    Engine::SystemLanguage language;
    int screenWidth = 1280;
    int screenHeight = 720;
};

}  // namespace Testing
