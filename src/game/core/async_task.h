// A result that arrives later: the asynchronous loads of the pool manager hand one out at once and
// complete it from a routine, on the main thread, in a later frame. A routine waits for it with
//
//   marrow::Wait done = task.Done();   // a named local: see routine.h on g++ 12
//   co_await done;
//   marrow::Object* item = task.Result();
#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/scene/routine.h"

namespace Morvane {

template <class T>
class AsyncTask {
public:
    AsyncTask() : state_(std::make_shared<State>()) {}

    bool IsCompleted() const { return state_->done; }
    bool IsFaulted() const { return state_->done && state_->error != nullptr; }
    std::exception_ptr Error() const { return state_->error; }
    // The value; rethrows the error of a faulted task; a task still running is a logic error.
    const T& Result() const {
        if (!state_->done) throw std::logic_error("the task has not completed");
        if (state_->error) std::rethrow_exception(state_->error);
        return state_->value;
    }

    void SetResult(T value) {
        state_->value = std::move(value);
        state_->done = true;
    }
    void SetError(const std::exception_ptr& error) {
        state_->error = error;
        state_->done = true;
    }

    // Resumes a routine in the first frame in which the task has completed.
    marrow::Wait Done() const {
        std::shared_ptr<State> state = state_;
        return marrow::Until([state] { return state->done; });
    }

private:
    struct State {
        bool done = false;
        T value{};
        std::exception_ptr error;
    };
    std::shared_ptr<State> state_;  // shared by every copy of the task
};

}  // namespace Morvane
