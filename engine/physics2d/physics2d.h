#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics2d/collider2d.h"

namespace Engine {

class Component;

// The scene's trigger bookkeeping. Overlaps between running colliders are computed once per frame
// (before Update); a pair that starts touching reports enter, one that stops reports exit. A collider
// that is disabled, deactivated or destroyed reports exit for each of its contacts at once; one that is
// enabled again while overlapping reports enter at the next computation. A pair is only considered
// when each collider takes contacts from the other's layer (see Collider2D::SetContactLayers).
//
// The broad phase sweeps along x over a list kept sorted between frames: the street is long and
// narrow, things move little from one frame to the next, so re-sorting is nearly free and few boxes
// share an x interval. Each collider's world geometry is computed once per step.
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

    // A collider's place in the sweep, with its geometry as of this step.
    struct Body {
        Collider2D* collider = nullptr;
        Bounds2D bounds;
        Vector2 center;
        float radius = 0.0f;  // circles only
        std::size_t layer = 0;
        bool running = false;
        bool circle = false;
    };

    static Pair MakePair(Collider2D& a, Collider2D& b);
    static bool PairLess(const Pair& a, const Pair& b);
    static bool LayerMatches(const Collider2D& collider, const std::vector<std::string>& layers);
    static bool Touch(const Body& a, const Body& b);
    void RefreshBodies();
    void FindPairs();
    void Deliver(Collider2D& self, Collider2D& other, bool enter);

    std::vector<Collider2D*> colliders;  // creation order
    std::vector<Body> sweep;             // every collider, by bounds.min.x as of the last step
    std::vector<Pair> contacts;          // sorted by PairLess
    std::uint64_t nextOrder = 1;

    // Kept between steps so that a frame allocates nothing once they have grown.
    std::vector<std::vector<const Body*>> open;  // by layer: bodies whose x interval is still open
    std::vector<Pair> now;
    std::vector<Pair> exited;
    std::vector<Pair> entered;
};

}  // namespace Engine
