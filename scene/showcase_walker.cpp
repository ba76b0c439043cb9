/*
 * Runs an endless patrol coroutine that moves the object along x and plays the animation matching
 * each stage. Start launches it only when the object has a figure, so Patrol uses the pointer
 * without a check.
 */
#include "scene/showcase_walker.h"

#include "engine/core/object.h"
#include "engine/figure/figure.h"
#include "engine/figure/wait_for_completion.h"

void ShowcaseWalker::Start() {
    figure = GetComponent<Engine::Figure>();
    if (figure) StartRoutine(Patrol());
}

Engine::Routine ShowcaseWalker::Patrol() {
    float direction = 1.0f;
    for (;;) {
        figure->SetScaleX(direction);
        figure->State().SetAnimation(0, "walk", true);
        const float target = direction > 0.0f ? rightX : leftX;
        // Multiplying by direction lets one test serve both ways: (4 - 3) * 1 and (-4 + 3) * -1
        // are both positive until the target is reached.
        while ((target - GetTransform().Position().x) * direction > 0.0f) {
            Engine::Vector3 position = GetTransform().Position();
            position.x += direction * speed * Time().deltaTime;
            GetTransform().SetPosition(position);
            co_await Engine::WaitForFrame{};
        }
        co_await Engine::WaitForCompletion(figure->State().SetAnimation(0, "attack", false));
        figure->State().SetAnimation(0, "idle", true);
        figure->State().SetAnimation(1, direction > 0.0f ? "invite" : "facepalm", false);
        figure->State().AddEmptyAnimation(1, 0.3f, 1.0f);
        co_await Engine::WaitForSeconds{1.5f};
        direction = -direction;
    }
}
