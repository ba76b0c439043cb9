#pragma once

namespace Engine {

class IAudioBackend;
class IRewardedVideoService;
class IClock;
class IDevice;
class IFileSystem;
class IRandom;
class IWebRequests;
class Input;
class Purchases;

// The platform services a scene's components may use. Not owned: the application (or a test)
// creates the real implementations and keeps them alive for the scene's lifetime. Any of them may be
// missing in a test that does not need it.
struct Services {
    IDevice* device = nullptr;
    IClock* clock = nullptr;
    IFileSystem* files = nullptr;
    IWebRequests* web = nullptr;
    IRandom* random = nullptr;
    // Pointer and key input of the frame, fed by the front-end (or a test).
    Input* input = nullptr;
    // Where sound goes; audio sources run silently without one.
    IAudioBackend* audio = nullptr;
    // Rewarded videos of the advertising service; none means no video can ever be shown.
    IRewardedVideoService* rewardedVideos = nullptr;
    // The store for goods bought with real money; none means nothing can be bought.
    Purchases* purchases = nullptr;
};

}  // namespace Engine
