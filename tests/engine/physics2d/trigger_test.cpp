/*
 * Checks that 2D trigger contacts are reported as they begin and end, and that overlap queries
 * find the right colliders. Listener components record what their object hears: Detector keeps an
 * ordered log of names, Tally a balance for each other collider. The tests place colliders,
 * advance the scene with Step and compare the records with the geometry. Enter reports are
 * expected after a step, while disabling a collider or deactivating its object must report the
 * exit without one.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/physics2d/collider2d.h"
#include "engine/scene/scene.h"

namespace {

using Engine::BoxCollider2D;
using Engine::CircleCollider2D;
using Engine::Collider2D;
using Engine::Object;
using Engine::Scene;

// Records the trigger reports its object hears, as "enter:<other>" / "exit:<other>".
struct Detector : Engine::Component {
    std::vector<std::string> heard;
    void OnTriggerEnter2D(Collider2D& other) override { heard.push_back("enter:" + other.Name()); }
    void OnTriggerExit2D(Collider2D& other) override { heard.push_back("exit:" + other.Name()); }
};

struct Street {
    Scene scene;
    Object* building = nullptr;
    Object* hero = nullptr;
    Detector* buildingEars = nullptr;
    Detector* heroEars = nullptr;
    BoxCollider2D* area = nullptr;
    CircleCollider2D* body = nullptr;

    Street() {
        scene.Load([&](Scene& s) {
            building = &s.CreateObject("school");
            area = &building->AddComponent<BoxCollider2D>();
            area->size = {4, 2};
            buildingEars = &building->AddComponent<Detector>();
            hero = &s.CreateObject("hero");
            hero->SetLayer("Player");
            body = &hero->AddComponent<CircleCollider2D>();
            body->radius = 0.5f;
            heroEars = &hero->AddComponent<Detector>();
            // The box spans x from -2 to 2, so a hero at 10 starts with no contact.
            hero->GetTransform().SetPosition({10, 0, 0});
        });
    }
    void WalkTo(float x) {
        hero->GetTransform().SetPosition({x, 0, 0});
        scene.Step(0.02f);
    }
};

TEST(Triggers, EnterAndExitAreReportedOnceToBothSides) {
    Street s;
    s.WalkTo(10);
    EXPECT_TRUE(s.buildingEars->heard.empty());
    s.WalkTo(2.4f);  // circle edge at 1.9, box edge at 2
    // Still inside, so a second enter here would mean that the report repeats while contact lasts.
    s.WalkTo(1.0f);
    EXPECT_EQ(s.buildingEars->heard, (std::vector<std::string>{"enter:hero"}));
    EXPECT_EQ(s.heroEars->heard, (std::vector<std::string>{"enter:school"}));
    // The circle now ends at -2.5 and the box at -2, a clear gap.
    s.WalkTo(-3.0f);
    EXPECT_EQ(s.buildingEars->heard, (std::vector<std::string>{"enter:hero", "exit:hero"}));
}

// Each way of taking the hero's collider out of play reports exit at once; putting it back while
// overlapping reports enter at the next frame.
struct RemovalCase {
    const char* name;
    // These are plain function pointers, so the lambdas given for them must capture nothing; a
    // null restore marks a removal that is not undone.
    void (*remove)(Street&);
    void (*restore)(Street&);
};

// GoogleTest finds this function by the argument's type; without it a failing case would be
// printed as raw bytes.
void PrintTo(const RemovalCase& c, std::ostream* out) { *out << c.name; }

class TriggerRemoval : public testing::TestWithParam<RemovalCase> {};

TEST_P(TriggerRemoval, ReportsExitAtOnceAndEnterWhenBack) {
    Street s;
    s.WalkTo(0);
    // Drops the enter from the walk to 0, leaving only what the removal causes.
    s.buildingEars->heard.clear();
    GetParam().remove(s);
    // Unless remove steps the scene itself, the exit must have been reported from inside that
    // call.
    EXPECT_EQ(s.buildingEars->heard, (std::vector<std::string>{"exit:hero"}));
    if (!GetParam().restore) return;
    GetParam().restore(s);
    s.scene.Step(0.02f);
    EXPECT_EQ(s.buildingEars->heard, (std::vector<std::string>{"exit:hero", "enter:hero"}));
}

// The last argument makes the case name part of the test name, so the names must be unique and
// hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerRemoval,
    testing::Values(RemovalCase{"DisableCollider", [](Street& s) { s.body->SetEnabled(false); },
                                [](Street& s) { s.body->SetEnabled(true); }},
                    RemovalCase{"DeactivateObject", [](Street& s) { s.hero->SetActive(false); },
                                [](Street& s) { s.hero->SetActive(true); }},
                    RemovalCase{"DestroyObject",
                                [](Street& s) {
                                    s.scene.Destroy(*s.hero);
                                    // Destruction is given a frame before the log is read, unlike
                                    // the two removals above.
                                    s.scene.Step(0.02f);
                                },
                                nullptr}),
    [](const testing::TestParamInfo<RemovalCase>& param) { return param.param.name; });

TEST(Triggers, DisablingTheAreaItselfReportsTheHeroLeaving) {
    Street s;
    s.WalkTo(0);
    s.heroEars->heard.clear();
    s.area->SetEnabled(false);
    EXPECT_EQ(s.heroEars->heard, (std::vector<std::string>{"exit:school"}));
    s.scene.Step(0.02f);
    // The step must not report the same exit again.
    EXPECT_EQ(s.heroEars->heard.size(), 1u);
}

TEST(Triggers, OverlapCircleFiltersByLayerInCreationOrder) {
    Scene scene;
    std::vector<Object*> objects;
    scene.Load([&](Scene& sc) {
        for (const char* layer : {"Enemy", "Ally", "Enemy", "Enemy"}) {
            Object& o = sc.CreateObject(std::string(layer) + std::to_string(objects.size()));
            o.SetLayer(layer);
            o.AddComponent<CircleCollider2D>().radius = 0.5f;
            // The vector's size before the push is the new index, so name suffix, position and
            // index agree: Enemy2 stands at x = 2.
            o.GetTransform().SetPosition({static_cast<float>(objects.size()), 0, 0});
            objects.push_back(&o);
        }
    });
    objects[2]->SetActive(false);
    std::vector<std::string> names;
    // The query spans x from -0.5 to 3.5 and would reach all four; the layer drops Ally1, and the
    // inactive Enemy2 is left out.
    for (Collider2D* hit : scene.Physics().OverlapCircle({1.5f, 0}, 2.0f, {"Enemy"})) names.push_back(hit->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Enemy0", "Enemy3"}));
    EXPECT_EQ(scene.Physics().OverlapCircle({1.5f, 0}, 2.0f).size(), 3u);
    EXPECT_TRUE(scene.Physics().OverlapCircle({10, 0}, 1.0f).empty());
}

}  // namespace

namespace {

// Counts what its object hears, by the other collider.
struct Tally : Engine::Component {
    // Entries fall back to 0 but are not erased, so size() counts the colliders ever met, not
    // those touching now.
    std::map<const Collider2D*, int> touching;  // enters minus exits
    void OnTriggerEnter2D(Collider2D& other) override { ++touching[&other]; }
    void OnTriggerExit2D(Collider2D& other) override { --touching[&other]; }
};

TEST(Triggers, ContactLayersNarrowPairsOnBothSidesAndLeaveQueriesAlone) {
    Scene scene;
    Object& hero = scene.CreateObject("hero");
    hero.SetLayer("Player");
    hero.AddComponent<BoxCollider2D>();
    auto& heroEars = hero.AddComponent<Tally>();
    Object& detector = scene.CreateObject("detector");
    // No object is moved, so all four overlap and the layers alone decide. A pair meets only if
    // both sides accept the other's layer; neither detector is on the Player layer, so the two
    // ignore each other.
    detector.AddComponent<BoxCollider2D>().SetContactLayers({"Player"});
    auto& detectorEars = detector.AddComponent<Tally>();
    Object& tap = scene.CreateObject("tap");
    tap.SetLayer("Units");
    auto& tapArea = tap.AddComponent<BoxCollider2D>();
    // An empty list means contact with no layer at all, not with all of them.
    tapArea.SetContactLayers({});
    auto& tapEars = tap.AddComponent<Tally>();
    Object& other = scene.CreateObject("other detector");
    other.AddComponent<BoxCollider2D>().SetContactLayers({"Player"});
    scene.Step(0.02f);

    EXPECT_EQ(heroEars.touching.size(), 2u) << "both detectors, not the tap";
    EXPECT_EQ(detectorEars.touching.size(), 1u) << "the hero only, not the other detector";
    EXPECT_TRUE(tapEars.touching.empty());
    EXPECT_EQ(scene.Physics().OverlapPoint({0, 0}).size(), 4u) << "queries still find every collider";

    tapArea.SetContactWithEveryLayer();
    scene.Step(0.02f);
    EXPECT_EQ(tapEars.touching.size(), 1u) << "the hero: the detectors take the player's layer only";
}

// Boxes walking past each other at different speeds, so the sweep's order changes every frame:
// the contacts reported must always be the pairs that overlap, found by brute force.
TEST(Triggers, TheSweptContactsMatchEveryPairCheckedByHandWhileThingsOvertakeEachOther) {
    Scene scene;
    std::vector<Object*> walkers;
    std::vector<Tally*> ears;
    std::vector<Collider2D*> areas;
    for (int i = 0; i < 24; ++i) {
        Object& walker = scene.CreateObject("walker" + std::to_string(i));
        if (i % 3 == 0) {
            areas.push_back(&walker.AddComponent<CircleCollider2D>());
        } else {
            auto& box = walker.AddComponent<BoxCollider2D>();
            box.size = {0.5f + 0.1f * static_cast<float>(i % 5), 1.0f};
            areas.push_back(&box);
        }
        ears.push_back(&walker.AddComponent<Tally>());
        walkers.push_back(&walker);
    }
    for (int frame = 0; frame < 120; ++frame) {
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            // Speeds run from -0.45 to 0.45 a frame. Walker 6 starts at x = -5.2 and walker 7 at
            // -4.4, closing by 0.9 a frame, so they have passed each other after one.
            const float speed = (static_cast<float>(i % 7) - 3.0f) * 0.15f;
            const float x = static_cast<float>(i) * 0.8f - 10.0f + speed * static_cast<float>(frame);
            const float y = static_cast<float>(i % 4) * 0.7f;
            walkers[i]->GetTransform().SetPosition({x, y, 0});
        }
        // Halfway through, one walker drops out; its contacts must return to 0 even where the
        // shapes still overlap.
        if (frame == 60) walkers[5]->SetActive(false);
        scene.Step(0.02f);
        for (std::size_t i = 0; i < areas.size(); ++i) {
            // Both orders of a pair are visited because each side keeps its own tally.
            for (std::size_t j = 0; j < areas.size(); ++j) {
                if (i == j) continue;
                const bool overlapping =
                    areas[i]->IsActiveAndEnabled() && areas[j]->IsActiveAndEnabled() && areas[i]->Overlaps(*areas[j]);
                // Using find keeps the check from adding entries to the tally; a missing entry
                // means no contact was ever heard.
                const auto heard = ears[i]->touching.find(areas[j]);
                const int count = heard == ears[i]->touching.end() ? 0 : heard->second;
                // Exactly 1 is required during contact: 2 would mean a repeated enter, and -1
                // outside contact an exit that had no enter.
                ASSERT_EQ(count, overlapping ? 1 : 0) << "frame " << frame << ": " << i << " and " << j;
                ASSERT_EQ(scene.Physics().AreTouching(*areas[i], *areas[j]), overlapping);
            }
        }
    }
}

}  // namespace
