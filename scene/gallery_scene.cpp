#include "scene/gallery_scene.h"

#include <array>
#include <utility>

#include "engine/figure/figure.h"
#include "engine/figure/figure_library.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/common/unit_role.h"
#include "game/units/role_figure_files.h"
#include "game/units/spine_motor.h"
#include "game/units/unit_skin.h"
#include "game/units/unit_skin_controller.h"
#include "game/units/warriors_skin_name_holder.h"
#include "scene/figure_shadow.h"
#include "scene/gallery_show.h"
#include "scene/village_parts.h"

namespace {

constexpr float spacing = 2.2f;
constexpr float unitsRowY = 4.2f;
constexpr float enemiesRowY = -4.5f;
constexpr float cameraSize = 7.0f;
// Captions hang below the feet, in world-label units (a hundredth of a world unit).
constexpr float captionDrop = -0.55f;
constexpr Engine::Vector2 captionSize{216.0f, 90.0f};
constexpr float captionFontSize = 26.0f;
const char* const unitsLayer = "Units";

constexpr std::array<const char*, 4> enemyFigures = {"enemy_melee", "enemy_shooter", "enemy_magic", "enemy_boss"};
// The projectiles fly in a row between the units and the enemies: the warriors' pointing right,
// the enemies' pointing left.
constexpr std::array<std::pair<const char*, bool>, 4> projectileFigures = {
    {{"arrow", false}, {"fireball", false}, {"arrow_enemy", true}, {"fireball_enemy", true}}};
constexpr float projectilesRowY = 0.2f;

// One role figure with its shadow, under `unit`.
UnitSkin& AddRoleFigure(Engine::Scene& scene, Engine::Object& unit, const char* file, Engine::FigureLibrary& figures) {
    Engine::Object& roleObject = scene.CreateObject(file, &unit);
    auto& body = roleObject.AddComponent<Engine::Figure>(figures.Get(file));
    body.SetSortingLayerName(unitsLayer);
    auto& skin = roleObject.AddComponent<UnitSkin>();
    skin.bodyAnimator = body;
    skin.shadowAnimator = AddFigureShadow(scene, roleObject, figures.Get(file));
    return skin;
}

// A two-line caption under a figure standing at `x` on a row at `rowY`: its name, then what it plays.
GalleryShow::Caption AddCaption(Engine::Scene& scene, Engine::Object& parent, float x, float rowY, std::string title) {
    Engine::Object& anchor = scene.CreateObject("Caption " + title, &parent);
    anchor.GetTransform().SetPosition({x, rowY, 0.0f});
    Engine::Object& label = WorldLabel(scene, anchor, "Caption", captionDrop, captionSize);
    auto& text = label.AddComponent<Engine::Text>(title, captionFontSize);
    text.color = Engine::Color::Hex(0x2A2118);
    text.align = Engine::TextAlign::Center;
    text.raycastTarget = false;
    return {Engine::Handle<Engine::Text>(text), std::move(title)};
}

// Shows one role: a whole unit with its nine figures, switched to that role once created.
class GalleryUnit : public Engine::Component {
public:
    GalleryUnit(UnitRole role_, int index_) : role(role_), index(index_) {}
    void OnCreate() override {
        auto* controller = GetComponent<UnitSkinController>();
        controller->Setup(index);
        controller->ChangeRoleSkin(role);
    }

private:
    UnitRole role;
    int index;
};

}  // namespace

void BuildGalleryScene(Engine::Scene& scene, const std::string& figuresFolder) {
    Engine::FigureLibrary figures(figuresFolder);
    scene.Load([&](Engine::Scene& s) {
        Engine::Object& settings = s.CreateObject("RenderSettings");
        // The street's sandy path behind the figures, so that their shadows read as they do in play.
        settings.AddComponent<Engine::RenderSettings>(Engine::SortingLayers({shadowsLayer, "Default", unitsLayer}))
            .background = Engine::Color::Hex(0xC9A46C);
        Engine::Object& cameraObject = s.CreateObject("Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        cameraObject.AddComponent<Engine::Camera>(cameraSize);

        s.CreateObject("WarriorsSkinNames").AddComponent<WarriorsSkinNameHolder>();
        auto& show = s.CreateObject("GalleryShow").AddComponent<GalleryShow>();

        const float left = -spacing * static_cast<float>(roleFigureFiles.size()) / 2.0f;
        Engine::Object& heroObject = s.CreateObject("Hero");
        heroObject.GetTransform().SetPosition({left, unitsRowY, 0.0f});
        auto& heroBody = s.CreateObject("Body", &heroObject).AddComponent<Engine::Figure>(figures.Get("hero"), "main");
        heroBody.SetSortingLayerName(unitsLayer);
        auto& motor = heroObject.AddComponent<SpineMotor>();
        motor.bodyAnimation = heroBody;
        motor.shadowAnimation = AddFigureShadow(s, heroObject, figures.Get("hero"));
        show.hero = motor;
        Engine::Object& captions = s.CreateObject("Captions");
        show.heroCaption = AddCaption(s, captions, left, unitsRowY, "hero");

        int index = 0;
        for (const auto& [shownRole, file] : roleFigureFiles) {
            Engine::Object& unit = s.CreateObject(std::string("Unit ") + file);
            unit.GetTransform().SetPosition({left + spacing * static_cast<float>(index + 1), unitsRowY, 0.0f});
            auto& controller = unit.AddComponent<UnitSkinController>();
            for (const auto& [role, roleFile] : roleFigureFiles) controller.AssignSkin(role, AddRoleFigure(s, unit, roleFile, figures));
            unit.AddComponent<GalleryUnit>(shownRole, index);
            show.units.emplace_back(controller);
            show.unitCaptions.push_back(AddCaption(s, captions, unit.GetTransform().Position().x, unitsRowY, file));
            if (shownRole == UnitRole::Knight) show.knight = controller.knight;
            if (shownRole == UnitRole::Archer) show.archer = controller.archer;
            ++index;
        }

        Engine::Object& enemies = s.CreateObject("Enemies");
        enemies.GetTransform().SetPosition({0.0f, enemiesRowY, 0.0f});
        // Enemies come from the right, so they face left.
        enemies.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        float x = -spacing * 1.5f;
        for (const char* file : enemyFigures) {
            UnitSkin& skin = AddRoleFigure(s, enemies, file, figures);
            skin.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
            skin.Setup();
            show.figures.emplace_back(skin);
            // The row is turned to face left, so a figure at local x stands at world -x.
            show.figureCaptions.push_back(AddCaption(s, captions, -x, enemiesRowY, file));
            x += spacing;
        }

        float projectileX = -spacing * 1.5f;
        for (const auto& [file, mirrored] : projectileFigures) {
            Engine::Object& object = s.CreateObject(file);
            object.GetTransform().SetPosition({projectileX, projectilesRowY, 0.0f});
            auto& body = object.AddComponent<Engine::Figure>(figures.Get(file));
            body.SetSortingLayerName(unitsLayer);
            // An enemy's projectile is its art mirrored, as in flight, so it points left.
            if (mirrored) body.SetScaleX(-1.0f);
            auto& skin = object.AddComponent<UnitSkin>();
            skin.bodyAnimator = body;
            skin.Setup();
            show.figures.emplace_back(skin);
            show.figureCaptions.push_back(AddCaption(s, captions, projectileX, projectilesRowY - 0.3f, file));
            projectileX += spacing;
        }
    });
}
