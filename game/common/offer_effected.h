#pragma once

#include "game/common/offer_name.h"

// Something a timed boost offer changes while it runs.
class IOfferEffected {
public:
    virtual ~IOfferEffected() = default;
    virtual void StartBonus(OfferName name, float speed) = 0;
    virtual void FinishBonus(OfferName name) = 0;
};
