// The audio layer on SDL's dummy and disk drivers and with no device at all: no sound card needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"

namespace marrow {
namespace {

class TestClock : public Clock {
public:
    double now = 0;
    double RealSeconds() const override { return now; }
    DateTime LocalNow() const override { return {}; }
    DateTime UtcNow() const override { return {}; }
};

// A 16-bit stereo tone at 44.1 kHz.
void WriteTone(const std::filesystem::path& file, double seconds, double hertz) {
    constexpr int kRate = 44100;
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    const std::uint32_t dataBytes = frames * 4;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(2);
    u32(kRate);
    u32(kRate * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const auto s = static_cast<std::int16_t>(12000 * std::sin(2 * M_PI * hertz * i / kRate));
        u16(static_cast<std::uint16_t>(s));
        u16(static_cast<std::uint16_t>(s));
    }
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioSystem::Close();
        folder_ = std::filesystem::temp_directory_path() /
                  ("marrow-audio-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_ / "sounds");
        WriteTone(folder_ / "sounds" / "half.wav", 0.5, 440);
        WriteTone(folder_ / "sounds" / "long.wav", 2.0, 660);
        RegisterAudioComponents();
        warnings_ = Log::AddListener([this](LogLevel level, std::string_view) {
            if (level == LogLevel::Warning) ++warningCount_;
        });
    }
    void TearDown() override {
        engine_.reset();
        AudioSystem::Close();
        Log::RemoveListener(warnings_);
        std::filesystem::remove_all(folder_);
    }

    void StartEngine(const char* driver) {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        engine_ = std::make_unique<Engine>(clock_, 1, Assets({folder_}));
        engine_->NewScene("test");
    }
    // Runs frames of 0.05 s for that much real time.
    void Advance(double seconds) {
        const double end = clock_.now + seconds;
        while (clock_.now < end - 1e-9) {
            clock_.now = std::min(end, clock_.now + 0.05);
            engine_->Step();
        }
    }
    AudioSource& NewSource(const char* clip, bool loop) {
        AudioSource& source = engine_->activeScene().CreateObject("source").Add<AudioSource>();
        source.SetClip(AudioSystem::Get().FindClip(clip));
        source.SetLoop(loop);
        return source;
    }

    TestClock clock_;
    std::unique_ptr<Engine> engine_;
    std::filesystem::path folder_;
    int warnings_ = 0;
    int warningCount_ = 0;
};

// What a source reports follows the clock alike with a device and without one.
TEST_F(AudioTest, SourcesKeepTimeWithAndWithoutDevice) {
    struct Case {
        const char* driver;
        bool silent;
    };
    for (const Case& c : {Case{"dummy", false}, Case{"no-such-driver", true}}) {
        SCOPED_TRACE(c.driver);
        AudioSystem::Close();
        warningCount_ = 0;
        StartEngine(c.driver);
        EXPECT_EQ(AudioSystem::Get().silent(), c.silent);
        EXPECT_EQ(warningCount_, c.silent ? 1 : 0) << "one warning when the device cannot be opened";

        const AudioClip* half = AudioSystem::Get().FindClip("half");
        ASSERT_NE(half, nullptr);
        EXPECT_NEAR(half->length(), 0.5, 1e-3);
        EXPECT_EQ(AudioSystem::Get().FindClip("sounds/half.wav"), half) << "by name and by path: one clip";
        EXPECT_EQ(AudioSystem::Get().FindClip("missing"), nullptr);

        AudioSource& once = NewSource("half", false);
        AudioSource& looped = NewSource("half", true);
        once.Play();
        looped.Play();
        Advance(0.3);
        EXPECT_TRUE(once.isPlaying());
        EXPECT_NEAR(once.time(), 0.3, 1e-3);
        Advance(0.5);  // 0.8 s
        EXPECT_FALSE(once.isPlaying());
        EXPECT_EQ(once.time(), 0.0f);
        EXPECT_TRUE(looped.isPlaying());
        EXPECT_NEAR(looped.time(), 0.3, 1e-3);

        // The global pause stops the clock; one-shots during it are dropped.
        AudioSystem::Get().SetPaused(true);
        once.PlayOneShot(*half);
        Advance(1.0);
        EXPECT_FALSE(once.isPlaying());
        EXPECT_NEAR(looped.time(), 0.3, 1e-3);
        AudioSystem::Get().SetPaused(false);
        Advance(0.1);
        EXPECT_NEAR(looped.time(), 0.4, 1e-3);

        looped.Stop();
        EXPECT_FALSE(looped.isPlaying());
        engine_.reset();
        EXPECT_EQ(warningCount_, c.silent ? 1 : 0) << "running silent warns no further";
    }
}

// One source plays overlapping one-shots, each on its own voice; stopping, disabling or destroying
// the source, or shutting the engine down, silences them.
TEST_F(AudioTest, OneShotsOverlapAndEndWithTheirSource) {
    StartEngine("dummy");
    AudioSystem& audio = AudioSystem::Get();
    ASSERT_FALSE(audio.silent());
    const AudioClip& clip = *audio.FindClip("long");
    AudioSource& sfx = NewSource("half", false);

    for (int i = 0; i < AudioSystem::kInitialVoices + 3; ++i) sfx.PlayOneShot(clip);
    EXPECT_EQ(audio.activeVoices(), AudioSystem::kInitialVoices + 3) << "voices grow beyond the first set";
    EXPECT_TRUE(sfx.isPlaying());
    sfx.Stop();
    EXPECT_EQ(audio.activeVoices(), 0);

    sfx.PlayOneShot(clip);
    sfx.SetEnabled(false);
    EXPECT_EQ(audio.activeVoices(), 0);
    sfx.SetEnabled(true);

    AudioSource& music = NewSource("long", true);
    music.Play();
    sfx.PlayOneShot(clip);
    Object::Destroy(&sfx.object());
    EXPECT_EQ(audio.activeVoices(), 1) << "only the music is left";

    audio.SetPaused(true);
    engine_.reset();
    EXPECT_EQ(audio.activeVoices(), 0);
    EXPECT_FALSE(audio.paused()) << "the next game starts unpaused";
}

// Long music decodes on the worker and starts at the first frame after, with the volume it was
// last given; it holds its samples only while a voice plays it: two while they cross-fade, one
// after. A track stopped before it started never sounds. Short clips keep their samples.
TEST_F(AudioTest, LongMusicStartsWhenDecodedAndHoldsSamplesOnlyWhilePlayed) {
    const double longSeconds = AudioSystem::kDecodeWhenPlayedSeconds + 1;
    WriteTone(folder_ / "sounds" / "music_a.wav", longSeconds, 330);
    WriteTone(folder_ / "sounds" / "music_b.wav", longSeconds, 550);
    StartEngine("dummy");
    AudioSystem& audio = AudioSystem::Get();
    ASSERT_FALSE(audio.silent());
    const AudioClip& a = *audio.FindClip("music_a");
    const AudioClip& b = *audio.FindClip("music_b");
    const AudioClip& effect = *audio.FindClip("half");
    ASSERT_TRUE(a.decodedWhenPlayed());
    EXPECT_FALSE(effect.decodedWhenPlayed());
    EXPECT_FALSE(a.holdsSamples()) << "nothing decoded before it plays";
    // Frames of game time while the worker decodes in real time.
    const auto stepUntil = [&](int voices) {
        for (int i = 0; i < 400 && audio.activeVoices() != voices; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Advance(0.05);
        }
        return audio.activeVoices() == voices;
    };

    AudioSource& first = NewSource("music_a", true);
    AudioSource& second = NewSource("music_b", true);
    AudioSource& sfx = NewSource("half", true);
    first.Play();
    sfx.Play();
    EXPECT_EQ(audio.activeVoices(), 1) << "the effect at once, the music once decoded";
    ASSERT_TRUE(stepUntil(2));
    second.Play();
    ASSERT_TRUE(stepUntil(3));
    EXPECT_NE(a.heldSamples(), nullptr);
    EXPECT_NE(b.heldSamples(), nullptr) << "both sound while they cross-fade";
    first.Stop();
    sfx.Stop();
    EXPECT_FALSE(a.holdsSamples()) << "the stopped track gives its samples back";
    EXPECT_NE(b.heldSamples(), nullptr);
    EXPECT_NE(effect.heldSamples(), nullptr) << "a short clip stays decoded";

    second.Stop();
    first.Play();
    first.Stop();
    for (int i = 0; i < 400 && a.holdsSamples(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Advance(0.05);
    }
    EXPECT_FALSE(a.holdsSamples()) << "decoded for a voice that was stopped meanwhile: freed";
    EXPECT_EQ(audio.activeVoices(), 0) << "stopped before it started: never sounds";
    EXPECT_FALSE(b.holdsSamples());
    first.Play();
    EXPECT_TRUE(stepUntil(1)) << "decoded again to play again";
    EXPECT_TRUE(first.isPlaying());
}

// Templates name clips; an unknown one is an error naming the file.
TEST_F(AudioTest, TemplatesNameClips) {
    StartEngine("dummy");
    const Template good("pages/sound.json",
                        R"({"name": "Sound", "components": [
                            {"type": "AudioSource", "clip": "long", "volume": 0.5, "loop": true,
                             "playOnAwake": true}]})");
    Object& object = engine_->Instantiate(good);
    AudioSource* source = object.Get<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip(), AudioSystem::Get().FindClip("long"));
    EXPECT_TRUE(source->isPlaying()) << "playOnAwake";
    EXPECT_EQ(AudioSystem::Get().activeVoices(), 1);

    const Template bad("pages/broken.json",
                       R"({"name": "Broken", "components": [{"type": "AudioSource", "clip": "nope"}]})");
    try {
        engine_->Instantiate(bad);
        FAIL() << "an unknown clip must not load";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("pages/broken.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("nope"), std::string::npos) << e.what();
    }
}

// The disk driver records what is heard: a looping tone, seamless across its repeats, then nothing
// once paused. The device writes silence from the moment it opens, and a busy machine may hold the
// test up for a while before the tone starts; so the test measures from the tone's first sample in
// the recording, and follows the recording's growth rather than the wall clock.
TEST_F(AudioTest, RecordingHoldsSoundThenSilenceWhenPaused) {
    constexpr std::size_t kSamplesPerSecond = std::size_t{44100} * 2;
    constexpr int kQuiet = 600;  // the tone's amplitude is 12000
    const std::filesystem::path recording = folder_ / "out.raw";
    auto read = [&] {
        std::ifstream in(recording, std::ios::binary);
        std::vector<std::int16_t> samples;
        std::int16_t s;
        while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
        return samples;
    };
    auto onsetIn = [&](const std::vector<std::int16_t>& samples) {
        return static_cast<std::size_t>(std::find_if(samples.begin(), samples.end(),
                                                     [](std::int16_t v) { return std::abs(v) > kQuiet; }) -
                                        samples.begin());
    };
    // Waits until the recording holds `count` samples past what `from` finds in it; gives the
    // recording's length then, or 0 when it stopped growing.
    auto waitForSamples = [&](auto from, std::size_t count) -> std::size_t {
        for (int i = 0; i < 500; ++i) {  // at most 5 s
            const std::vector<std::int16_t> samples = read();
            const std::size_t base = from(samples);
            if (base < samples.size() && samples.size() - base >= count) return samples.size();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ADD_FAILURE() << "the recording stopped growing";
        return 0;
    };
    ::setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    StartEngine("disk");
    ASSERT_FALSE(AudioSystem::Get().silent());
    AudioSource& music = NewSource("half", true);  // 220 whole cycles: a seamless loop
    music.Play();
    const std::size_t played = kSamplesPerSecond * 11 / 10;
    waitForSamples(onsetIn, kSamplesPerSecond * 12 / 10);
    AudioSystem::Get().SetPaused(true);
    // What was mixed before the pause may still be on its way to the file (a device buffer and the
    // writer's own): allow 0.1 s.
    const std::size_t pausedAt = read().size() + kSamplesPerSecond / 10;
    waitForSamples([&](const std::vector<std::int16_t>&) { return pausedAt; }, kSamplesPerSecond * 3 / 10);
    engine_.reset();
    AudioSystem::Close();
    ::unsetenv("SDL_DISKAUDIOFILE");

    const std::vector<std::int16_t> samples = read();
    ASSERT_GT(samples.size(), pausedAt);
    int before = 0, after = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        int& loudest = i < pausedAt ? before : after;
        loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
    }
    EXPECT_GT(before, 5000) << "the tone was recorded";
    EXPECT_EQ(after, 0) << "silence once paused";

    // From the tone's first sample to the pause, a 440 Hz sine is never near zero for longer than
    // a few samples; a gap at a repeat would be hundreds.
    const std::size_t onset = onsetIn(samples);
    ASSERT_LT(onset + played, pausedAt);
    int longestQuiet = 0, run = 0;
    for (std::size_t i = onset; i < onset + played; ++i) {
        run = std::abs(samples[i]) <= kQuiet ? run + 1 : 0;
        longestQuiet = std::max(longestQuiet, run);
    }
    EXPECT_LT(longestQuiet, 16) << "samples near zero in a row: the loop's repeats leave no gap";
}

// Every clip the game plays by name is in the assets, and the music loops are long enough.
TEST_F(AudioTest, GameClipsArePresent) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine_ = std::make_unique<Engine>(clock_, 1, Assets::Default());
    const char* effects[] = {
        "Button",         "Close",  "Button2", "Coin",      "Fail",   "Rope",         "RopeMove",
        "Achieve",        "Gift",   "Lottery", "UnlockBG",  "Random", "RandomResult", "SkinButton",
        "StarCollection", "Double", "Triple",  "Quadruple", "Star1",  "Star2",        "Star3"};
    for (const char* name : effects) {
        const AudioClip* clip = AudioSystem::Get().FindClip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->length(), 0.05) << name;
        EXPECT_LT(clip->length(), 3.0) << name << " is an effect: short";
    }
    for (const char* name : {"Main", "Main1", "Main2"}) {
        const AudioClip* clip = AudioSystem::Get().FindClip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GE(clip->length(), 30.0) << name;
    }
}

}  // namespace
}  // namespace marrow
