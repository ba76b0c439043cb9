/*
 * Checks that a building's id is its index in the array, and that unknown buildings and ids
 * outside the array give -1 and null.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/persistence/building_converter.h"

namespace {

struct FakeBuilding {
    int tag;
};

TEST(BuildingConverter, IdsAreIndicesAndAnythingElseIsNoBuilding) {
    FakeBuilding castle{1}, kitchen{2}, elsewhere{3};
    BuildingConverter<const FakeBuilding*> converter;
    converter.allBuildings = {&castle, &kitchen};

    EXPECT_EQ(converter.GetID(&castle), 0);
    EXPECT_EQ(converter.GetID(&kitchen), 1);
    EXPECT_EQ(converter.GetID(&elsewhere), -1);
    EXPECT_EQ(converter.GetID(nullptr), -1);
    EXPECT_EQ(converter.GetBuilding(1), &kitchen);
    // With two buildings the valid ids are 0 and 1, so 2 is the first one past the end.
    for (std::int32_t id : {-1, -2, 2, 3, INT_MAX, INT_MIN}) EXPECT_EQ(converter.GetBuilding(id), nullptr) << id;
}

TEST(BuildingConverter, AnEmptySlotInTheArrayIsNotFoundByNoBuilding) {
    FakeBuilding castle{1};
    BuildingConverter<const FakeBuilding*> converter;
    converter.allBuildings = {nullptr, &castle};
    // A plain search for null would find slot 0; the empty slot still counts as a place, so the
    // castle's id is 1.
    EXPECT_EQ(converter.GetID(nullptr), -1);
    EXPECT_EQ(converter.GetID(&castle), 1);
}

}  // namespace
