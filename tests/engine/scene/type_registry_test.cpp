// The scene's lookups by type: registries filled once and kept up as components come and go.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene.h"

namespace {

using Engine::Component;
using Engine::Object;
using Engine::Scene;

// The key identifies a component in the results, so lists can be compared as plain numbers.
class Shape : public Component {
public:
    explicit Shape(int key_) : key(key_) {}
    int key;
};
class Box : public Shape {
public:
    using Shape::Shape;
};
class Ring : public Shape {
public:
    using Shape::Shape;
};
// Stands outside the component classes and is reached only through a component that also derives
// from it.
struct Tagged {
    virtual ~Tagged() = default;
};
// Belongs to four lookups at once: its own type, Ring, Shape and Tagged. The Tagged part is a
// second base, so a pointer to it is not the address of the component itself.
class TaggedRing : public Ring, public Tagged {
public:
    using Ring::Ring;
};
class Plain : public Component {};

// Works only for types with a key, which is why Tagged and Plain are checked by their number
// instead.
template <class T>
std::vector<int> Keys(const Scene& scene, bool includeInactive = false) {
    std::vector<int> keys;
    for (T* found : scene.FindObjectsOfType<T>(includeInactive)) keys.push_back(found->key);
    return keys;
}

TEST(SceneRegistry, KeepsEveryTypeAskedForInCreationOrderAsComponentsComeAndGo) {
    Scene scene;
    // This first question comes while the scene is empty, so the components created later have to
    // be added to the answer as they arrive.
    EXPECT_TRUE(Keys<Shape>(scene).empty()) << "asked before anything exists";
    Object* doomed = nullptr;
    scene.Load([&](Scene& s) {
        s.CreateObject("a").AddComponent<Box>(1);
        s.CreateObject("b").AddComponent<Plain>();
        doomed = &s.CreateObject("c");
        doomed->AddComponent<Ring>(2);
        s.CreateObject("d").AddComponent<TaggedRing>(3);
    });
    // Ring's registry is made now, after its members exist; Shape's was made before them.
    EXPECT_EQ(Keys<Ring>(scene), (std::vector<int>{2, 3}));
    EXPECT_EQ(Keys<Shape>(scene), (std::vector<int>{1, 2, 3}));

    Object& late = scene.CreateObject("e");
    late.AddComponent<Box>(4);
    late.SetActive(false);
    scene.Destroy(*doomed);
    // Destruction waits for the end of a frame; without this step key 2 would not be gone for
    // good.
    scene.Step(0.02f);
    // Key 2 is destroyed and key 4 merely inactive, so 4 returns in the next check, where inactive
    // ones are included.
    EXPECT_EQ(Keys<Shape>(scene), (std::vector<int>{1, 3}));
    EXPECT_EQ(Keys<Shape>(scene, true), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(Keys<Ring>(scene), (std::vector<int>{3}));
    EXPECT_EQ(Keys<Box>(scene, true), (std::vector<int>{1, 4}));
    ASSERT_EQ(scene.FindObjectsOfType<Tagged>().size(), 1u);
    EXPECT_EQ(scene.FindObjectsOfType<Plain>().size(), 1u);

    scene.CreateObject("f").AddComponent<Ring>(5);
    // No step is needed: the new ring is found as soon as it has been added.
    EXPECT_EQ(Keys<Shape>(scene), (std::vector<int>{1, 3, 5})) << "a component added later joins every registry";
    EXPECT_EQ(scene.FindObjectOfType<Ring>()->key, 3);
}

TEST(SceneRegistry, AWalkSeesTheComponentsThereAtItsStartOnly) {
    Scene scene;
    scene.CreateObject("a").AddComponent<Box>(1);
    scene.CreateObject("b").AddComponent<Box>(2);
    std::vector<int> visited;
    scene.ForEachObjectOfType<Shape>([&](Shape& shape) {
        visited.push_back(shape.key);
        // Each visit adds another Shape. If the walk followed the growing list it would never end;
        // as it is, keys 1 and 2 are visited and leave 11 and 12 behind.
        scene.CreateObject("made while walking").AddComponent<Box>(shape.key + 10);
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2}));
    EXPECT_EQ(Keys<Shape>(scene), (std::vector<int>{1, 2, 11, 12}));
}

TEST(SceneRegistry, ComponentLookupsOnAnObjectTellTypesApart) {
    Scene scene;
    Object& object = scene.CreateObject("mixed");
    object.AddComponent<Plain>();
    object.AddComponent<Box>(1);
    object.AddComponent<TaggedRing>(2);
    object.AddComponent<Ring>(3);
    // Asked twice: the second answer comes from what the first one learnt.
    for (int round = 0; round < 2; ++round) {
        ASSERT_NE(object.GetComponent<Ring>(), nullptr);
        // The first match in order of adding wins, and the TaggedRing with key 2 is a Ring too, so
        // it comes before the plain Ring with key 3.
        EXPECT_EQ(object.GetComponent<Ring>()->key, 2);
        EXPECT_EQ(object.GetComponents<Shape>().size(), 3u);
        EXPECT_EQ(object.GetComponents<Ring>().size(), 2u);
        ASSERT_NE(object.GetComponent<Tagged>(), nullptr);
        // Tagged has no key, so the way back to the full type is needed to see which component was
        // found.
        EXPECT_EQ(dynamic_cast<TaggedRing*>(object.GetComponent<Tagged>())->key, 2);
        EXPECT_EQ(object.GetComponent<Box>()->key, 1);
        // Index 2 is the TaggedRing, as the components are listed in the order they were added.
        Component& tagged = *object.Components()[2];
        EXPECT_TRUE(tagged.Is<Tagged>());
        EXPECT_FALSE(tagged.Is<Box>());
        EXPECT_EQ(tagged.As<Ring>()->key, 2);
        EXPECT_EQ(tagged.As<Box>(), nullptr);
        // Plain is a component but no Shape, so the conversion gives null.
        EXPECT_EQ(object.Components()[0]->As<Shape>(), nullptr);
    }
}

}  // namespace
