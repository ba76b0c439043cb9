#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "game/units/spine_motor.h"
#include "game/units/unit_skin.h"
#include "game/units/unit_skin_controller.h"

// The figure gallery's director: every few seconds each figure plays the next animation of the
// list (figures without it stand idle), the hero makes a gesture over its base animation, and the
// knight and archer switch between their default and bought looks. Each figure's caption names
// it and the animation it is playing.
class GalleryShow : public Engine::Component {
public:
    struct Caption {
        Engine::Handle<Engine::Text> text;
        std::string title;
    };

    float secondsPerAnimation = 2.0f;
    std::vector<Engine::Handle<UnitSkinController>> units;
    std::vector<Engine::Handle<UnitSkin>> figures;
    Engine::Handle<SpineMotor> hero;
    Engine::Handle<UnitSkin> knight;
    Engine::Handle<UnitSkin> archer;
    // Parallel to `units` and `figures`; a missing caption is skipped.
    std::vector<Caption> unitCaptions;
    std::vector<Caption> figureCaptions;
    Caption heroCaption;

    void Start() override;
    void Update() override;

    std::size_t Step() const { return step; }

private:
    void PlayStep();

    float timer = 0.0f;
    std::size_t step = 0;
};
