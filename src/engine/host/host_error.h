// A host that cannot start: no display, no GL ES 3 context. The message says what to do; the
// program prints it once and exits with a failure.
#pragma once

#include <stdexcept>
#include <string>

namespace marrow {

class HostError : public std::runtime_error {
public:
    explicit HostError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace marrow
