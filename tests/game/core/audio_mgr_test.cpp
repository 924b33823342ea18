/*
 * Runs the audio manager on a test engine and checks its music cross-fade and its handling of
 * unknown clips. The fixture builds one sound source and two music sources under an inactive root,
 * fills in the manager's fields, then activates the root. The tests ask for music, let engine time
 * pass, and read which source is active and whether a fade still runs. Time moves only through the
 * engine, so a fade advances only when a test runs frames.
 */
#include "game/core/audio_mgr.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio.h"
#include "support/test_engine.h"

namespace Morvane {
namespace {

class AudioMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameStatics::ResetAll();
        marrow::RegisterAudioComponents();
        marrow::Object& root = t.engine->activeScene().CreateObject("audio");
        root.SetActive(false);  // fields first, as a template sets them
        mgr = &root.Add<AudioMgr>();
        mgr->m_soundSource = &root.CreateChild("sound").Add<marrow::AudioSource>();
        mgr->m_musicSource1 = &root.CreateChild("music1").Add<marrow::AudioSource>();
        mgr->m_musicSource2 = &root.CreateChild("music2").Add<marrow::AudioSource>();
        // As the start scene has them: silent until the first music.
        mgr->m_musicSource1->SetVolume(0);
        mgr->m_musicSource2->SetVolume(0);
        // "Nope" is deliberately absent from this list, so a later request for it fails the
        // lookup.
        for (const char* name : {"Main", "Main1", "Button"}) {
            mgr->audioClips.push_back(marrow::AudioSystem::Get().FindClip(name));
        }
        root.SetActive(true);
        // Set after activation, so this value holds whatever waking the manager left there.
        mgr->m_musicVolume = 1;
    }
    void TearDown() override {
        // The engine and its scene go before the audio system that the sources play through is
        // closed.
        t.engine.reset();
        marrow::AudioSystem::Close();
    }
    marrow::testing::TestEngine t{{DUNMARROW_ASSETS}};
    AudioMgr* mgr = nullptr;
};

TEST_F(AudioMgrTest, CrossFadesInTwoThirdsOfASecondAndIgnoresMusicAskedForMeanwhile) {
    mgr->PlayMusic("Main");  // the first music: the active source is silent, so it starts at once
    EXPECT_FALSE(mgr->m_crossFading);
    ASSERT_NE(mgr->m_activeMusic->clip(), nullptr);
    EXPECT_EQ(mgr->m_activeMusic->clip()->name(), "Main");
    t.Run(0.1);
    mgr->PlayMusic("Main1");
    EXPECT_TRUE(mgr->m_crossFading);
    mgr->PlayMusic("Main");  // ignored: a fade runs
    // 0.6 s falls short of the two thirds of a second; the next 0.1 s brings the total to 0.7 s
    // and past the end.
    t.Run(0.6);
    EXPECT_TRUE(mgr->m_crossFading);
    t.Run(0.1);
    EXPECT_FALSE(mgr->m_crossFading);
    EXPECT_EQ(mgr->m_activeMusic->clip()->name(), "Main1");
    EXPECT_FLOAT_EQ(mgr->m_activeMusic->volume(), 1.0f);
    EXPECT_FALSE(mgr->m_inactiveMusic->isPlaying());
}

TEST_F(AudioMgrTest, AFadeEndsAtMusicVolumeZeroAndUnknownClipsOnlyWarn) {
    mgr->PlayMusic("Main");
    mgr->m_musicVolume = 0;
    mgr->PlayMusic("Main1");
    // One frame is enough here, where a fade at full volume needs about 0.67 s.
    t.Frame();
    EXPECT_FALSE(mgr->m_crossFading);
    EXPECT_EQ(mgr->m_activeMusic->clip()->name(), "Main1");
    int warnings = 0;
    // The listener captures a local counter by reference, so it must be removed before the test
    // returns.
    const int id = marrow::Log::AddListener([&](marrow::LogLevel level, std::string_view text) {
        if (level == marrow::LogLevel::Warning && text == " No Audio Clip Found !! : Nope ") ++warnings;
    });
    mgr->PlaySound("Nope");
    mgr->PlayMusic("Nope");
    marrow::Log::RemoveListener(id);
    // One warning comes from the sound call and one from the music call; the music already playing
    // stays.
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(mgr->m_activeMusic->clip()->name(), "Main1");
}

}  // namespace
}  // namespace Morvane
