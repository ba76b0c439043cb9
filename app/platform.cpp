/*
 * Builds one run's services from the command-line options and hands them out as a table of
 * pointers into the Platform itself, so the Platform must outlive everything that uses the table.
 */
#include "app/platform.h"

#include "app/options.h"
#include "engine/device/system_language.h"
#include "engine/io/persistent_data_path.h"
#include "engine/log/log.h"

namespace {

// Empty text and an unknown name both give no override, but only the unknown name is logged.
std::optional<Engine::SystemLanguage> LanguageOverride(const std::string& text) {
    if (text.empty()) return std::nullopt;
    auto language = Engine::ParseSystemLanguage(text);
    if (!language) Engine::Log::Warning("Unknown --language '" + text + "'; using the system's language");
    return language;
}

}  // namespace

Platform::Platform(const Options& options, Engine::WebRequestSettings webSettings)
    : device(LanguageOverride(options.language)),
      files(Engine::DefaultPersistentDataPath(options.dataDir)),
      web(webSettings),
      random(options.seed ? *options.seed : Engine::SeededRandom::EntropySeed()) {
    files.CreateDirectories(files.PersistentDataPath());
}

Engine::Services Platform::Services() {
    Engine::Services services;
    services.device = &device;
    services.clock = &clock;
    services.files = &files;
    services.web = &web;
    services.random = &random;
    services.input = &input;
    // Sound, videos and purchases start out as the headless versions.
    services.audio = &silence;
    services.rewardedVideos = &videos;
    services.purchases = &store;
    return services;
}
