#pragma once

#include "engine/core/handle.h"

namespace Engine {
class FigureLibrary;
class Scene;
}  // namespace Engine
class GallerySchool;
class Unit;

// A gallery item: a settler that walks the five points of a school's transition and comes out as a
// builder. The scene must be otherwise empty; stepping it plays the walk.
struct TransitionGallery {
    Engine::Handle<Unit> unit;
    Engine::Handle<GallerySchool> school;
};

TransitionGallery BuildTransitionGallery(Engine::Scene& scene, Engine::FigureLibrary& figures);
