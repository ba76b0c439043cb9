#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ads/scripted_rewarded_videos.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/device/seeded_random.h"
#include "engine/device/system_clock.h"
#include "engine/device/system_device.h"
#include "engine/input/input.h"
#include "engine/io/local_file_system.h"
#include "engine/net/curl_web_requests.h"
#include "engine/store/scripted_purchases.h"
#include "engine/scene/services.h"

struct Options;

// The real platform services of one run, made from the command line and kept alive for the scene.
class Platform {
public:
    Platform(const Options& options, Engine::WebRequestSettings webSettings);

    Engine::Services Services();
    Engine::IWebRequests& Web() { return web; }
    Engine::Input& GetInput() { return input; }
    Engine::ScriptedRewardedVideos& RewardedVideos() { return videos; }
    // What the next rewarded video does, in the headless runs and in the window alike.
    Engine::RewardedVideoOutcomes& VideoOutcomes() { return videoOutcomes; }
    Engine::ScriptedPurchases& Store() { return store; }
    // What the buyer does at the next purchase, in the headless runs and in the window alike.
    Engine::PurchaseOutcomes& PurchaseOutcomes() { return purchaseOutcomes; }

private:
    Engine::SystemDevice device;
    Engine::SystemClock clock;
    Engine::LocalFileSystem files;
    Engine::CurlWebRequests web;
    Engine::SeededRandom random;
    // Headless runs: scripted input, and sound that keeps time without a device. The window brings
    // its own for the run.
    Engine::Input input;
    Engine::SilentAudioBackend silence;
    // Headless runs: rewarded videos whose outcome the input script chooses. The window brings its
    // stand-in video for the run.
    Engine::RewardedVideoOutcomes videoOutcomes;
    Engine::ScriptedRewardedVideos videos{videoOutcomes};
    // Headless runs: a store whose buyer does what the input script chooses. The window brings its
    // test-store dialog for the run.
    Engine::PurchaseOutcomes purchaseOutcomes;
    Engine::ScriptedPurchases store{purchaseOutcomes};
};
