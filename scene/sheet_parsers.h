#pragma once

#include <functional>
#include <map>
#include <string>

namespace Engine {
class Object;
}
class GoogleSheetParserBase;

// Adds one parser to `holder`, wired to the records and components on `systems` that it writes.
using ParserFactory = std::function<GoogleSheetParserBase&(Engine::Object& holder, Engine::Object& systems)>;
// Every sheet parser the game has, by the class name that the sheet settings use.
using ParserFactories = std::map<std::string, ParserFactory>;

// The parsers of the economy pages: prices, durations, limits, the shop, the offers and slots.
void AddEconomyParsers(ParserFactories& factories);

// Every parser of the game, made once. `systems` must hold the LocalizationManager and the
// BalanceRecordsAsset the parsers write into (the village, the sheet fuzz target).
const ParserFactories& AllParserFactories();
