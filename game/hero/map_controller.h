#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Engine {
class Object;
}
class BattleSquadPresentor;
class PanelCloser;

// The world map and the battle preparation dialog, shown and hidden by buttons. Touching outside
// the open dialog closes it.
class MapController : public Engine::Component {
public:
    // Scene values.
    Engine::Handle<Engine::Object> mapArt;
    Engine::Handle<Engine::Object> battlePreparationDialog;
    Engine::Handle<BattleSquadPresentor> battleSquadPresentor;
    Engine::Handle<PanelCloser> dialogCloser;

    void ShowMap();
    void HideMap();
    void ShowPreparationDialog();
    void HidePreparationDialog();

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetCloserShown(bool shown);
};
