#pragma once

#include <optional>
#include <string>

#include "engine/store/purchases.h"

namespace Engine {

// What the buyer does at the next purchase, chosen by whoever drives a run without a real store
// (an input script, a test). "buy", "cancel", "fail".
enum class PurchaseOutcome {
    Buy = 0,
    Cancel = 1,
    Fail = 2,
};

const char* PurchaseOutcomeName(PurchaseOutcome outcome);
std::optional<PurchaseOutcome> ParsePurchaseOutcome(const std::string& text);
PurchaseResult ResultOf(PurchaseOutcome outcome);

// The chosen outcome holds for the next purchase only. With nothing chosen a run without a screen
// cancels: nobody is there to pay, and a run never gets goods it did not ask for.
class PurchaseOutcomes {
public:
    void SetNext(PurchaseOutcome outcome) { next = outcome; }
    std::optional<PurchaseOutcome> Chosen() const { return next; }
    // The outcome of a purchase that starts now; the choice is used up.
    std::optional<PurchaseOutcome> TakeChosen() {
        const std::optional<PurchaseOutcome> taken = next;
        next.reset();
        return taken;
    }

private:
    std::optional<PurchaseOutcome> next;
};

}  // namespace Engine
