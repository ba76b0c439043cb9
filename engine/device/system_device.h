#pragma once

#include <optional>

#include "engine/device/device.h"

namespace Engine {

// The device this process runs on: the language comes from the locale environment, unless the
// front-end passes one explicitly (the --language option).
class SystemDevice : public IDevice {
public:
    static constexpr int defaultScreenWidth = 1280;
    static constexpr int defaultScreenHeight = 720;

    explicit SystemDevice(std::optional<Engine::SystemLanguage> languageOverride = std::nullopt);

    Engine::SystemLanguage SystemLanguage() const override { return language; }
    int ScreenWidth() const override { return screenWidth; }
    int ScreenHeight() const override { return screenHeight; }
    // Sizes below one pixel are refused with a warning and the previous size is kept.
    void SetScreenSize(int width, int height) override;

private:
    Engine::SystemLanguage language;
    int screenWidth = defaultScreenWidth;
    int screenHeight = defaultScreenHeight;
};

}  // namespace Engine
