#pragma once

namespace Engine {
class FigureLibrary;
class Object;
class Scene;
}  // namespace Engine

class UnitSkinController;

// A unit's nine role figures, each with its shadow, on a "Skins" child of `unit`.
UnitSkinController& AddUnitFigures(Engine::Scene& scene, Engine::Object& unit, Engine::FigureLibrary& figures);
