// libFuzzer target: a page of any bytes given to each battle parser: records filled or kept and
// problems listed, never a crash, an index past a table or a round outside the stat tables.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/startup/balance_records.h"
#include "game/startup/parser_all_battles_data.h"
#include "game/startup/parser_enemy_stats.h"
#include "game/startup/parser_warriors_stats.h"

namespace {

// Drops each log line, since nearly any random page would produce many and writing them would slow
// the run.
class SilentSink : public Engine::ILogSink {
public:
    void Write(Engine::LogLevel, std::string_view, std::string_view) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so the address handed to the log stays valid from one input to the next.
    static SilentSink sink;
    Engine::Log::SetSink(&sink);
    // Built from pointer and size, because the input may hold zero bytes and has no terminator.
    const std::string page(reinterpret_cast<const char*>(data), size);
    // Fresh records for each input keep a failure reproducible from that input alone. They are
    // declared before the scene and so outlive the parsers that point into them.
    const std::unique_ptr<BalanceRecords> records = MakeDefaultBalanceRecords();
    Engine::Scene scene;
    GoogleSheetParserBase* parsers[3] = {};
    scene.Load([&](Engine::Scene& s) {
        Engine::Object& object = s.CreateObject("Battle parsers");
        auto& battles = object.AddComponent<Parser_AllBattlesData>();
        battles.dataHolder = &records->battles;
        auto& warriors = object.AddComponent<Parser_WarriorsStats>();
        warriors.knightStats = &records->knight;
        warriors.archerStats = &records->archer;
        warriors.wizardStats = &records->wizard;
        auto& enemies = object.AddComponent<Parser_EnemyStats>();
        enemies.meleeStats = &records->melee;
        enemies.shooterStats = &records->shooter;
        enemies.magicStats = &records->magic;
        enemies.bossStats = &records->boss;
        parsers[0] = &battles;
        parsers[1] = &warriors;
        parsers[2] = &enemies;
    });
    // Each parser gets the same bytes, whichever sheet they resemble, and must report itself done
    // even when it can use none of them.
    for (GoogleSheetParserBase* parser : parsers) {
        parser->ReceiveRawData(page);
        parser->ProcessPage();
        if (!parser->IsDone()) __builtin_trap();
    }
    // A page without usable battles must leave some battles in place, not an empty list.
    if (records->battles.battles.empty()) __builtin_trap();
    for (const BattleData& battle : records->battles.battles) {
        for (const RoundData& round : battle.rounds) {
            // Enemy levels index the stat tables, where index 0 is not a level, so the valid range
            // is 1 to levelCount - 1.
            if (round.enemyLevel < 1 || round.enemyLevel >= BattleActorStats::levelCount) __builtin_trap();
            if (round.meleeCount < 0 || round.bossCount < 0 || round.reward.gold < 0 || round.reward.gems < 0) {
                __builtin_trap();
            }
        }
    }
    // The casts give both elements one pointer type, which the braced list needs to be deduced.
    for (const BattleActorStats* stats : {static_cast<const BattleActorStats*>(&records->knight),
                                          static_cast<const BattleActorStats*>(&records->boss)}) {
        // A page may change the values but not the length of the tables that levels index.
        if (stats->hitPoints.size() != BattleActorStats::levelCount) __builtin_trap();
    }
    return 0;
}
