#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/persistence/offline_report.h"

namespace Engine {
class Object;
class Text;
}  // namespace Engine
class OfflineTimeAccomplisher;

// The "while you were away" panel: after a replay of the time away it tells the player what the
// workers delivered, what was built and who was taught, how long the absence was, and up to how
// much of an absence counts. A short absence shows nothing.
class OfflineSummaryPresentor : public Engine::Component {
public:
    // Scene values.
    Engine::Handle<OfflineTimeAccomplisher> accomplisher;
    Engine::Handle<Engine::Object> panel;
    // One text per line of the summary, top to bottom; lines beyond the summary's are cleared.
    std::vector<Engine::Handle<Engine::Text>> lines;
    // Absences shorter than this are not worth a panel.
    double minimumAwaySeconds = 60.0;

    // The summary's lines in the current language: the time away, what was delivered, built and
    // taught (or that nothing was), and the cap.
    static std::vector<std::string> SummaryLines(const OfflineReport& report);
    // "8 h 5 min", "45 min", "24 h", in the current language.
    static std::string DurationText(double seconds);

    void Show(const OfflineReport& report);
    // The panel's button.
    void Close();

    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleAccomplished(const OfflineReport& report);
};
