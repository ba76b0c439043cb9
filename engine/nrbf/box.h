#pragma once

#include <memory>
#include <utility>

namespace Engine::Nrbf {

// Owns one heap value with value semantics, so that recursive graph types can live in a variant.
// A moved-from box may only be assigned to or destroyed.
template <typename T>
class Box {
public:
    Box(T value) : pointer(std::make_unique<T>(std::move(value))) {}
    Box(const Box& other) : pointer(std::make_unique<T>(*other.pointer)) {}
    Box(Box&&) noexcept = default;
    Box& operator=(const Box& other) {
        if (this != &other) pointer = std::make_unique<T>(*other.pointer);
        return *this;
    }
    Box& operator=(Box&&) noexcept = default;
    ~Box() = default;

    T& operator*() { return *pointer; }
    const T& operator*() const { return *pointer; }
    T* operator->() { return pointer.get(); }
    const T* operator->() const { return pointer.get(); }

    friend bool operator==(const Box& a, const Box& b) { return *a.pointer == *b.pointer; }

private:
    std::unique_ptr<T> pointer;
};

}  // namespace Engine::Nrbf
