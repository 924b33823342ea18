/*
 * Checks that typed, base and object references to one target all turn empty when it is destroyed,
 * and that using an empty one throws DeadReference.
 */
#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/recorder.h"
#include "support/test_engine.h"

namespace marrow::testing {
namespace {

TEST(RefTest, ReadsAsNoneOnceTheTargetIsDestroyedAndUsingItIsAClearError) {
    RegisterTestComponents();
    TestEngine t;
    Object& o = t.engine->activeScene().CreateObject("o");
    Ref<Recorder> recorder(&o.Add<Recorder>());
    Ref<Component> base = recorder;
    Ref<Object> object(&o);
    EXPECT_TRUE(recorder && base && object);
    EXPECT_EQ(RefCast<Recorder>(base), recorder);
    // A cast to a type the target does not have gives an empty Ref, not an error.
    EXPECT_FALSE(RefCast<Quiet>(base));
    Object::Destroy(&o);
    EXPECT_FALSE(recorder || base || object);
    EXPECT_EQ(recorder.get(), nullptr);
    EXPECT_THROW(recorder->Ping(), DeadReference);
    // A Ref that never had a target throws just like one whose target is gone.
    EXPECT_THROW(Ref<Object>()->name(), DeadReference);
}

}  // namespace
}  // namespace marrow::testing
