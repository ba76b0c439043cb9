/*
 * Shows and hides the map art and the battle preparation dialog by activating their objects,
 * switching the closer's object together with the dialog. While enabled, the component listens to
 * the closer's OnClosePanel, so a close request runs the same HidePreparationDialog that HideMap
 * uses.
 */
#include "game/hero/map_controller.h"

#include "engine/core/object.h"
#include "game/battle/battle_squad_presentor.h"
#include "game/ui/panel_closer.h"

namespace {

void SetShown(const Engine::Handle<Engine::Object>& object, bool shown) {
    if (Engine::Object* target = object.Get()) target->SetActive(shown);
}

}  // namespace

void MapController::OnEnable() {
    if (PanelCloser* closer = dialogCloser.Get()) closer->OnClosePanel.Add(this, &MapController::HidePreparationDialog);
}

void MapController::OnDisable() {
    if (PanelCloser* closer = dialogCloser.Get()) closer->OnClosePanel.Remove(this, &MapController::HidePreparationDialog);
}

void MapController::SetCloserShown(bool shown) {
    if (PanelCloser* closer = dialogCloser.Get()) closer->GetObject().SetActive(shown);
}

void MapController::ShowMap() { SetShown(mapArt, true); }

void MapController::HideMap() {
    // The dialog goes first, so neither it nor its closer is left on screen without the map.
    HidePreparationDialog();
    SetShown(mapArt, false);
}

void MapController::ShowPreparationDialog() {
    SetShown(battlePreparationDialog, true);
    if (battleSquadPresentor) battleSquadPresentor->Setup();
    SetCloserShown(true);
}

void MapController::HidePreparationDialog() {
    SetShown(battlePreparationDialog, false);
    SetCloserShown(false);
}
