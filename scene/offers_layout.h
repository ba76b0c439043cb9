#pragma once

#include <array>

#include "engine/core/math.h"
#include "game/common/offer_name.h"

// Scene values of the boost offers: the slots down the screen's right edge, under the camera
// buttons, and the preview panel in the middle of the screen.
namespace OffersLayout {

inline constexpr Engine::Vector2 slotSize{88.0f, 88.0f};
inline constexpr float slotSpacing = 10.0f;
// The first slot's top edge, from the screen's top: under the camera and map buttons, and the
// third slot still clear of the right movement button.
inline constexpr float slotsTop = -232.0f;
inline constexpr float slotsRightMargin = 20.0f;
inline constexpr Engine::Vector2 slotIconSize{60.0f, 60.0f};
inline constexpr Engine::Vector2 slotTimerSize{88.0f, 26.0f};

inline constexpr Engine::Vector2 previewSize{640.0f, 360.0f};
inline constexpr Engine::Vector2 previewIconSize{128.0f, 128.0f};
inline constexpr Engine::Vector2 takeButtonSize{260.0f, 70.0f};
inline constexpr Engine::Vector2 closeButtonSize{56.0f, 56.0f};

// Each offer: its kind, the id of its balance record (its icon and colour are the record's), and
// the identifier of its save entity.
struct OfferPlace {
    OfferName name;
    const char* recordId;
};
inline constexpr std::array offers = {
    OfferPlace{OfferName::SuperSkin, "offer_superSkin"},
    OfferPlace{OfferName::SpeedBoostHero, "offer_speedHero"},
    OfferPlace{OfferName::Autoharvest, "offer_autoharvest"},
    OfferPlace{OfferName::SpeedBoostHarvesters, "offer_speedHarvesters"},
    OfferPlace{OfferName::DoubleAmount, "offer_doubleAmount"},
};

}  // namespace OffersLayout
