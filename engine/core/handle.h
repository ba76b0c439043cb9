#pragma once

#include <memory>

namespace Engine {

// Shared by everything a handle can point at. The token dies with its owner, so a handle can tell
// that its target is gone without touching freed memory.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    std::weak_ptr<const void> Token() const { return token; }
    // Ends the lifetime early (when the owner is destroyed but not yet freed).
    void End() { token.reset(); }

private:
    std::shared_ptr<const int> token = std::make_shared<const int>(0);
};

// A reference to an object or component that may be destroyed while the reference is held: a
// pooled unit, a destroyed enemy, a spent projectile. `Get()` returns nullptr once the target is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // `T` must expose `const Lifetime& GetLifetime() const` (objects and components do).
    Handle(T* target) : pointer(target) {
        if (target) token = target->GetLifetime().Token();
    }
    Handle(T& target) : Handle(&target) {}

    // Converts from a handle to a derived type.
    template <class U>
    Handle(const Handle<U>& other) : token(other.token), pointer(other.pointer) {}

    T* Get() const { return token.expired() ? nullptr : pointer; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsGone() const { return Get() == nullptr; }
    void Reset() { *this = Handle(); }

    // Two handles are equal when they were made for the same target, whether or not it still lives.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return static_cast<const void*>(pointer) == static_cast<const void*>(other.pointer) &&
               !token.owner_before(other.token) && !other.token.owner_before(token);
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Handle;

    std::weak_ptr<const void> token;
    T* pointer = nullptr;
};

}  // namespace Engine
