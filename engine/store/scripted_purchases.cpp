/*
 * Queues a completion for each purchase and delivers it at the next Poll, so `done` never runs
 * inside Buy.
 */
#include "engine/store/scripted_purchases.h"

#include <utility>

namespace Engine {

void ScriptedPurchases::Buy(const std::string& productId, const std::string&,
                            std::function<void(PurchaseResult)> done) {
    requested.push_back(productId);
    if (buying) {
        // A refusal returns before TakeChosen, so the chosen outcome stays for the next accepted
        // purchase.
        due.push_back({PurchaseResult::Failed, std::move(done), false});
        return;
    }
    buying = true;
    const std::optional<PurchaseOutcome> chosen = outcomes.TakeChosen();
    due.push_back({ResultOf(chosen.value_or(PurchaseOutcome::Cancel)), std::move(done), true});
}

void ScriptedPurchases::Poll() {
    // Taken out before calling: a completion may start the next purchase at once.
    std::vector<Completion> now = std::exchange(due, {});
    for (Completion& completion : now) {
        // Cleared before the callback, so a Buy made inside it is accepted.
        if (completion.endsPurchase) buying = false;
        if (completion.done) completion.done(completion.result);
    }
}

}  // namespace Engine
