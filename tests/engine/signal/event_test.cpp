/*
 * Checks how an event keeps its subscriptions and calls them: in order, with arguments, and while
 * the handlers themselves change or destroy things. A raise works on the subscriptions present
 * when it began, so a handler added meanwhile waits for the next raise, while one removed before
 * its turn is not called. Handlers are lambdas, removed by the id that Add returned, or member
 * functions, removed by object and method. Some tests add a scene or a static event to show that
 * the owner's lifetime does not change these rules.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/signal/event.h"

namespace {

using Engine::Event;
using Engine::SubscriptionId;

TEST(Event, HandlersRunInSubscriptionOrderWithTheirArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    event.Add([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    event.Add([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    event.Invoke(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
}

// Each row changes the subscriptions from inside the first handler and says what the two raises call.
struct SnapshotCase {
    const char* name;
    // What the first handler does to the subscriptions, once, during the first raise.
    enum class Action { RemoveSelf, RemoveLater, AddNew } action;
    std::vector<std::string> firstRaise;
    std::vector<std::string> secondRaise;
};

// Found by the test library through the argument's type, so a failing case is shown by its name
// and not as raw bytes.
void PrintTo(const SnapshotCase& c, std::ostream* out) { *out << c.name; }

class EventSnapshot : public testing::TestWithParam<SnapshotCase> {};

TEST_P(EventSnapshot, RaiseWorksOnTheSubscriptionsTakenWhenItStarted) {
    const SnapshotCase& c = GetParam();
    Event<> event;
    std::vector<std::string> calls;
    // The handlers capture these by reference, because the ids are filled in only when Add
    // returns, after the lambda has been made.
    SubscriptionId first = 0, second = 0;
    bool acted = false;
    first = event.Add([&] {
        calls.push_back("first");
        // Limits the change to the first raise; otherwise AddNew would subscribe one more handler
        // with each raise.
        if (acted) return;
        acted = true;
        switch (c.action) {
            case SnapshotCase::Action::RemoveSelf: event.Remove(first); break;
            // The second handler is still waiting for its turn in this raise, and the removal must
            // already keep it from being called.
            case SnapshotCase::Action::RemoveLater: event.Remove(second); break;
            case SnapshotCase::Action::AddNew: event.Add([&] { calls.push_back("new"); }); break;
        }
    });
    second = event.Add([&] { calls.push_back("second"); });
    event.Invoke();
    EXPECT_EQ(calls, c.firstRaise);
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, c.secondRaise);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventSnapshot,
    testing::Values(SnapshotCase{"RemoveSelf", SnapshotCase::Action::RemoveSelf, {"first", "second"}, {"second"}},
                    SnapshotCase{"RemoveLater", SnapshotCase::Action::RemoveLater, {"first"}, {"first"}},
                    SnapshotCase{"AddNew", SnapshotCase::Action::AddNew, {"first", "second"},
                                 {"first", "second", "new"}}),
    [](const testing::TestParamInfo<SnapshotCase>& param) { return param.param.name; });

struct Listener {
    int heard = 0;
    void Hear() { ++heard; }
};

TEST(Event, RemovingAMemberHandlerTakesOneMatchingSubscription) {
    Event<> event;
    Listener a, b;
    event.Add(&a, &Listener::Hear);
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Remove(&a, &Listener::Hear);
    event.Invoke();
    EXPECT_EQ(a.heard, 1);
    EXPECT_EQ(b.heard, 1);
    event.Remove(&a, &Listener::Hear);
    event.Remove(&a, &Listener::Hear);  // nothing left to remove: harmless
    event.Invoke();
    EXPECT_EQ(a.heard, 1);
    EXPECT_EQ(b.heard, 2);
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, AHandlerMayDestroyTheObjectThatOwnsTheEvent) {
    struct Owner {
        Event<> changed;
    };
    auto owner = std::make_unique<Owner>();
    int after = 0;
    owner->changed.Add([&] { owner.reset(); });
    owner->changed.Add([&] { ++after; });
    owner->changed.Invoke();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 1) << "the snapshot outlives the event";
}

TEST(Event, AHandlerMayDestroyItsOwnSceneObject) {
    Engine::Scene scene;
    struct Button : Engine::Component {
        Event<> clicked;
    };
    struct SelfDestroyer : Engine::Component {
        void OnClicked() { GetScene().Destroy(GetObject()); }
    };
    Button* button = nullptr;
    Engine::Handle<SelfDestroyer> destroyer;
    scene.Load([&](Engine::Scene& s) {
        button = &s.CreateObject("button").AddComponent<Button>();
        destroyer = &s.CreateObject("destroyer").AddComponent<SelfDestroyer>();
    });
    button->clicked.Add(destroyer.Get(), &SelfDestroyer::OnClicked);
    button->clicked.Invoke();
    scene.Step(0.1f);
    EXPECT_TRUE(destroyer.IsGone());
}

struct Language {
    static Event<int> OnChanged;
};
Event<int> Language::OnChanged;

TEST(Event, StaticEventsBehaveTheSame) {
    int last = -1;
    SubscriptionId id = Language::OnChanged.Add([&](int language) { last = language; });
    Language::OnChanged.Invoke(1);
    Language::OnChanged.Remove(id);
    Language::OnChanged.Invoke(0);
    EXPECT_EQ(last, 1);
    EXPECT_FALSE(Language::OnChanged.HasSubscribers());
}

}  // namespace

namespace {

TEST(EventClearing, ClearAndRemoveAllOfTakeEverySubscription) {
    struct Target {
        void Hit(int) { ++hits; }
        int hits = 0;
    };
    Target a;
    Target b;
    Engine::Event<int> event;
    int lambdas = 0;
    for (int i = 0; i < 3; ++i) event.Add([&](int) { ++lambdas; });
    event.Add(&a, &Target::Hit);
    event.Add(&b, &Target::Hit);
    event.Add(&a, &Target::Hit);
    event.RemoveAllOf(&a);
    event.Invoke(1);
    EXPECT_EQ(a.hits, 0);
    EXPECT_EQ(b.hits, 1);
    EXPECT_EQ(event.Count(), 4u);
    event.Clear();
    event.Invoke(1);
    EXPECT_EQ(lambdas, 3);
    EXPECT_FALSE(event.HasSubscribers());
}

}  // namespace
