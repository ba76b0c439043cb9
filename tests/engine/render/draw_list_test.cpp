/*
 * Checks the order and content of the list of renderers to draw, and the lookup of sorting layers
 * by name on which that order rests. Each scene is built inside Load, then turned into a draw list
 * without running a frame. The lists are compared by object name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace {

using Engine::Scene;
using Engine::SpriteRenderer;

// Names stand in for the renderers, so they have to differ within a scene for the order to be
// told.
std::vector<std::string> Names(const std::vector<Engine::Renderer*>& list) {
    std::vector<std::string> names;
    for (const Engine::Renderer* renderer : list) names.push_back(renderer->GetObject().Name());
    return names;
}

TEST(DrawList, SortsByLayerThenOrderThenCreation) {
    Scene scene;
    const Engine::SortingLayers layers({"Background", "Default", "Units", "Units_following", "Units_in_building"});
    struct Case {
        const char* name;
        const char* layer;
        int order;
    };
    // Created in an order that differs from the expected drawing order on every key.
    const std::vector<Case> cases = {
        {"following", "Units_following", 0}, {"unitB", "Units", 5},  {"unitA", "Units", -3},
        {"tieFirst", "Units", 5},            {"sky", "Background", 99}, {"typo", "Unitss", 0},
        {"inside", "Units_in_building", -100}, {"tieSecond", "Units", 5},
    };
    scene.Load([&](Scene& s) {
        for (const Case& c : cases) {
            auto& sprite = s.CreateObject(c.name).AddComponent<SpriteRenderer>();
            sprite.SetSortingLayerName(c.layer);
            sprite.SetSortingOrder(c.order);
        }
    });
    // Order counts only within a layer: "sky" with 99 still comes first and "inside" with -100
    // last. "Unitss" is no known layer, so "typo" falls to Default, between Background and Units.
    // The three sprites with order 5 keep the order of their creation.
    EXPECT_EQ(Names(Engine::BuildDrawList(scene, layers)),
              (std::vector<std::string>{"sky", "typo", "unitA", "unitB", "tieFirst", "tieSecond", "following",
                                        "inside"}));
}

TEST(DrawList, LeavesOutHiddenDisabledAndInactiveRenderers) {
    Scene scene;
    scene.Load([](Scene& s) {
        s.CreateObject("shown").AddComponent<SpriteRenderer>();
        s.CreateObject("hidden").AddComponent<SpriteRenderer>().SetVisible(false);
        s.CreateObject("disabled").AddComponent<SpriteRenderer>().SetEnabled(false);
        Engine::Object& inactive = s.CreateObject("inactive");
        inactive.AddComponent<SpriteRenderer>();
        // Here the renderer itself stays visible and enabled; its object being switched off is
        // enough to leave it out.
        inactive.SetActive(false);
    });
    EXPECT_EQ(Names(Engine::BuildDrawList(scene, Engine::SortingLayers())), (std::vector<std::string>{"shown"}));
}

TEST(SortingLayers, UnknownNamesDrawInDefault) {
    const Engine::SortingLayers layers({"Back", "Default", "Front"});
    EXPECT_EQ(layers.IndexOf("Front"), 2);
    EXPECT_EQ(layers.IndexOf("Missing"), -1);
    // An unknown name has no index of its own (-1) but is drawn at the index of "Default", here 1.
    // Without a "Default" in the list it falls back to 0.
    EXPECT_EQ(layers.DrawIndexOf("Missing"), 1);
    EXPECT_EQ(Engine::SortingLayers({"Back", "Front"}).DrawIndexOf("Missing"), 0);
}

}  // namespace
