#pragma once

namespace Engine {

class Camera;
class Scene;

// Tells every renderer whose object has a component hearing visibility whether `camera` sees it:
// running, visible and overlapping the camera's view. Renderers whose answer changes notify their
// object's components. Nobody hears the others, so they are left alone: the pass costs what the
// listeners have, not the scene's size.
void UpdateVisibility(Scene& scene, const Camera& camera);

}  // namespace Engine
