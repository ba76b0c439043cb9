#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/store/purchase_outcomes.h"
#include "engine/store/purchases.h"

namespace Engine {

// The store of runs without a screen (the headless runner, tests): no payment, and each purchase
// ends as `outcomes` says (cancelled when nothing was chosen). Completions come at the next Poll,
// the way a real store reports at a frame boundary.
class ScriptedPurchases : public Purchases {
public:
    // `outcomes` must outlive the store.
    explicit ScriptedPurchases(PurchaseOutcomes& outcomes) : outcomes(outcomes) {}

    // Delivers the completions that are due. Call once per frame.
    void Poll();

    void Buy(const std::string& productId, const std::string& priceText,
             std::function<void(PurchaseResult)> done) override;
    bool IsBuying() const override { return buying; }

    // Every product asked for, in order (refused requests too).
    const std::vector<std::string>& Requested() const { return requested; }

private:
    struct Completion {
        PurchaseResult result;
        std::function<void(PurchaseResult)> done;
        bool endsPurchase;
    };

    PurchaseOutcomes& outcomes;
    bool buying = false;
    std::vector<Completion> due;
    std::vector<std::string> requested;
};

}  // namespace Engine
