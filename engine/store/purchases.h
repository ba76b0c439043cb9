#pragma once

#include <functional>
#include <string>

namespace Engine {

// How a purchase ended.
enum class PurchaseResult {
    // The store took the payment: the goods are the buyer's.
    Purchased = 0,
    // The buyer backed out; nothing was paid.
    Cancelled = 1,
    // The store could not complete it (no connection, a refused payment); nothing was paid.
    Failed = 2,
};

// "purchased", "cancelled", "failed".
const char* PurchaseResultName(PurchaseResult result);

// The platform's store for goods bought with real money. A purchase names a product of the store
// and the price text the buyer was shown; the store asks the buyer and reports how it ended. Every
// call and every completion happens on the main thread, and a completion is never called from
// inside the call that started it.
class Purchases {
public:
    virtual ~Purchases() = default;

    // Starts buying `productId`. `done` is called exactly once. While a purchase runs another one
    // is refused: its `done` reports `Failed` (at a later frame, like any completion).
    virtual void Buy(const std::string& productId, const std::string& priceText,
                     std::function<void(PurchaseResult)> done) = 0;
    // A purchase has started and not yet ended.
    virtual bool IsBuying() const = 0;
};

}  // namespace Engine
