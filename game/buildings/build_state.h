#pragma once

enum class BuildState { NotAvailable = 0, NotBuilt = 1, InProgress = 2, Finished = 3, MaxLevel = 4 };
