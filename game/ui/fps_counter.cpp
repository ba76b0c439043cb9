#include "game/ui/fps_counter.h"

#include <cstdio>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"

void FPSCounter::Update() { Tick(GetScene().Time().deltaTime); }

void FPSCounter::Tick(float deltaTime) {
    timer -= deltaTime;
    if (timer > 0.0f) return;
    // 1 / 0 is no frame rate: the text keeps its last figure until a frame that took time.
    if (!(deltaTime > 0.0f)) return;
    if (Engine::Text* text = counter.Get()) {
        char figure[32];
        std::snprintf(figure, sizeof figure, "%.2f", 1.0 / static_cast<double>(deltaTime));
        text->text = figure;
    }
    timer = updatePeriod;
}
