#include "scene/village_scene.h"

#include "engine/scene/scene.h"

void BuildVillageScene(Engine::Scene& scene) {
    scene.Load([](Engine::Scene& s) {
        Engine::Object& street = s.CreateObject("Street");
        s.CreateObject("Ground", &street);
    });
}
