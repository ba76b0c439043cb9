#pragma once

// A 3D position as the save file stores it.
struct SerializableVector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    SerializableVector() = default;
    SerializableVector(float _x, float _y, float _z) : x(_x), y(_y), z(_z) {}
    friend bool operator==(const SerializableVector&, const SerializableVector&) = default;
};
