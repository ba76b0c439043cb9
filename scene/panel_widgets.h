#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"

namespace Engine {
class Button;
class Object;
class Scene;
class Text;
}  // namespace Engine
class LocalizedText;

// The pieces the buildings' world panels are made of: labels over a building, the rectangles and
// texts inside them, and the buttons on the interface layer.
namespace PanelWidgets {

inline constexpr unsigned plateColor = 0x2A2118;
inline constexpr unsigned plateText = 0xFFF4C0;
inline constexpr Engine::Vector2 buttonSize{210.0f, 64.0f};
// The panel draws, and takes taps, above the building's own tap area.
inline constexpr int panelOrder = 10;
inline constexpr int buttonsOrder = 20;

// A world label over `parent` (WorldLabel) drawn in canvas order `order`.
Engine::Object& PanelLabel(Engine::Scene& scene, Engine::Object& parent, const std::string& name, float height,
                           Engine::Vector2 size, int order);
// A text filling `parent`.
Engine::Text& AddText(Engine::Scene& scene, Engine::Object& parent, const std::string& name,
                      const std::string& content, float size, unsigned color = plateText);
// A child rectangle of a world panel, placed from the panel's centre.
Engine::Object& PanelPart(Engine::Scene& scene, Engine::Object& panel, const std::string& name,
                          Engine::Vector2 position, Engine::Vector2 size);
// A text of the texts page, in the player's language.
LocalizedText& AddLocalizedText(Engine::Scene& scene, Engine::Object& parent, const std::string& name,
                                const std::string& key, float size, unsigned color = plateText);
// A button of the panel on the interface layer, so that a tap on it is not also a tap on the street.
Engine::Button& PanelButton(Engine::Scene& scene, Engine::Object& panel, const std::string& name,
                            Engine::Vector2 position, unsigned color, Engine::Text** caption,
                            Engine::Vector2 size = buttonSize);

// The two skip buttons of a wait, side by side under `buttons`: "Skip <what>for gems button" with
// the gem price (whose text is handed back in `price`) and "Skip <what>for video button", in one
// object named `pairName` that shows and hides them together.
Engine::Object& SkipButtons(Engine::Scene& scene, Engine::Object& buttons, const std::string& pairName,
                            const std::string& what, std::function<void()> forGems, std::function<void()> forVideo,
                            Engine::Text*& price);

}  // namespace PanelWidgets
