/*
 * Checks the two countdown formats for offers: the preview always prints hours, the slot only when
 * there are any.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/ui/offer_timer_text.h"

namespace {

TEST(OfferTimerText, PrintsHoursMinutesAndSecondsNeverNegative) {
    // Part seconds round up before the split, so 59.5 becomes a full minute; negative and NaN
    // print as zero.
    const struct {
        float seconds;
        const char* preview;
        const char* slot;
    } cases[] = {
        {3725.0f, "1:02:05", "1:02:05"}, {125.0f, "0:02:05", "2:05"}, {59.5f, "0:01:00", "1:00"},
        {0.2f, "0:00:01", "0:01"},       {0.0f, "0:00:00", "0:00"},   {-3.0f, "0:00:00", "0:00"},
        {NAN, "0:00:00", "0:00"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(OfferPreviewTimerText(row.seconds), row.preview) << row.seconds;
        EXPECT_EQ(OfferSlotTimerText(row.seconds), row.slot) << row.seconds;
    }
}

}  // namespace
