#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Collider2D;

// The scene's trigger bookkeeping. Overlaps between running colliders are computed once per frame
// (before Update); a pair that starts touching reports enter, one that stops reports exit. A collider
// that is disabled, deactivated or destroyed reports exit for each of its contacts at once; one that is
// enabled again while overlapping reports enter at the next computation.
class Physics2D {
public:
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);

    // Computes this frame's contacts and delivers the reports: exits first, then enters, each in
    // collider order.
    void Step();
    // Reports exit for every contact of `collider` and forgets them.
    void ReportExits(Collider2D& collider);

    bool AreTouching(const Collider2D& a, const Collider2D& b) const;
    // Running colliders overlapping the circle whose object's layer is one of `layers` (any layer
    // when empty), in collider order.
    std::vector<Collider2D*> OverlapCircle(Vector2 center, float radius,
                                           const std::vector<std::string>& layers = {}) const;
    std::vector<Collider2D*> OverlapPoint(Vector2 point, const std::vector<std::string>& layers = {}) const;

private:
    using Pair = std::pair<Collider2D*, Collider2D*>;  // first has the lower order

    static Pair MakePair(Collider2D& a, Collider2D& b);
    static bool PairLess(const Pair& a, const Pair& b);
    static void Deliver(Collider2D& self, Collider2D& other, bool enter);
    static bool LayerMatches(const Collider2D& collider, const std::vector<std::string>& layers);

    std::vector<Collider2D*> colliders;  // creation order
    std::vector<Pair> contacts;          // sorted by PairLess
    std::uint64_t nextOrder = 1;
};

}  // namespace Engine
