/*
 * Runs decoding jobs on one thread that starts with the first request. Decode queues a file with a
 * promise and hands back its future; Run takes jobs from the front and fulfils each promise. The
 * mutex guards the queue and the stop flag, but is not held while a file decodes.
 */
#include "engine/audio/clip_decoder.h"

#include <SDL_mixer.h>

namespace marrow {

ClipDecoder::~ClipDecoder() {
    std::deque<std::pair<std::string, std::promise<DecodedClip>>> cancelled;
    {
        // Emptying the queue under the same lock that sets stopping_ makes the worker quit after
        // its current job.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        cancelled.swap(queue_);
    }
    wake_.notify_all();
    for (auto& [file, promise] : cancelled) promise.set_value({});
    if (worker_.joinable()) worker_.join();
}

std::future<DecodedClip> ClipDecoder::Decode(std::string file) {
    std::promise<DecodedClip> promise;
    std::future<DecodedClip> result = promise.get_future();
    {
        std::lock_guard lock(mutex_);
        queue_.emplace_back(std::move(file), std::move(promise));
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
    return result;
}

void ClipDecoder::Run() {
    for (;;) {
        std::pair<std::string, std::promise<DecodedClip>> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        DecodedClip decoded;
        decoded.samples = Mix_LoadWAV(job.first.c_str());
        if (decoded.samples == nullptr) decoded.error = Mix_GetError();
        job.second.set_value(std::move(decoded));
    }
}

}  // namespace marrow
