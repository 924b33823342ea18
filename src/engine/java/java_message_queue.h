// Messages from Java to named scene objects, waiting for the main thread.
//
// Java code may send a message from any of its threads at any time; the game only runs on the main
// thread. So a message is queued here and delivered between frames, in the order it was posted.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace marrow {

// A call of method on the scene object named object, with one text argument.
struct JavaMessage {
    std::string object;
    std::string method;
    std::string argument;

    bool operator==(const JavaMessage&) const = default;
};

class JavaMessageQueue {
public:
    // Thread-safe.
    void Post(JavaMessage message);
    // Everything posted so far, oldest first; the queue is left empty.
    std::vector<JavaMessage> TakeAll();
    void Clear();

private:
    std::mutex mutex_;
    std::vector<JavaMessage> messages_;
};

}  // namespace marrow
