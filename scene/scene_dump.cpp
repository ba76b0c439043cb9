/*
 * Turns a live scene into one JSON document and writes it to a file. The dump walks the scene's
 * objects once, and small helpers describe the interface, building and tutorial parts of it. What
 * does not apply is either left out of an object's entry or written as null, so a reader has to
 * test for both. Nothing here changes the scene.
 */
#include "scene/scene_dump.h"

#include <fstream>
#include <optional>
#include <string>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object_lookup.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_inspector.h"
#include "game/buildings/building.h"
#include "game/tutorial/pointer_brain.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_step.h"

namespace {

using Json = nlohmann::ordered_json;

// A value without a member name comes out as its number in text form, so the JSON field is a
// string in both cases.
template <NamedEnum E>
std::string NameOf(E value) {
    const std::optional<std::string_view> name = EnumMemberName(value);
    return name ? std::string(*name) : std::to_string(static_cast<long long>(value));
}

Json DescribeUi(const Engine::UiElementState& ui) {
    const Engine::Rect& r = ui.screenRect;
    return Json{{"rect", {r.x, r.y, r.width, r.height}},
                {"visible", ui.visible},
                {"interactable", ui.interactable},
                {"text", ui.text}};
}

Json DescribeBuilding(const Building& building) {
    return Json{{"type", NameOf(building.type)},
                {"state", NameOf(building.buildingState)},
                {"level", building.currentLevel},
                {"timer", building.buildingTimer},
                {"duration", building.buildDuration}};
}

// The running step and what the pointer shows: the way a script finds what to tap next.
Json DescribeTutorial(const Engine::Scene& scene) {
    const auto* controller = scene.FindObjectOfType<Vastholm::Tutorial::TutorialController>(true);
    // Becomes JSON null, not an empty object: a scene without a tutorial has "tutorial": null.
    if (!controller) return nullptr;
    const Vastholm::Tutorial::TutorialStep* step = controller->CurrentStepComponent();
    Json pointer = nullptr;
    // A pointer that exists but is hidden is reported like a missing one, as null, so a script
    // does not follow a stale target.
    if (const auto* brain = scene.FindObjectOfType<Vastholm::Tutorial::PointerBrain>(true); brain && brain->IsShown()) {
        const Vastholm::Tutorial::PointerTargetData& data = brain->CurrentData();
        // A shown pointer may have no target object; the path is then empty and x and y still tell
        // where it stands.
        pointer = Json{{"target", data.target ? Engine::ObjectPath(*data.target) : ""},
                       {"type", NameOf(data.pointerType)},
                       {"x", brain->GetTransform().Position().x},
                       {"y", brain->GetTransform().Position().y}};
    }
    return Json{{"running", controller->IsRunning()},
                {"step", controller->CurrentStep()},
                {"stepName", step ? step->GetObject().Name() : ""},
                {"lastCheckpoint", controller->LastCheckpointReached()},
                {"pointer", pointer}};
}

}  // namespace

Json DumpScene(const Engine::Scene& scene) {
    const Engine::Camera* camera = Engine::Camera::Main(scene);
    // The inspector needs a camera, so it is made only when there is one. Without a main camera
    // the objects are still dumped, but none has "ui" and "screen" is null.
    std::optional<Engine::UiInspector> ui;
    if (camera) ui.emplace(scene, *camera);

    Json objects = Json::array();
    for (const auto& object : scene.Objects()) {
        // The list can still hold objects already marked destroyed; they are not part of the scene
        // a tool should see.
        if (object->IsDestroyed()) continue;
        const Engine::Vector3 position = object->GetTransform().Position();
        Json entry{{"name", object->Name()},
                   {"path", Engine::ObjectPath(*object)},
                   {"active", object->ActiveInHierarchy()},
                   {"x", position.x},
                   {"y", position.y}};
        if (ui) {
            // Describe gives no value for some objects, and their entries then have no "ui" key at
            // all.
            if (const std::optional<Engine::UiElementState> state = ui->Describe(*object)) entry["ui"] = DescribeUi(*state);
        }
        if (const Building* building = object->GetComponent<Building>()) entry["building"] = DescribeBuilding(*building);
        objects.push_back(std::move(entry));
    }
    // The ordered JSON type keeps keys as they are inserted, so the short screen and tutorial
    // parts stand ahead of the long object list.
    Json dump;
    dump["screen"] = camera ? Json{{"width", camera->ScreenWidth()}, {"height", camera->ScreenHeight()}} : Json(nullptr);
    dump["tutorial"] = DescribeTutorial(scene);
    dump["objects"] = std::move(objects);
    return dump;
}

bool WriteSceneDump(const std::filesystem::path& path, const Engine::Scene& scene) {
    // Binary mode keeps line ends the same on every platform, and an earlier dump at this path is
    // replaced.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << DumpScene(scene).dump(2) << '\n';
    // A stream that failed to open ignores output and stays failed, so this one test after the
    // write also covers a path that could not be opened.
    if (!out) {
        Engine::Log::Error("Can't write the scene dump " + path.string());
        return false;
    }
    return true;
}
