#pragma once

#include "engine/core/handle.h"
#include "game/economy/wallet.h"
#include "game/shop/ads.h"

// The gem and video skips of a building's timed work (a teaching, a meal). The building decides
// whether a skip is offered at all; these only pay and fill its timer.
namespace TimedSkip {

// Pays `price` in gems and, when the wallet takes it, fills the timer.
inline void ForGems(int price, float duration, float& timer) {
    if (Wallet::instance && Wallet::instance->TrySpendDiamonds(price)) timer = duration;
}

// Asks for a rewarded video. The reward may come frames later: it reaches `confirm` only while
// the owner still lives, naming the run it was asked for, so the owner can refuse an old one.
template <class Owner>
void ForVideo(Owner& owner, void (Owner::*confirm)(int), int forRun) {
    const Engine::Handle<Owner> self(&owner);
    Ads::RequestReward(owner.GetScene(), [self, confirm, forRun] {
        if (Owner* alive = self.Get()) (alive->*confirm)(forRun);
    });
}

}  // namespace TimedSkip
