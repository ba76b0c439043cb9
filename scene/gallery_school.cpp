/*
 * Sums frame time until `duration`, then resets before telling its listeners.
 */
#include "scene/gallery_school.h"

void GallerySchool::PerformTeaching() {
    timer += Time().deltaTime;
    if (timer < duration) return;
    timer = 0.0f;
    finishTeaching.Invoke();
}
