// The playtest driver: the real game on a simulated clock, without a display, touched as a finger
// would touch it. One command in, one line of JSON out (see docs/playtest.md).
#pragma once

#include <memory>
#include <string>

#include "tools/playtest/options.h"

namespace dunmarrow::playtest {

class Session;

class Driver {
public:
    explicit Driver(Options options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs one command line and returns its reply (one line of JSON, no newline). A line that is
    // refused, a blank one included, changes nothing.
    std::string Execute(const std::string& line);
    bool quit() const;

private:
    std::unique_ptr<Session> session_;
};

}  // namespace dunmarrow::playtest
