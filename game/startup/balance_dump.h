#pragma once

#include <nlohmann/json.hpp>

class BalanceParser;
struct BalanceRecords;

// What the pages gave, for designers and tests (the --dump-balance option):
// { "language": <selected language>,
//   "pages": { "<parser>": { "from": "download"|"cache"|"shipped"|"none", "problems": [ … ] } },
//   "localization": { "<key>": ["<language 0>", "<language 1>"] },
//   "records": { "<record class>": { "<id>": { "<field>": <value>, … } } } }
// Pictures, colours and icons are left out.
nlohmann::json DumpBalance(const BalanceParser& parser, const BalanceRecords& records);
