/*
 * Forwards each command line to the one session the driver owns.
 */
#include "tools/playtest/driver.h"

#include "tools/playtest/commands.h"
#include "tools/playtest/session.h"

namespace dunmarrow::playtest {

Driver::Driver(Options options) : session_(std::make_unique<Session>(std::move(options))) {}
// Defined here because unique_ptr needs the complete Session to delete it.
Driver::~Driver() = default;

bool Driver::quit() const {
    return session_->engine().quitRequested();
}

std::string Driver::Execute(const std::string& line) {
    return RunCommand(*session_, line);
}

}  // namespace dunmarrow::playtest
