#pragma once

#include <string>

// An offer's remaining time as its preview prints it: "1:02:05" (hours, minutes, seconds).
// The seconds are rounded up before the split, so 59.5 s reads "0:01:00", never "0:00:60"; a
// time below 0 (or not a number) reads as 0.
std::string OfferPreviewTimerText(float remainingSeconds);
// The same on a slot, where the hours are left out while there are none: "2:05".
std::string OfferSlotTimerText(float remainingSeconds);
// The whole seconds those texts show: a text needs writing again only when this changes.
long long OfferTimerShownSeconds(float remainingSeconds);
