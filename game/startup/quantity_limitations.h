#pragma once

// Population limits: the initial counts plus the per-level values times the summed levels of all
// houses (or barracks).
struct QuantityLimitations {
    int initialSettlersCount = 0;
    int initialWarriorsCount = 0;
    int settlersPerApartmentLevel = 0;
    int warriorsPerBarrackLevel = 0;

    void SetData(int settlersForFirstLevel, int settlersPerLevel, int warriorsForFirstLevel, int warriorsPerLevel) {
        initialSettlersCount = settlersForFirstLevel;
        settlersPerApartmentLevel = settlersPerLevel;
        initialWarriorsCount = warriorsForFirstLevel;
        warriorsPerBarrackLevel = warriorsPerLevel;
    }
};
