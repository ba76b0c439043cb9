#pragma once

#include <string>

struct OfferColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};

// Timing and strength of one boost offer.
struct OfferParams {
    std::string ID;
    bool expireable = false;
    float duration = 0.0f;
    float expireTime = 0.0f;
    float speed = 1.0f;
    OfferColor color;
    std::string icon;
};
