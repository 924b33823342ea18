// Decodes sound files into the mixer's format on a worker thread of its own, one file at a time in
// the order asked. Loading the first scene names every clip of the game, and decoding them there
// (Ogg Vorbis, half a minute of music each for some) held back the first frame by about half a
// second; now the scene goes on while they decode, and a clip waits only if it is played before
// its turn has come.
//
// Only the worker decodes, never two files at once: the mixer's decoders are not known to be safe
// to run side by side. Nothing is logged on the worker; an error travels with the result.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>

struct Mix_Chunk;

namespace marrow {

struct DecodedClip {
    Mix_Chunk* samples = nullptr;  // owned by whoever takes it; nullptr on error or when cancelled
    std::string error;             // why the samples are missing; empty when cancelled
};

class ClipDecoder {
public:
    ClipDecoder() = default;
    // Cancels what has not started (those results come empty) and waits for the one in hand.
    ~ClipDecoder();
    ClipDecoder(const ClipDecoder&) = delete;
    ClipDecoder& operator=(const ClipDecoder&) = delete;

    // Queues a file (needs an open mixer); the result is ready once the worker has decoded it.
    std::future<DecodedClip> Decode(std::string file);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<std::string, std::promise<DecodedClip>>> queue_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace marrow
