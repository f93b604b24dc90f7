/*
 * Checks that state kept per session is isolated and restored. A SessionScope makes a new session
 * current, and its end makes the previous one current again with its values untouched. Pieces
 * appear on the first Get and are destroyed with their session. The accessors in Named go through
 * whichever session is current, so the same name reads differently inside a nested scope.
 */
#include "platform/session/Session.h"
#include "platform/session/SessionAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Kept outside the sessions, so destructors can still log here while a session is being torn down.
std::vector<std::string> ended;

struct Counter {
    int value = 0;
};

struct Noted {
    std::string name = "noted";
    ~Noted() { ended.push_back(name); }
};

// Made on top of Noted: its making reaches Noted, and so does its end.
struct OnTop {
    OnTop() { Session::Current().Get<Noted>(); }
    ~OnTop() {
        ended.push_back("on top");
        // Noted must still be alive here; a newly made one would give "sees noted".
        ended.push_back("sees " + Session::Current().Get<Noted>().name);
    }
};

struct Named {
    struct Record {
        int count = 7;
        std::vector<int> list;
    };
    // The accessors can be constexpr yet assignable because a write lands in the session's Record.
    static constexpr SessionField<&Record::count> count{};
    static constexpr SessionField<&Record::list> list{};
    static constexpr SessionOwned<Counter> Use{};
    static constexpr SessionPointer<Counter> live{};
};

TEST(Session, AScopeStartsFromFreshPiecesAndGivesTheOneBeforeBackAtItsEnd) {
    Session& standing = Session::Current();
    standing.Get<Counter>().value = 5;
    Named::count = 9;
    {
        SessionScope scope;
        EXPECT_EQ(&Session::Current(), &scope.session());
        EXPECT_EQ(Session::Current().Get<Counter>().value, 0);
        EXPECT_EQ(Named::count, 7);
        Named::count = 1;
        {
            SessionScope inner;
            EXPECT_EQ(Named::count, 7);
        }
        EXPECT_EQ(Named::count, 1);
    }
    EXPECT_EQ(&Session::Current(), &standing);
    EXPECT_EQ(standing.Get<Counter>().value, 5);
    EXPECT_EQ(Named::count, 9);
}

TEST(Session, PiecesEndLatestFirstAndAPieceMayReachAnotherWhileEnding) {
    ended.clear();
    {
        SessionScope scope;
        Session::Current().Get<OnTop>();
        Session::Current().Get<Noted>().name = "first";
    }
    // Noted is completed inside OnTop's constructor, making it the older piece, so it ends last.
    EXPECT_EQ(ended, (std::vector<std::string>{"on top", "sees first", "first"}));
}

TEST(Session, TheAccessorsReadAndWriteTheCurrentSessionsState) {
    SessionScope scope;
    EXPECT_FALSE(Named::Use);
    EXPECT_EQ(Named::live, nullptr);
    Named::Use = std::make_unique<Counter>();
    Named::Use->value = 3;
    // Borrows what Use owns, so it is valid only until the reset below.
    Named::live = Named::Use.get();
    Named::list->push_back(4);
    Named::list->push_back(5);
    int sum = 0;
    for (int v : Named::list) sum += v;
    EXPECT_EQ(sum, 9);
    EXPECT_EQ(Named::list.size(), 2u);
    EXPECT_EQ(Named::live->value, 3);
    {
        SessionScope other;
        EXPECT_EQ(Named::Use, nullptr);
        EXPECT_EQ(Named::list.size(), 0u);
    }
    EXPECT_EQ((*Named::Use).value, 3);
    Named::Use.reset();
    EXPECT_FALSE(Named::Use);
}

} // namespace
