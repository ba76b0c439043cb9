#pragma once

#include <nlohmann/json.hpp>

class BalanceParser;
struct BalanceRecords;
struct EconomySettings;

// What the pages gave, for designers and tests (the --dump-balance option):
// { "language": <selected language>,
//   "pages": { "<parser>": { "from": "download"|"cache"|"shipped"|"none", "problems": [ … ] } },
//   "localization": { "<key>": ["<language 0>", "<language 1>"] },
//   "records": { "<record class>": { "<id>": { "<field>": <value>, … } } },
//   "settings": { "Kitchen": { "cookDuration" }, "Toilet": { "suspendingDuration" },
//                 "Storage": { "limits": [ … ] }, "ShopController": { the pack figures } } }
// Records are listed field by field under the fields' own names (pictures and icons by name, an
// enemy's source curve by the name of its record); "settings" only when they are given.
nlohmann::json DumpBalance(const BalanceParser& parser, const BalanceRecords& records,
                           const EconomySettings* settings = nullptr);
