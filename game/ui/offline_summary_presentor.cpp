/*
 * Turns a report of the time away into translated lines and puts them on a panel. While the
 * component is enabled it listens to the accomplisher's event; a report that passes the minimum is
 * made into a list of lines, which are written into the scene's texts by index before the panel is
 * switched on. Closing only switches the panel off and leaves the texts as they are.
 */
#include "game/ui/offline_summary_presentor.h"

#include <cmath>
#include <cstdint>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/persistence/offline_time_accomplisher.h"
#include "game/startup/localization_manager.h"
#include "game/units/role_name_key.h"

namespace {

std::string Translate(const std::string& key) { return LocalizationManager::GetTranslate(key); }

// The key's text with "{0}" replaced by `value`.
std::string Filled(const std::string& key, const std::string& value) {
    std::string text = Translate(key);
    // Only the first "{0}" is filled; a text without one is returned as it is, and the value does
    // not appear.
    const std::size_t slot = text.find("{0}");
    if (slot != std::string::npos) text.replace(slot, 3, value);
    return text;
}

void Join(std::string& list, const std::string& item) {
    if (!list.empty()) list += ", ";
    list += item;
}

}  // namespace

std::string OfflineSummaryPresentor::DurationText(double seconds) {
    // Whole minutes, rounded down: 29130 s is 485.5 min, so 485, which splits into 8 h and 5 min.
    // A negative or NaN input becomes 0, since std::max keeps its first argument when the
    // comparison fails.
    const auto minutes = static_cast<std::int64_t>(std::floor(std::max(0.0, seconds) / 60.0));
    const std::int64_t hours = minutes / 60;
    const std::int64_t rest = minutes % 60;
    // Below one hour the minutes are printed even when they are 0; after whole hours a 0 is left
    // out.
    if (hours == 0) return Filled("offline_minutes", std::to_string(rest));
    std::string text = Filled("offline_hours", std::to_string(hours));
    if (rest != 0) text += " " + Filled("offline_minutes", std::to_string(rest));
    return text;
}

std::vector<std::string> OfflineSummaryPresentor::SummaryLines(const OfflineReport& report) {
    std::vector<std::string> lines;
    lines.push_back(Translate("offline_title"));
    lines.push_back(Filled("offline_timeAway", DurationText(report.awaySeconds)));

    std::string delivered;
    // The order here is the order within the line. Amounts of 0 or less are skipped, and if none
    // remains the whole line is dropped.
    const std::pair<std::int32_t, const char*> resources[] = {
        {report.delivered.wood, "resource_wood"}, {report.delivered.rocks, "resource_rocks"},
        {report.delivered.gold, "resource_gold"}, {report.delivered.gems, "resource_gems"}};
    for (const auto& [amount, key] : resources) {
        if (amount > 0) Join(delivered, Translate(key) + " " + std::to_string(amount));
    }
    if (!delivered.empty()) lines.push_back(Filled("offline_delivered", delivered));

    std::string built;
    for (const OfflineReport::Built& building : report.built) {
        Join(built, Translate(building.nameKey) + " " + Filled("offline_level", std::to_string(building.level)));
    }
    if (!built.empty()) lines.push_back(Filled("offline_built", built));

    std::string taught;
    for (const OfflineReport::Taught& unit : report.taught) {
        std::string item = Translate(RoleNameKey(unit.role));
        if (RoleShowsLevel(unit.role)) item += " " + Filled("offline_level", std::to_string(unit.level));
        Join(taught, item);
    }
    if (!taught.empty()) lines.push_back(Filled("offline_taught", taught));

    if (report.NothingHappened()) lines.push_back(Translate("offline_nothing"));
    // The key depends on whether the report was capped, but the duration filled in is the cap
    // itself in both cases.
    lines.push_back(Filled(report.capped ? "offline_capped" : "offline_cap", DurationText(report.capSeconds)));
    return lines;
}

void OfflineSummaryPresentor::Show(const OfflineReport& report) {
    const std::vector<std::string> summary = SummaryLines(report);
    // Runs over the texts, not the summary: lines without a text are dropped, and spare texts are
    // emptied so that nothing from an earlier report stays visible.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (Engine::Text* line = lines[i].Get()) line->text = i < summary.size() ? summary[i] : std::string();
    }
    if (Engine::Object* root = panel.Get()) root->SetActive(true);
}

void OfflineSummaryPresentor::Close() {
    if (Engine::Object* root = panel.Get()) root->SetActive(false);
}

void OfflineSummaryPresentor::OnEnable() {
    if (OfflineTimeAccomplisher* source = accomplisher.Get()) {
        source->OnOfflineTimeAccomplished.Add(this, &OfflineSummaryPresentor::HandleAccomplished);
    }
}

void OfflineSummaryPresentor::OnDisable() {
    if (OfflineTimeAccomplisher* source = accomplisher.Get()) {
        source->OnOfflineTimeAccomplished.Remove(this, &OfflineSummaryPresentor::HandleAccomplished);
    }
}

void OfflineSummaryPresentor::HandleAccomplished(const OfflineReport& report) {
    // The minimum is compared with the replayed time, while the panel prints awaySeconds. A replay
    // of exactly the minimum is shown.
    if (report.replayedSeconds < minimumAwaySeconds) return;
    Show(report);
}
