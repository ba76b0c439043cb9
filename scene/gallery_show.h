#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/units/spine_motor.h"
#include "game/units/unit_skin.h"
#include "game/units/unit_skin_controller.h"

// The figure gallery's director: every few seconds each figure plays the next animation of the
// list (figures without it stand idle), the hero makes a gesture over its base animation, and the
// knight and archer switch between their default and bought looks.
class GalleryShow : public Engine::Component {
public:
    float secondsPerAnimation = 2.0f;
    std::vector<Engine::Handle<UnitSkinController>> units;
    std::vector<Engine::Handle<UnitSkin>> figures;
    Engine::Handle<SpineMotor> hero;
    Engine::Handle<UnitSkin> knight;
    Engine::Handle<UnitSkin> archer;

    void Start() override;
    void Update() override;

    std::size_t Step() const { return step; }

private:
    void PlayStep();

    float timer = 0.0f;
    std::size_t step = 0;
};
