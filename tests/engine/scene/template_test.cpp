/*
 * Loads scenes from fixture files and checks the objects built from them, the template cache, and
 * the errors for bad or absent files. Synchronous loads build or throw within LoadScene, while
 * asynchronous ones make progress, and report failure, in the frames that follow. Recorder
 * supplies both the fields that the files fill in and the journal that shows when components woke.
 * Error texts are compared whole, so a change of wording in the loader breaks these tests.
 */
#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/recorder.h"
#include "support/test_engine.h"

namespace marrow::testing {
namespace {

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestComponents();
        Journal().clear();
    }
    TestEngine t{{FIXTURES}};
};

TEST_F(TemplateTest, BuildsFieldsReferencesAndIncludedTemplatesThenWakesTheWholeTree) {
    t.engine->LoadScene("level1");
    Object* board = t.engine->activeScene().Find("board");
    // Stops the test on null, since the lines below go through board.
    ASSERT_NE(board, nullptr);
    auto* recorder = board->Get<Recorder>();
    EXPECT_FLOAT_EQ(recorder->speed, 2.5f);
    EXPECT_EQ(recorder->target.get(), board->Find("pegs/peg0"));
    EXPECT_EQ(board->Find("pegs/peg0")->tag(), "Ped");
    EXPECT_EQ(board->Find("pegs/peg0")->layer(), 5);
    EXPECT_NEAR(board->transform().forward().x, 1.0f, 1e-5f);  // a yaw of 90 degrees faces +X
    Object* hud = board->Find("hud");
    ASSERT_NE(hud, nullptr);
    // A reference inside an included template is resolved within that template's own tree: the hud
    // finds its own title.
    EXPECT_EQ(hud->Get<Recorder>()->target.get(), hud->Find("title"));
    EXPECT_EQ(hud->Find("title")->Get<Recorder>()->label, "hud title");
    EXPECT_TRUE(hud->Find("mask")->activeSelf());
    // Nothing woke before every field and reference was in place.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"board.Awake", "board.OnEnable", "panel.Awake", "panel.OnEnable",
                                        "hud title.Awake", "hud title.OnEnable"}));
}

// What only built a scene goes from the cache; what was handed out, or a load still needs, stays.
TEST_F(TemplateTest, UnloadingUnusedAssetsKeepsWhatCallersOrLoadsStillHold) {
    t.engine->LoadScene("level1");  // reads the scene and the panel it includes
    // Asking for the template by hand marks it as handed out. Of the two cached entries only the
    // scene can then go, hence the 1 below, and the reference stays valid.
    const Template& kept = t.engine->assets().GetTemplate("widgets/panel");
    EXPECT_EQ(t.engine->assets().cachedCount(), 2u);
    EXPECT_EQ(t.engine->UnloadUnusedAssets(), 1u);
    EXPECT_EQ(&t.engine->assets().GetTemplate("widgets/panel"), &kept);

    std::shared_ptr<SceneLoad> load = t.engine->LoadSceneAsync("map");
    t.Frame();  // the file is read, the scene not yet built
    // Nothing goes: the panel was handed out, and the pending load still needs the map.
    EXPECT_EQ(t.engine->UnloadUnusedAssets(), 0u);
    t.Run(0.2);
    ASSERT_TRUE(load->isDone());
    EXPECT_NE(t.engine->activeScene().Find("map"), nullptr);
    // With the map built, its file is no longer needed and goes, which leaves the panel alone in
    // the cache.
    EXPECT_EQ(t.engine->UnloadUnusedAssets(), 1u);
    EXPECT_EQ(t.engine->assets().cachedCount(), 1u);
    t.engine->LoadScene("level1");  // read again
    EXPECT_NE(t.engine->activeScene().Find("board"), nullptr);
}

TEST_F(TemplateTest, AnUnknownFieldNamesTheFileTheObjectAndTheField) {
    try {
        t.engine->LoadScene("broken");
        // Reached only when no error was thrown. FAIL returns from the test and is not itself
        // caught below.
        FAIL() << "expected an error";
    } catch (const AssetError& e) {
        EXPECT_STREQ(
            e.what(),
            "scenes/broken.json: object 'a/b': field 'Recorder.sped': unknown field of Test.Recorder");
    }
    EXPECT_THROW(t.engine->LoadScene("absent"), AssetError);
}

TEST_F(TemplateTest, ANumberPastAFloatIsRefusedWithItsPlace) {
    try {
        t.engine->LoadScene("huge");
        FAIL() << "expected an error";
    } catch (const AssetError& e) {
        // A float ends near 3.4e38. A larger number is reported with its file, object and field
        // instead of turning into infinity.
        EXPECT_STREQ(e.what(), "scenes/huge.json: object 'a': field 'Recorder.speed': number out of range");
    }
}

TEST_F(TemplateTest, AnAsynchronousLoadHoldsAtNinetyPercentUntilAllowedAndTheLastLoadWins) {
    auto first = t.engine->LoadSceneAsync("level1");
    auto second = t.engine->LoadSceneAsync("map");
    second->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i) t.Frame();
    // Asking for the second scene gives up the first, so its board is never built. The second
    // waits at 0.9 for as long as it is not allowed in, with none of its objects to be found yet.
    EXPECT_TRUE(first->abandoned());
    EXPECT_FALSE(second->isDone());
    EXPECT_FLOAT_EQ(second->progress(), 0.9f);
    EXPECT_EQ(t.engine->FindObject("map"), nullptr);
    second->allowSceneActivation = true;
    t.Frame();
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(t.engine->activeScene().name(), "map");
    EXPECT_NE(t.engine->FindObject("map"), nullptr);
    EXPECT_EQ(t.engine->FindObject("board"), nullptr);
}

TEST_F(TemplateTest, AMissingSceneEndsTheGameWithAnErrorThatNamesIt) {
    auto load = t.engine->LoadSceneAsync("absent");
    try {
        // LoadSceneAsync itself does not throw for a missing file; the error comes out of the
        // frame that tries to read it.
        t.Frame();
        FAIL() << "expected an error";
    } catch (const AssetError& e) {
        EXPECT_STREQ(e.what(), "scenes/absent.json: missing asset");
    }
    // A failed load counts as abandoned and never as done, so code that waits for isDone() alone
    // would wait forever.
    EXPECT_TRUE(load->abandoned());
    EXPECT_FALSE(load->isDone());
}

}  // namespace
}  // namespace marrow::testing
