/*
 * Registers handlers under event names and broadcasts to them, with the recorded calls as evidence
 * of who ran, in what order and with which arguments. The first handler fixes the signature for
 * its name; later adds, removals and broadcasts must agree with it or they throw. That hold lasts
 * until the last handler is removed. The listener table is static, so it is reset before and after
 * each test.
 */
#include "game/core/messenger.h"

#include <gtest/gtest.h>

#include "game/core/statics.h"

namespace {

enum class Scene { Store, Settlement };

// Offers one handler per signature under test and keeps their calls in a single list, so the order
// across different events can be checked too.
struct Listener {
    std::vector<std::string> calls;
    void OnPlain() { calls.emplace_back("plain"); }
    void OnInt(int n) { calls.push_back("int " + std::to_string(n)); }
    void OnBool(bool b) { calls.emplace_back(b ? "true" : "false"); }
    void OnText(const std::string& s) { calls.push_back("text " + s); }
    void OnScene(Scene) { calls.emplace_back("scene"); }
    void OnPair(int a, int b) { calls.push_back(std::to_string(a) + "," + std::to_string(b)); }
    int Twice(int n) { return 2 * n; }
};

class MessengerTest : public ::testing::Test {
protected:
    void SetUp() override { Morvane::GameStatics::ResetAll(); }
    // The handlers point at the fixture's own listeners, so none may stay in the shared table once
    // the fixture is destroyed.
    void TearDown() override { Morvane::GameStatics::ResetAll(); }
    Listener a, b;
};

TEST_F(MessengerTest, CallsHandlersInRegistrationOrderWithTheirArguments) {
    Messenger::AddListener("E", Bind(&a, &Listener::OnInt));
    Messenger::AddListener("E", Bind(&b, &Listener::OnInt));
    Messenger::AddListener("E", Bind(&a, &Listener::OnInt));  // twice: called twice
    Messenger::Broadcast("E", 7);
    EXPECT_EQ(a.calls, (std::vector<std::string>{"int 7", "int 7"}));
    EXPECT_EQ(b.calls, (std::vector<std::string>{"int 7"}));
    // Bind makes a new handler here, so removal matches by object and method. One of a's two
    // entries goes, which is why the next broadcast adds one call: 2 + 1 = 3.
    Messenger::RemoveListener("E", Bind(&a, &Listener::OnInt));  // one removal leaves one
    Messenger::Broadcast("E", 8);
    EXPECT_EQ(a.calls.size(), 3u);
    Messenger::AddListener("T", Bind(&a, &Listener::OnText));
    Messenger::Broadcast("T", "level1");  // a literal reaches a text handler
    Messenger::AddListener("P", Bind(&a, &Listener::OnPair));
    Messenger::Broadcast("P", 1, 2);
    EXPECT_EQ(a.calls.back(), "1,2");
    // Index 3 is the fourth call to a, after the two of 7 and the one of 8.
    EXPECT_EQ(a.calls[3], "text level1");
}

TEST_F(MessengerTest, SignaturesMustMatch) {
    Messenger::Broadcast("Nobody");  // no listener: nothing happens
    Messenger::AddListener("E", Bind(&a, &Listener::OnInt));
    // The refused handler must not be left in the list, which the broadcast below confirms.
    EXPECT_THROW(Messenger::AddListener("E", Bind(&a, &Listener::OnBool)),
                 MessengerInternal::ListenerException);
    Messenger::Broadcast("E", 1);
    EXPECT_EQ(a.calls, (std::vector<std::string>{"int 1"}));  // the int handler stayed
    Messenger::AddListener("S", Bind(&a, &Listener::OnScene));
    // The literal 0 is deduced as int, and the argument type has to equal the handler's own type
    // even where the underlying values would fit.
    EXPECT_THROW(Messenger::Broadcast("S", 0),
                 MessengerInternal::BroadcastException);  // int is no enumeration
    EXPECT_THROW(Messenger::RemoveListener("E", Bind(&a, &Listener::OnPlain)),
                 MessengerInternal::ListenerException);
    // A broadcast without a mode accepts an unknown name, as on the first line; REQUIRE_LISTENER
    // turns the same case into an exception.
    EXPECT_THROW(Messenger::BroadcastWithMode("Nobody", MessengerMode::REQUIRE_LISTENER),
                 MessengerInternal::BroadcastException);
}

TEST_F(MessengerTest, RemovingTheLastHandlerForgetsTheName) {
    Messenger::AddListener("E", Bind(&a, &Listener::OnPlain));
    Messenger::RemoveListener("E", Bind(&a, &Listener::OnPlain));
    EXPECT_FALSE(MessengerInternal::HasEntry("E"));
    // A plain try block is used because the message is compared as well; FAIL covers the case
    // where nothing is thrown.
    try {
        Messenger::RemoveListener("E", Bind(&a, &Listener::OnPlain));
        FAIL();
    } catch (const MessengerInternal::ListenerException& e) {
        EXPECT_STREQ(
            e.what(),
            "Attempting to remove listener for type E but Messenger doesn't know about this event type.");
    }
    // Once forgotten, the name takes a new signature.
    Messenger::AddListener("E", Bind(&a, &Listener::OnBool));
    Messenger::Broadcast("E", true);
    EXPECT_EQ(a.calls, (std::vector<std::string>{"true"}));
}

// Removes itself and adds another handler while the broadcast runs.
struct SelfRemover {
    Listener* other;
    int calls = 0;
    // Changes the list from inside a handler of the same event, taking out the entry being called
    // and appending one at the end.
    void Run() {
        ++calls;
        Messenger::RemoveListener("E", Bind(this, &SelfRemover::Run));
        Messenger::AddListener("E", Bind(other, &Listener::OnPlain));
    }
};

TEST_F(MessengerTest, ABroadcastCallsASnapshotOfTheList) {
    SelfRemover remover{&b};
    Messenger::AddListener("E", Bind(&remover, &SelfRemover::Run));
    Messenger::AddListener("E", Bind(&a, &Listener::OnPlain));
    // The snapshot holds remover and a. Remover's change leaves a and b in the live list, yet a is
    // still called exactly once here.
    Messenger::Broadcast("E");
    EXPECT_EQ(remover.calls, 1);
    EXPECT_EQ(a.calls.size(), 1u);
    EXPECT_TRUE(b.calls.empty());  // added during the broadcast: not in it
    // This broadcast takes a new snapshot with a and b, so the removed handler stays at one call
    // and b gets its first.
    Messenger::Broadcast("E");
    EXPECT_EQ(remover.calls, 1);
    EXPECT_EQ(b.calls.size(), 1u);
}

TEST_F(MessengerTest, HandlersThatReturnAValuePassEachResultOn) {
    Messenger::AddListener("R", Bind(&a, &Listener::Twice));
    Messenger::AddListener("R", Bind(&b, &Listener::Twice));
    std::vector<int> results;
    // The callback runs once per handler, not once with a combined result: two handlers doubling
    // 21 give 42 twice.
    Messenger::BroadcastReturning<int>(
        "R", [&](int r) { results.push_back(r); }, 21);
    EXPECT_EQ(results, (std::vector<int>{42, 42}));
    // With a mode: a name nobody handles is an error only when a listener is required.
    const std::function<void(int)> keep = [&](int r) { results.push_back(r); };
    // No handler means no result, so keep is not called and the list still holds two entries.
    Messenger::BroadcastReturningWithMode<int>("Nobody", MessengerMode::DONT_REQUIRE_LISTENER, keep, 1);
    EXPECT_THROW(
        Messenger::BroadcastReturningWithMode<int>("Nobody", MessengerMode::REQUIRE_LISTENER, keep, 1),
        MessengerInternal::BroadcastException);
    Messenger::BroadcastReturningWithMode<int>("R", MessengerMode::REQUIRE_LISTENER, keep, 1);
    EXPECT_EQ(results, (std::vector<int>{42, 42, 2, 2}));
}

}  // namespace
