// libFuzzer target: a save file of any bytes is read into records or refused, never a crash; what
// is read completely can be written again, to the general codec's bytes. The reader of records in place and the general codec
// agree on whether the file is usable and on what each component holds.
#include <cstddef>
#include <cstdint>

#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "game/persistence/save_graph.h"

namespace {

bool SameGraph(const SaveGraph& a, const SaveGraph& b) {
    if (a.entities.size() != b.entities.size()) return false;
    for (std::size_t i = 0; i < a.entities.size(); ++i) {
        const SavedEntity& x = a.entities[i];
        const SavedEntity& y = b.entities[i];
        if (x.identifier != y.identifier || x.isDictionary != y.isDictionary || x.error != y.error) return false;
        if (x.components.size() != y.components.size()) return false;
        for (std::size_t k = 0; k < x.components.size(); ++k) {
            const SavedComponent& p = x.components[k];
            const SavedComponent& q = y.components[k];
            if (p.key != q.key || p.error != q.error || p.state.has_value() != q.state.has_value()) return false;
            // As values, whose floats compare by bits, so that a NaN equals itself.
            if (p.state && !(SaveStateToValue(*p.state) == SaveStateToValue(*q.state))) return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto graph = ReadSaveGraph(std::span(data, size));
    auto root = Engine::Nrbf::Reader::Read(std::span(data, size));
    auto general = root ? SaveGraphFromValue(*root) : SaveResult<SaveGraph>(root.GetError());
    if (graph.Ok() != general.Ok()) __builtin_trap();
    if (!graph) return 0;
    if (!SameGraph(*graph, *general)) __builtin_trap();
    for (const SavedEntity& entity : graph->entities) {
        if (!entity.isDictionary) return 0;
        for (const SavedComponent& component : entity.components) {
            if (!component.state) return 0;
        }
    }
    auto bytes = WriteSaveGraph(*graph);
    if (!bytes) __builtin_trap();
    // The direct writer gives the general codec's bytes for the same graph.
    auto tree = SaveGraphToValue(*graph);
    auto reference = Engine::Nrbf::Writer(std::string(SaveLibraryName)).Write(*tree);
    if (!reference || *reference != *bytes) __builtin_trap();
    return 0;
}
