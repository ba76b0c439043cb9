#pragma once

#include <string>

namespace Engine::Nrbf {

// Thrown inside the reader only; Reader::Read turns it into an Error.
struct ReadFailure {
    std::string message;
    long long offset = -1;
};

}  // namespace Engine::Nrbf
