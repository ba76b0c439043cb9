#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/rect.h"
#include "engine/render/color.h"

namespace Engine {

class Scene;

// An orthographic camera looking down the z axis from its object's position. Screen points are in
// pixels with the origin at the lower-left corner of the screen and y growing upwards; the
// front-end converts from its window's convention.
//
// The camera marked `main` (the first one running, in creation order) is the one the visibility
// pass and the screen-space UI use. While it runs it tells renderers, once per frame at the start of
// the frame, whether they are in view.
class Camera : public Component {
public:
    Camera() = default;
    explicit Camera(float orthographicSize_) : orthographicSize(orthographicSize_) {}

    // Half the height of the view in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value > 0.0f ? value : orthographicSize; }

    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    // Set by the front-end whenever the window's drawable size changes.
    void SetScreenSize(int width, int height);
    float Aspect() const { return static_cast<float>(screenWidth) / static_cast<float>(screenHeight); }

    bool IsMain() const { return main; }
    void SetMain(bool value) { main = value; }

    // The world rectangle in view.
    Rect ViewRect() const;
    // World units per screen pixel (the same on both axes).
    float WorldUnitsPerPixel() const { return 2.0f * orthographicSize / static_cast<float>(screenHeight); }

    Vector2 WorldToScreen(Vector3 world) const;
    // The world point under a screen point, in the plane z = 0.
    Vector3 ScreenToWorld(Vector2 screen) const;

    // The main camera of `scene`, or nullptr when none runs.
    static Camera* Main(const Scene& scene);

    // The per-frame visibility pass runs while the camera does.
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize = 5.0f;
    int screenWidth = 1280;
    int screenHeight = 720;
    bool main = true;
    std::uint64_t visibilityHook = 0;
};

}  // namespace Engine
