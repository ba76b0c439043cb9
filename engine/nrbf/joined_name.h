#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace Engine::Nrbf {

// The concatenation of constant names, made once at compile time, so that a composed type name
// (a generic list of a record class, an array of one) costs nothing when it is written.
template <const std::string_view&... Parts>
struct JoinedName {
private:
    static constexpr std::array<char, (Parts.size() + ... + 0)> storage = [] {
        std::array<char, (Parts.size() + ... + 0)> text{};
        std::size_t at = 0;
        ((std::copy(Parts.begin(), Parts.end(), text.begin() + static_cast<std::ptrdiff_t>(at)), at += Parts.size()),
         ...);
        return text;
    }();

public:
    static constexpr std::string_view value{storage.data(), storage.size()};
};

}  // namespace Engine::Nrbf
