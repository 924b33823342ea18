/*
 * Guards one vector with a mutex, so that any thread can post while another takes the whole
 * backlog.
 */
#include "engine/java/java_message_queue.h"

namespace marrow {

void JavaMessageQueue::Post(JavaMessage message) {
    const std::lock_guard lock(mutex_);
    messages_.push_back(std::move(message));
}

std::vector<JavaMessage> JavaMessageQueue::TakeAll() {
    std::vector<JavaMessage> taken;
    const std::lock_guard lock(mutex_);
    // Swapping keeps the lock short however many messages wait.
    taken.swap(messages_);
    return taken;
}

void JavaMessageQueue::Clear() {
    const std::lock_guard lock(mutex_);
    messages_.clear();
}

}  // namespace marrow
