#pragma once

#include <string>
#include <utility>
#include <variant>

namespace Engine::Nrbf {

// Why a graph could not be read or written. `offset` is the byte position in the stream where the
// problem was found, or -1 when it is not about a position.
struct Error {
    std::string message;
    long long offset = -1;

    std::string Describe() const {
        return offset < 0 ? message : message + " (at byte " + std::to_string(offset) + ")";
    }
};

// A value or the error that prevented it; the codec never throws across its interface.
template <typename T>
class Result {
public:
    Result(T value) : data(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : data(std::in_place_index<1>, std::move(error)) {}

    bool Ok() const { return data.index() == 0; }
    explicit operator bool() const { return Ok(); }

    T& Value() & { return std::get<0>(data); }
    const T& Value() const& { return std::get<0>(data); }
    T&& Value() && { return std::get<0>(std::move(data)); }
    T* operator->() { return &std::get<0>(data); }
    const T* operator->() const { return &std::get<0>(data); }
    T& operator*() & { return std::get<0>(data); }
    const T& operator*() const& { return std::get<0>(data); }

    const Engine::Nrbf::Error& GetError() const { return std::get<1>(data); }

private:
    std::variant<T, Engine::Nrbf::Error> data;
};

}  // namespace Engine::Nrbf
