/*
 * Fixes the language at construction and keeps the last accepted screen size.
 */
#include "engine/device/system_device.h"

#include <stdlib.h>

#include <string>

#include "engine/log/log.h"

namespace Engine {

// The environment is read even when an override is given, because value_or's argument is evaluated
// first; the override still wins.
SystemDevice::SystemDevice(std::optional<Engine::SystemLanguage> languageOverride)
    : language(languageOverride.value_or(
          LanguageFromEnvironment(::getenv("LC_ALL"), ::getenv("LC_MESSAGES"), ::getenv("LANG")))) {}

void SystemDevice::SetScreenSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Warning("Ignored screen size " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    screenWidth = width;
    screenHeight = height;
}

}  // namespace Engine
