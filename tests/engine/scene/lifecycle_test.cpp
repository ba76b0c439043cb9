/*
 * Pins down when a scene calls the hooks of its components, from creation through the phases of a
 * frame to destruction, and how objects are found and notified along the way. Probes append each
 * hook call to a journal, and the tests compare whole sequences, so a missing, extra or swapped
 * call fails. A probe's journal is declared before its scene, because the scene's teardown still
 * runs hooks that write to it. Several tests clear the journal midway to leave only the calls of
 * the step they are about.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace {

using Engine::Component;
using Engine::Object;
using Engine::Scene;

using Journal = std::vector<std::string>;

// Writes every hook call into a shared journal as "<tag>.<hook>".
class Probe : public Component {
public:
    // The journal is held by reference and must outlive the probe, including its OnDestroy.
    Probe(Journal& journal_, std::string tag_) : journal(journal_), tag(std::move(tag_)) {}
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& hook) { journal.push_back(tag + "." + hook); }

    Journal& journal;
    std::string tag;
    // Set by hand while a batch is being built, to show whether references between objects are in
    // place when the hooks run.
    Probe* peer = nullptr;
};

// Not derived from Component, so a search by this type has to look at what a component really is,
// not at its component base alone.
struct ISaveableLike {
    virtual ~ISaveableLike() = default;
    virtual int Key() const = 0;
};

class Saveable : public Component, public ISaveableLike {
public:
    explicit Saveable(int key_) : key(key_) {}
    int Key() const override { return key; }
    int key;
};

// Load holds the hooks back until the builder returns, then runs OnCreate through the whole batch
// and only after that OnEnable. The inactive B gets its OnCreate as well but no OnEnable.
TEST(SceneLifecycle, LoadRunsAllCreationHooksBeforeAnyEnableAndReferencesAreWired) {
    Journal journal;
    Scene scene;
    bool peerWiredAtCreate = false;
    class Checker : public Probe {
    public:
        using Probe::Probe;
        // OnCreate writes through this pointer without a check, so it must be set before the
        // builder returns.
        bool* seen = nullptr;
        void OnCreate() override {
            *seen = peer != nullptr;
            Probe::OnCreate();
        }
    };
    scene.Load([&](Scene& s) {
        Object& a = s.CreateObject("A");
        auto& first = a.AddComponent<Checker>(journal, "a");
        first.seen = &peerWiredAtCreate;
        Object& b = s.CreateObject("B");
        b.SetActive(false);
        auto& second = b.AddComponent<Probe>(journal, "b");
        Object& c = s.CreateObject("C");
        auto& third = c.AddComponent<Probe>(journal, "c");
        // A reference to an object created later: it can be seen in OnCreate only because no hook
        // runs before the batch is complete.
        first.peer = &third;
        second.peer = &first;
        EXPECT_TRUE(journal.empty()) << "no hook may run while the batch is being built";
    });
    EXPECT_TRUE(peerWiredAtCreate);
    EXPECT_EQ(journal, (Journal{"a.create", "b.create", "c.create", "a.enable", "c.enable"}));
}

TEST(SceneLifecycle, FrameRunsPhasesInOrder) {
    Journal journal;
    Scene scene;
    class Phased : public Probe {
    public:
        using Probe::Probe;
        void Start() override {
            Probe::Start();
            StartRoutine(Loop());
            // Even with a delay of zero the call does not run in the frame that asked for it; it
            // comes in the next one, after the routines and before LateUpdate.
            Invoke(0.0f, [this] { Note("call"); });
        }
        // The wait at the top of each pass hands control back to the scene; without it the loop
        // would never end. It also keeps the first note out of the frame in which the routine was
        // started.
        Engine::Routine Loop() {
            for (;;) {
                co_await Engine::WaitForFrame{};
                Note("routine");
            }
        }
    };
    scene.Load([&](Scene& s) { s.CreateObject("P").AddComponent<Phased>(journal, "p"); });
    // Drops the create and enable entries written by Load.
    journal.clear();
    scene.Step(0.1f);
    EXPECT_EQ(journal, (Journal{"p.start", "p.update", "p.late"}));
    journal.clear();
    scene.Step(0.1f);
    EXPECT_EQ(journal, (Journal{"p.update", "p.routine", "p.call", "p.late"}));
}

TEST(SceneLifecycle, DeactivationDisablesChildrenAndReactivationEnablesThem) {
    Journal journal;
    Scene scene;
    Object* parent = nullptr;
    scene.Load([&](Scene& s) {
        parent = &s.CreateObject("Parent");
        parent->AddComponent<Probe>(journal, "parent");
        Object& child = s.CreateObject("Child", parent);
        child.AddComponent<Probe>(journal, "child");
        Object& hidden = s.CreateObject("Hidden", parent);
        // Switched off by itself, so neither the parent's deactivation nor its return causes a
        // hook here.
        hidden.SetActive(false);
        hidden.AddComponent<Probe>(journal, "hidden");
    });
    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, (Journal{"parent.disable", "child.disable"}));
    // The child keeps its own switch on and is inactive only through its parent, which is why it
    // comes back when the parent does.
    EXPECT_FALSE(parent->Children()[0]->ActiveInHierarchy());
    EXPECT_TRUE(parent->Children()[0]->ActiveSelf());
    journal.clear();
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"parent.enable", "child.enable"}));
}

// Creation does not wait for activity, but Start does: the first step passes over the inactive
// object, and the step after activation runs Start right before the first Update.
TEST(SceneLifecycle, StartWaitsForTheFirstFrameInWhichTheComponentRuns) {
    Journal journal;
    Scene scene;
    Object* object = nullptr;
    scene.Load([&](Scene& s) {
        object = &s.CreateObject("Late");
        object->SetActive(false);
        object->AddComponent<Probe>(journal, "late");
    });
    scene.Step(0.1f);
    EXPECT_EQ(journal, (Journal{"late.create"}));
    object->SetActive(true);
    // Cleared after the activation, so the enable entry it caused is not in the expected list.
    journal.clear();
    scene.Step(0.1f);
    EXPECT_EQ(journal, (Journal{"late.start", "late.update", "late.late"}));
}

TEST(SceneLifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    Journal journal;
    Scene scene;
    // Asks for the destruction once and then forgets the victim, since the pointer is of no use
    // after the frame ends.
    class Killer : public Component {
    public:
        Object* victim = nullptr;
        Journal* journal = nullptr;
        void Update() override {
            if (!victim) return;
            GetScene().Destroy(*victim);
            journal->push_back("destroy requested");
            victim = nullptr;
        }
    };
    Object* victim = nullptr;
    // Can be asked after the frame whether the component is gone, which a raw pointer cannot tell.
    Engine::Handle<Probe> handle;
    scene.Load([&](Scene& s) {
        // Created before the victim, so its Update comes first and the victim's own Update in the
        // same frame shows that it is still alive.
        auto& killer = s.CreateObject("Killer").AddComponent<Killer>();
        victim = &s.CreateObject("Victim");
        handle = &victim->AddComponent<Probe>(journal, "victim");
        s.CreateObject("Child", victim).AddComponent<Probe>(journal, "child");
        killer.victim = victim;
        killer.journal = &journal;
    });
    scene.Step(0.1f);
    // Two probes with three entries each; the killer writes nothing before its request.
    journal.erase(journal.begin(), journal.begin() + 6);  // creates, enables and starts
    // The victim and its child finish the frame normally. Then both are disabled before either
    // gets OnDestroy, parent first in each round.
    EXPECT_EQ(journal, (Journal{"destroy requested", "victim.update", "child.update", "victim.late", "child.late",
                                "victim.disable", "child.disable", "victim.destroy", "child.destroy"}));
    EXPECT_TRUE(handle.IsGone());
    EXPECT_EQ(scene.FindObject("Child"), nullptr);
    // The child went with its parent, so only the killer is left.
    EXPECT_EQ(scene.Objects().size(), 1u);
}

TEST(SceneLifecycle, InstantiateRunsTheSameTwoPhasesForTheNewObjects) {
    Journal journal;
    Scene scene;
    // The builder creates the whole group, wires it and returns its root, which Instantiate hands
    // on to the caller. The parent must be passed to the root, or the unit would not end up under
    // the pool.
    Engine::Template unitTemplate{"Unit", [&](Scene& s, Object* parent) -> Object& {
                                      Object& root = s.CreateObject("Unit", parent);
                                      auto& body = root.AddComponent<Probe>(journal, "body");
                                      auto& head = s.CreateObject("Head", &root).AddComponent<Probe>(journal, "head");
                                      body.peer = &head;
                                      return root;
                                  }};
    Object& pool = scene.CreateObject("Pool");
    Object& unit = scene.Instantiate(unitTemplate, &pool);
    // Checked without a step: the hooks have already run when Instantiate returns, both creates
    // before the first enable.
    EXPECT_EQ(journal, (Journal{"body.create", "head.create", "body.enable", "head.enable"}));
    EXPECT_EQ(unit.Parent(), &pool);
    EXPECT_NE(unit.GetComponent<Probe>()->peer, nullptr);
}

TEST(SceneFind, FindsActiveObjectsInCreationOrderAndInterfacesOnRequest) {
    Scene scene;
    scene.Load([&](Scene& s) {
        s.CreateObject("one").AddComponent<Saveable>(1);
        Object& two = s.CreateObject("two");
        two.AddComponent<Saveable>(2);
        two.SetActive(false);
        s.CreateObject("three").AddComponent<Saveable>(3);
    });
    // Reduces the found interfaces to their keys, so that content and order can be compared at
    // once.
    auto keys = [](const std::vector<ISaveableLike*>& found) {
        std::vector<int> result;
        for (auto* f : found) result.push_back(f->Key());
        return result;
    };
    // Object "two" is switched off and left out unless inactive ones are asked for; with them it
    // takes its place by creation, between 1 and 3.
    EXPECT_EQ(keys(scene.FindObjectsOfType<ISaveableLike>()), (std::vector<int>{1, 3}));
    EXPECT_EQ(keys(scene.FindObjectsOfType<ISaveableLike>(true)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(scene.FindObjectOfType<Saveable>()->Key(), 1);
    Object* one = scene.FindObject("one");
    ASSERT_NE(one, nullptr);
    EXPECT_NE(one->GetComponent<ISaveableLike>(), nullptr);
    EXPECT_EQ(one->GetComponents<Saveable>().size(), 1u);
}

TEST(SceneLifecycle, SceneTeardownRunsDisableAndDestroyHooks) {
    Journal journal;
    {
        // The inner scope ends the scene while the journal lives on to be compared. No frame has
        // run, so a component that never started still gets both closing hooks.
        Scene scene;
        scene.Load([&](Scene& s) { s.CreateObject("A").AddComponent<Probe>(journal, "a"); });
        journal.clear();
    }
    EXPECT_EQ(journal, (Journal{"a.disable", "a.destroy"}));
}

TEST(SceneLifecycle, ApplicationNotificationsReachRunningComponentsOnly) {
    Scene scene;
    struct Listener : Component {
        std::vector<std::string> heard;
        void OnApplicationPause(bool paused) override { heard.push_back(paused ? "paused" : "resumed"); }
        void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
        void OnApplicationQuit() override { heard.push_back("quit"); }
    };
    Listener* awake = nullptr;
    Listener* asleep = nullptr;
    scene.Load([&](Scene& s) {
        awake = &s.CreateObject("awake").AddComponent<Listener>();
        Object& sleeping = s.CreateObject("asleep");
        sleeping.SetActive(false);
        asleep = &sleeping.AddComponent<Listener>();
    });
    // These notifications are delivered during the call itself, with no step needed. The component
    // on the inactive object hears none of them.
    scene.SendApplicationPause(true);
    scene.SendApplicationPause(false);
    scene.SendApplicationFocus(false);
    scene.SendApplicationQuit();
    EXPECT_EQ(awake->heard, (std::vector<std::string>{"paused", "resumed", "blur", "quit"}));
    EXPECT_TRUE(asleep->heard.empty());
}

}  // namespace

namespace {

// A component that, letting go, talks to another object's component: both die in one batch.
struct Subscriber : Engine::Component {
    // Both closing hooks use this pointer without a check, so it must be set before the
    // destruction and its target must still exist while they run.
    Engine::Component* other = nullptr;
    std::vector<std::string>* journal = nullptr;
    void OnDisable() override { journal->push_back("let go of " + other->Name()); }
    void OnDestroy() override { journal->push_back("destroyed, " + other->Name() + " still there"); }
};

TEST(SceneLifecycle, ObjectsDestroyedTogetherReachEachOtherUntilAllHooksRan) {
    std::vector<std::string> journal;
    {
        Engine::Scene scene;
        Subscriber* late = nullptr;
        Subscriber* early = nullptr;
        scene.Load([&](Engine::Scene& s) {
            early = &s.CreateObject("early").AddComponent<Subscriber>();
            late = &s.CreateObject("late").AddComponent<Subscriber>();
        });
        // Wired only after Load, when both pointers are known; no creation hook needs them.
        early->other = late;
        late->other = early;
        early->journal = late->journal = &journal;
        scene.Destroy(early->GetObject());
        scene.Destroy(late->GetObject());
        scene.Step(0.1f);
        // Both components are disabled before either is destroyed, and neither is freed until the
        // last hook has run. If "early" were freed right after its own OnDestroy, the hook of
        // "late" would read a dead object.
        EXPECT_EQ(journal, (std::vector<std::string>{"let go of late", "let go of early", "destroyed, late still there",
                                                     "destroyed, early still there"}));
        journal.clear();
        // A second pair that nobody destroys by request: it goes when the scene leaves its scope,
        // with two hooks for each of the two components.
        scene.Load([&](Engine::Scene& s) {
            early = &s.CreateObject("early").AddComponent<Subscriber>();
            late = &s.CreateObject("late").AddComponent<Subscriber>();
        });
        early->other = late;
        late->other = early;
        early->journal = late->journal = &journal;
    }
    EXPECT_EQ(journal.size(), 4u) << "the scene's teardown is one batch too";
}

}  // namespace

namespace {

TEST(SceneFrameStartHooks, RunEveryFrameUntilRemovedEvenFromInsideAHook) {
    Engine::Scene scene;
    std::vector<std::string> calls;
    std::uint64_t once = 0;
    // The id is known only once this call returns, so the hook captures the variable by reference
    // and reads it when it runs. Removing itself there must not make the scene skip the hook after
    // it.
    once = scene.AddFrameStartHook([&] {
        calls.push_back("once");
        scene.RemoveFrameStartHook(once);
    });
    const std::uint64_t always = scene.AddFrameStartHook([&] { calls.push_back("always"); });
    scene.Step(0.1f);
    scene.Step(0.1f);
    scene.RemoveFrameStartHook(always);
    scene.Step(0.1f);
    // The first step calls both hooks, the second only the lasting one, and the third none.
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "always", "always"}));
}

}  // namespace
