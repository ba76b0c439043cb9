#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Identifies one subscription to an event.
using SubscriptionId = std::uint64_t;

namespace detail {

// Identity of a handler given as object + member function, so that the same pair can be removed
// later (the way a multicast delegate removes an equal delegate).
struct HandlerKey {
    const void* target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    bool valid = false;

    template <class T, class Method>
    static HandlerKey Of(T* target, Method method) {
        static_assert(sizeof(Method) <= sizeof(HandlerKey::method));
        HandlerKey key;
        key.target = target;
        std::memcpy(key.method.data(), &method, sizeof(Method));
        key.valid = true;
        return key;
    }
    bool operator==(const HandlerKey&) const = default;
};

}  // namespace detail

// A multicast event. Raising works on a snapshot of the subscriptions taken when the raise starts:
// a handler removed during the raise and not yet called is skipped; one added during the raise is
// first called by the next raise. A handler may destroy the object that owns the event.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a handler; the returned id removes exactly this subscription.
    SubscriptionId Add(Handler handler) { return Insert(std::move(handler), {}); }

    // Adds `target->method`; Remove(target, method) takes one such subscription away again.
    template <class T, class R, class... Params>
    SubscriptionId Add(T* target, R (T::*method)(Params...)) {
        return Insert([target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); },
                      detail::HandlerKey::Of(target, method));
    }

    void Remove(SubscriptionId id) {
        RemoveWhere([id](const Entry& e) { return e.id == id; });
    }

    // Removes the most recent subscription of `target->method`, if any.
    template <class T, class R, class... Params>
    void Remove(T* target, R (T::*method)(Params...)) {
        const detail::HandlerKey key = detail::HandlerKey::Of(target, method);
        auto& entries = state->entries;
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (!(*it)->removed && (*it)->key == key) {
                MarkRemoved(**it);
                break;
            }
        }
        CompactUnlessRaising();
    }

    // Removes every subscription whose target is `target`.
    void RemoveAllOf(const void* target) {
        RemoveWhere([target](const Entry& e) { return e.key.valid && e.key.target == target; });
    }

    void Clear() {
        RemoveWhere([](const Entry&) { return true; });
    }

    bool HasSubscribers() const { return state->live > 0; }
    std::size_t Count() const { return state->live; }

    void Invoke(Args... args) const {
        // Keep the state alive even if a handler destroys the event's owner.
        std::shared_ptr<State> keep = state;
        const std::size_t count = keep->entries.size();
        ++keep->raising;
        for (std::size_t i = 0; i < count; ++i) {
            Entry* entry = keep->entries[i].get();
            if (entry->removed) continue;
            entry->handler(args...);
        }
        if (--keep->raising == 0) keep->Compact();
    }

    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        SubscriptionId id = 0;
        Handler handler;
        detail::HandlerKey key;
        bool removed = false;
    };
    struct State {
        std::vector<std::unique_ptr<Entry>> entries;
        SubscriptionId nextId = 1;
        std::size_t live = 0;
        int raising = 0;
        bool dirty = false;

        void Compact() {
            if (!dirty) return;
            std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e->removed; });
            dirty = false;
        }
    };

    SubscriptionId Insert(Handler handler, detail::HandlerKey key) {
        auto entry = std::make_unique<Entry>();
        entry->id = state->nextId++;
        entry->handler = std::move(handler);
        entry->key = key;
        state->entries.push_back(std::move(entry));
        ++state->live;
        return state->entries.back()->id;
    }

    // Marks every match first and compacts once after: compacting inside the walk would pull the
    // entries out from under it.
    template <class Match>
    void RemoveWhere(Match&& match) {
        for (auto& entry : state->entries) {
            if (!entry->removed && match(*entry)) MarkRemoved(*entry);
        }
        CompactUnlessRaising();
    }

    void MarkRemoved(Entry& entry) {
        entry.removed = true;
        --state->live;
        state->dirty = true;
    }

    // The handler being called must stay alive until the raise that calls it returns.
    void CompactUnlessRaising() {
        if (state->raising == 0) state->Compact();
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Engine
