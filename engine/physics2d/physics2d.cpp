#include "engine/physics2d/physics2d.h"

#include <algorithm>

#include "engine/physics2d/collider2d.h"
#include "engine/scene/scene.h"

namespace Engine {
void Physics2D::Add(Collider2D& collider) {
    collider.order = nextOrder++;
    colliders.push_back(&collider);
    Body body;
    body.collider = &collider;
    sweep.push_back(body);
}

void Physics2D::Remove(Collider2D& collider) {
    std::erase(colliders, &collider);
    std::erase_if(sweep, [&](const Body& body) { return body.collider == &collider; });
    std::erase_if(contacts, [&](const Pair& p) { return p.first == &collider || p.second == &collider; });
}

Physics2D::Pair Physics2D::MakePair(Collider2D& a, Collider2D& b) {
    return a.order < b.order ? Pair{&a, &b} : Pair{&b, &a};
}

bool Physics2D::PairLess(const Pair& a, const Pair& b) {
    if (a.first->order != b.first->order) return a.first->order < b.first->order;
    return a.second->order < b.second->order;
}

bool Physics2D::LayerMatches(const Collider2D& collider, const std::vector<std::string>& layers) {
    if (layers.empty()) return true;
    const std::string& layer = collider.GetObject().Layer();
    return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

bool Physics2D::Touch(const Body& a, const Body& b) {
    // The bounds hold each shape, so a circle that misses them misses the shape too.
    if (!BoxesOverlap(a.bounds, b.bounds)) return false;
    if (b.circle) {
        if (a.circle) {
            const float sum = a.radius + b.radius;
            const Vector2 d = a.center - b.center;
            return d.x * d.x + d.y * d.y <= sum * sum;
        }
        return DistanceSquaredToBox(b.center, a.bounds) <= b.radius * b.radius;
    }
    if (a.circle) return DistanceSquaredToBox(a.center, b.bounds) <= a.radius * a.radius;
    return true;
}

void Physics2D::Deliver(Collider2D& self, Collider2D& other, bool enter) {
    // By index over the components there at the start: a handler may add components (appended) or
    // destroy them (deferred to the end of the frame), so none is freed under this loop.
    const auto& receivers = self.GetObject().Components();
    const std::size_t count = receivers.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = receivers[i].get();
        if (!component->IsActiveAndEnabled()) continue;
        if (enter) {
            component->OnTriggerEnter2D(other);
        } else {
            component->OnTriggerExit2D(other);
        }
    }
}

void Physics2D::RefreshBodies() {
    for (Body& body : sweep) {
        Collider2D& collider = *body.collider;
        body.running = collider.IsActiveAndEnabled() && collider.TakesAnyContacts();
        if (!body.running) continue;
        const Collider2D::Geometry geometry = collider.WorldGeometry();
        body.bounds = geometry.bounds;
        body.center = geometry.center;
        body.radius = geometry.radius;
        body.circle = collider.GetShape() == Collider2D::Shape::Circle;
        body.layer = collider.GetObject().LayerNumber();
    }
    // Insertion sort: the order of the last step is nearly right, so this is close to one pass. A
    // big reshuffle (the first step, a crowd teleported) falls back to a full sort.
    const std::size_t budget = 4 * sweep.size() + 16;
    std::size_t moves = 0;
    for (std::size_t i = 1; i < sweep.size() && moves <= budget; ++i) {
        const Body body = sweep[i];
        std::size_t j = i;
        for (; j > 0 && sweep[j - 1].bounds.min.x > body.bounds.min.x && moves <= budget; --j, ++moves) {
            sweep[j] = sweep[j - 1];
        }
        sweep[j] = body;
    }
    if (moves > budget) {
        std::sort(sweep.begin(), sweep.end(),
                  [](const Body& a, const Body& b) { return a.bounds.min.x < b.bounds.min.x; });
    }
}

void Physics2D::FindPairs() {
    now.clear();
    for (std::vector<const Body*>& list : open) list.clear();
    for (const Body& body : sweep) {
        if (!body.running) continue;
        if (body.layer >= open.size()) open.resize(body.layer + 1);
        const Collider2D& collider = *body.collider;
        auto visit = [&](std::vector<const Body*>& list) {
            for (std::size_t i = 0; i < list.size();) {
                const Body& earlier = *list[i];
                if (earlier.bounds.max.x < body.bounds.min.x) {  // its interval has closed for good
                    list[i] = list.back();
                    list.pop_back();
                    continue;
                }
                ++i;
                if (!earlier.collider->TakesContactsFrom(body.layer)) continue;
                if (&earlier.collider->GetObject() == &collider.GetObject()) continue;
                if (Touch(earlier, body)) now.push_back(MakePair(*earlier.collider, *body.collider));
            }
        };
        // Only the open lists of layers this collider takes contacts from.
        if (collider.TakesContactsFromEveryLayer()) {
            for (std::vector<const Body*>& list : open) visit(list);
        } else {
            for (std::size_t layer : collider.ContactLayerNumbers()) {
                if (layer < open.size()) visit(open[layer]);
            }
        }
        open[body.layer].push_back(&body);
    }
    std::sort(now.begin(), now.end(), PairLess);
}

void Physics2D::Step() {
    RefreshBodies();
    FindPairs();

    exited.clear();
    entered.clear();
    std::set_difference(contacts.begin(), contacts.end(), now.begin(), now.end(), std::back_inserter(exited), PairLess);
    std::set_difference(now.begin(), now.end(), contacts.begin(), contacts.end(), std::back_inserter(entered), PairLess);
    contacts.swap(now);

    // Colliders are only freed at the end of the frame, so the pairs stay valid while handlers run;
    // a handler that switches a collider off has it reported as exited at once (see ReportExits).
    auto stillTouching = [this](const Pair& pair) {
        return std::binary_search(contacts.begin(), contacts.end(), pair, PairLess);
    };
    for (const auto& [a, b] : exited) {
        Deliver(*a, *b, false);
        Deliver(*b, *a, false);
    }
    for (const Pair& pair : entered) {
        // A handler may have switched one of the pair off already; then it has been reported as exited.
        if (!stillTouching(pair)) continue;
        Deliver(*pair.first, *pair.second, true);
        if (stillTouching(pair)) Deliver(*pair.second, *pair.first, true);
    }
}

void Physics2D::ReportExits(Collider2D& collider) {
    std::vector<Handle<Collider2D>> others;
    for (const Pair& p : contacts) {
        if (p.first == &collider) others.emplace_back(p.second);
        if (p.second == &collider) others.emplace_back(p.first);
    }
    if (others.empty()) return;
    std::erase_if(contacts, [&](const Pair& p) { return p.first == &collider || p.second == &collider; });
    Handle<Collider2D> self(collider);
    for (const Handle<Collider2D>& other : others) {
        if (!other || !self) continue;
        Deliver(*other, collider, false);
        if (other && self) Deliver(collider, *other, false);
    }
}

bool Physics2D::AreTouching(const Collider2D& a, const Collider2D& b) const {
    return std::any_of(contacts.begin(), contacts.end(), [&](const Pair& p) {
        return (p.first == &a && p.second == &b) || (p.first == &b && p.second == &a);
    });
}

std::vector<Collider2D*> Physics2D::OverlapCircle(Vector2 center, float radius,
                                                  const std::vector<std::string>& layers) const {
    std::vector<Collider2D*> hits;
    for (Collider2D* collider : colliders) {
        if (!collider->IsActiveAndEnabled() || !LayerMatches(*collider, layers)) continue;
        if (collider->OverlapsCircle(center, radius)) hits.push_back(collider);
    }
    return hits;
}

std::vector<Collider2D*> Physics2D::OverlapPoint(Vector2 point, const std::vector<std::string>& layers) const {
    std::vector<Collider2D*> hits;
    for (Collider2D* collider : colliders) {
        if (!collider->IsActiveAndEnabled() || !LayerMatches(*collider, layers)) continue;
        if (collider->ContainsPoint(point)) hits.push_back(collider);
    }
    return hits;
}

}  // namespace Engine
