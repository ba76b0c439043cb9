// libFuzzer target: a save file of any bytes is read into records or refused, never a crash; what
// is read completely can be written again.
#include <cstddef>
#include <cstdint>

#include "game/persistence/save_graph.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto graph = ReadSaveGraph(std::span(data, size));
    if (!graph) return 0;
    for (const SavedEntity& entity : graph->entities) {
        if (!entity.isDictionary) return 0;
        for (const SavedComponent& component : entity.components) {
            if (!component.state) return 0;
        }
    }
    if (!WriteSaveGraph(*graph)) __builtin_trap();
    return 0;
}
