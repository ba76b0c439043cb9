#include "engine/physics2d/physics2d.h"

#include <algorithm>

#include "engine/physics2d/collider2d.h"
#include "engine/scene/scene.h"

namespace Engine {

void Physics2D::Add(Collider2D& collider) {
    collider.order = nextOrder++;
    colliders.push_back(&collider);
}

void Physics2D::Remove(Collider2D& collider) {
    std::erase(colliders, &collider);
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

void Physics2D::Deliver(Collider2D& self, Collider2D& other, bool enter) {
    // Copy handles first: a handler may add, remove or destroy components.
    std::vector<Handle<Component>> receivers;
    for (const auto& component : self.GetObject().Components()) receivers.emplace_back(component.get());
    Handle<Collider2D> otherHandle(other);
    for (const Handle<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (!component || !component->IsActiveAndEnabled() || !otherHandle) continue;
        if (enter) {
            component->OnTriggerEnter2D(other);
        } else {
            component->OnTriggerExit2D(other);
        }
    }
}

void Physics2D::Step() {
    struct Entry {
        Collider2D* collider;
        Bounds2D bounds;
    };
    std::vector<Entry> running;
    running.reserve(colliders.size());
    for (Collider2D* collider : colliders) {
        if (collider->IsActiveAndEnabled()) running.push_back({collider, collider->WorldBounds()});
    }
    // Sweep along x: the street is long and narrow, so few boxes share an x interval.
    std::sort(running.begin(), running.end(),
              [](const Entry& a, const Entry& b) { return a.bounds.min.x < b.bounds.min.x; });
    std::vector<Pair> now;
    for (std::size_t i = 0; i < running.size(); ++i) {
        for (std::size_t j = i + 1; j < running.size() && running[j].bounds.min.x <= running[i].bounds.max.x; ++j) {
            Collider2D& a = *running[i].collider;
            Collider2D& b = *running[j].collider;
            if (&a.GetObject() == &b.GetObject()) continue;
            if (a.Overlaps(b)) now.push_back(MakePair(a, b));
        }
    }
    std::sort(now.begin(), now.end(), PairLess);

    std::vector<Pair> exited;
    std::vector<Pair> entered;
    std::set_difference(contacts.begin(), contacts.end(), now.begin(), now.end(), std::back_inserter(exited), PairLess);
    std::set_difference(now.begin(), now.end(), contacts.begin(), contacts.end(), std::back_inserter(entered), PairLess);
    contacts = std::move(now);

    auto stillTouching = [this](const Pair& pair) {
        return std::binary_search(contacts.begin(), contacts.end(), pair, PairLess);
    };
    std::vector<std::pair<Handle<Collider2D>, Handle<Collider2D>>> exitHandles, enterHandles;
    for (const Pair& p : exited) exitHandles.emplace_back(p.first, p.second);
    for (const Pair& p : entered) enterHandles.emplace_back(p.first, p.second);
    for (auto& [a, b] : exitHandles) {
        if (!a || !b) continue;
        Deliver(*a, *b, false);
        if (a && b) Deliver(*b, *a, false);
    }
    for (auto& [a, b] : enterHandles) {
        // A handler may have disabled one of the pair already; then it has been reported as exited.
        if (!a || !b || !stillTouching(MakePair(*a, *b))) continue;
        Deliver(*a, *b, true);
        if (a && b && stillTouching(MakePair(*a, *b))) Deliver(*b, *a, true);
    }
}

void Physics2D::ReportExits(Collider2D& collider) {
    std::vector<Handle<Collider2D>> others;
    for (const Pair& p : contacts) {
        if (p.first == &collider) others.emplace_back(p.second);
        if (p.second == &collider) others.emplace_back(p.first);
    }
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
