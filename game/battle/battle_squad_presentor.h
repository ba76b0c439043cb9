#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Engine {
class Image;
class Object;
}  // namespace Engine

// The line-up of the battle preparation dialog: one slot per warrior of the village (not only the
// squad's), each showing its kind's icon; the other slots stay hidden.
class BattleSquadPresentor : public Engine::Component {
public:
    // Scene values: the slots and their images, by slot; the three icons' pictures.
    std::vector<Engine::Handle<Engine::Object>> charactersPresentors;
    std::vector<Engine::Handle<Engine::Image>> charactersIcons;
    std::string knightIcon;
    std::string archerIcon;
    std::string wizardIcon;

    // Called when the dialog opens. Warriors beyond the slots are left out (logged).
    void Setup();
    int ShownCount() const { return index; }

private:
    int index = 0;
};
