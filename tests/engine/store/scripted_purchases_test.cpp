/*
 * Checks that a purchase begun with Buy stays pending until Poll hands its one result to the
 * callback. The store and the test share one PurchaseOutcomes object: SetNext puts a choice in,
 * the purchase takes it out, and an empty choice counts as a cancel. A last test covers turning
 * outcomes into names and back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/store/scripted_purchases.h"

namespace {

using Engine::PurchaseOutcome;
using Engine::PurchaseResult;

TEST(ScriptedPurchases, EachPurchaseEndsAsChosenAtTheNextPollAndAnUnchosenOneIsCancelled) {
    struct Case {
        std::optional<PurchaseOutcome> chosen;
        PurchaseResult result;
    };
    const Case cases[] = {{PurchaseOutcome::Buy, PurchaseResult::Purchased},
                          {PurchaseOutcome::Cancel, PurchaseResult::Cancelled},
                          {PurchaseOutcome::Fail, PurchaseResult::Failed},
                          {std::nullopt, PurchaseResult::Cancelled}};
    Engine::PurchaseOutcomes outcomes;
    Engine::ScriptedPurchases store(outcomes);
    for (const Case& c : cases) {
        // The last row sets nothing, so it passes only if the row before it used up its Fail.
        if (c.chosen) outcomes.SetNext(*c.chosen);
        std::vector<PurchaseResult> results;
        store.Buy("gems", "1 $", [&](PurchaseResult result) { results.push_back(result); });
        EXPECT_TRUE(results.empty()) << "never from inside Buy";
        EXPECT_TRUE(store.IsBuying());
        store.Poll();
        EXPECT_EQ(results, std::vector<PurchaseResult>{c.result});
        EXPECT_FALSE(store.IsBuying());
        EXPECT_EQ(outcomes.Chosen(), std::nullopt) << "the choice is used up";
    }
}

TEST(ScriptedPurchases, APurchaseAskedForWhileOneRunsFailsAndLeavesTheFirstAlone) {
    Engine::PurchaseOutcomes outcomes;
    Engine::ScriptedPurchases store(outcomes);
    outcomes.SetNext(PurchaseOutcome::Buy);
    std::vector<PurchaseResult> first, second;
    store.Buy("a", "1 $", [&](PurchaseResult result) { first.push_back(result); });
    store.Buy("b", "1 $", [&](PurchaseResult result) { second.push_back(result); });
    store.Poll();
    EXPECT_EQ(first, std::vector<PurchaseResult>{PurchaseResult::Purchased});
    EXPECT_EQ(second, std::vector<PurchaseResult>{PurchaseResult::Failed});
    // The refused request is recorded too, in the order of the calls.
    EXPECT_EQ(store.Requested(), (std::vector<std::string>{"a", "b"}));
}

TEST(PurchaseOutcomes, NamesReadBackAndAnythingElseIsRefused) {
    for (PurchaseOutcome outcome : {PurchaseOutcome::Buy, PurchaseOutcome::Cancel, PurchaseOutcome::Fail}) {
        EXPECT_EQ(Engine::ParsePurchaseOutcome(Engine::PurchaseOutcomeName(outcome)), outcome);
    }
    EXPECT_EQ(Engine::ParsePurchaseOutcome("refund"), std::nullopt);
    // Matching is case-sensitive. As each name must read back, the name of PurchaseOutcome::Buy
    // cannot be "Buy" itself.
    EXPECT_EQ(Engine::ParsePurchaseOutcome("Buy"), std::nullopt);
}

}  // namespace
