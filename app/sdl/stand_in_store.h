#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/store/purchase_outcomes.h"
#include "engine/store/purchases.h"

namespace Engine {
class Object;
class Scene;
}  // namespace Engine

namespace App {

// The desktop's store. No real store runs here and no money is ever taken: a purchase shows a
// full-screen dialog, plainly marked as a test store, that names the product and its price and
// offers "Confirm" and "Cancel". It is made of the scene's own interface elements, so input
// scripts can press its buttons and scene dumps show it. An outcome a script chose is followed at
// once, without the dialog. Completions come at the start of a frame.
class StandInStore : public Engine::Purchases {
public:
    static constexpr const char* panelName = "Test store";
    static constexpr const char* confirmButtonName = "Test store confirm button";
    static constexpr const char* cancelButtonName = "Test store cancel button";

    // Both must outlive the store.
    StandInStore(Engine::Scene& scene, Engine::PurchaseOutcomes& outcomes);
    ~StandInStore() override;
    StandInStore(const StandInStore&) = delete;
    StandInStore& operator=(const StandInStore&) = delete;

    void Buy(const std::string& productId, const std::string& priceText,
             std::function<void(Engine::PurchaseResult)> done) override;
    bool IsBuying() const override { return static_cast<bool>(pending); }

private:
    void Poll();
    void BuildDialog(const std::string& productId, const std::string& priceText);
    // The buyer answered: the dialog goes and the completion is due at the next frame.
    void Answer(Engine::PurchaseResult result);

    Engine::Scene& scene;
    Engine::PurchaseOutcomes& outcomes;
    std::uint64_t frameHook = 0;
    std::function<void(Engine::PurchaseResult)> pending;
    std::optional<Engine::PurchaseResult> answered;
    std::function<void(Engine::PurchaseResult)> refused;
    Engine::Handle<Engine::Object> dialog;
};

}  // namespace App
