/*
 * Converts purchase outcomes to and from fixed lower-case words, and turns an outcome into the
 * result a purchase reports. Parsing compares against the same names that printing gives, so the
 * two stay in step.
 */
#include "engine/store/purchase_outcomes.h"

namespace Engine {

const char* PurchaseResultName(PurchaseResult result) {
    switch (result) {
        case PurchaseResult::Purchased: return "purchased";
        case PurchaseResult::Cancelled: return "cancelled";
        case PurchaseResult::Failed: return "failed";
    }
    // Reached only by a value outside the enum, which then reads as a failure.
    return "failed";
}

const char* PurchaseOutcomeName(PurchaseOutcome outcome) {
    switch (outcome) {
        case PurchaseOutcome::Buy: return "buy";
        case PurchaseOutcome::Cancel: return "cancel";
        case PurchaseOutcome::Fail: return "fail";
    }
    return "cancel";
}

std::optional<PurchaseOutcome> ParsePurchaseOutcome(const std::string& text) {
    // A new outcome must join this list too, or its name will not parse. The match is exact: "Buy"
    // gives nullopt.
    for (PurchaseOutcome outcome : {PurchaseOutcome::Buy, PurchaseOutcome::Cancel, PurchaseOutcome::Fail}) {
        if (text == PurchaseOutcomeName(outcome)) return outcome;
    }
    return std::nullopt;
}

PurchaseResult ResultOf(PurchaseOutcome outcome) {
    switch (outcome) {
        case PurchaseOutcome::Buy: return PurchaseResult::Purchased;
        case PurchaseOutcome::Cancel: return PurchaseResult::Cancelled;
        case PurchaseOutcome::Fail: return PurchaseResult::Failed;
    }
    return PurchaseResult::Failed;
}

}  // namespace Engine
