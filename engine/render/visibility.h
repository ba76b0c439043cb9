#pragma once

namespace Engine {

class Camera;
class Scene;

// Tells every renderer of the scene whether `camera` sees it: running, visible and overlapping the
// camera's view. Renderers whose answer changes notify their object's components.
void UpdateVisibility(Scene& scene, const Camera& camera);

}  // namespace Engine
