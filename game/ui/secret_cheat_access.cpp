#include "game/ui/secret_cheat_access.h"

#include <limits>

void SecretCheatAccess::RegistreTap() {
    // Stops at the largest count instead of wrapping round to a negative one.
    if (tapCount < std::numeric_limits<std::int32_t>::max()) ++tapCount;
    if (tapCount < tapRequired || !revealAllowed) return;
    if (Engine::Object* shown = button.Get()) shown->SetActive(true);
}
