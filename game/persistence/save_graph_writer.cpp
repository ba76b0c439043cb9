// Writes a save graph straight from its records to the file's bytes: each record class's layout is
// a compile-time table, and no tree of values is built on the way. The bytes are those that
// Engine::Nrbf::Writer gives for SaveGraphToValue(graph), which stays the reference for odd graphs.
#include <new>
#include <unordered_set>

#include "engine/nrbf/dotnet_growth.h"
#include "engine/nrbf/writer.h"
#include "game/persistence/record_layout.h"
#include "game/persistence/save_graph.h"

namespace {

using Engine::Nrbf::MemberType;
using Engine::Nrbf::StreamWriter;
using Engine::Nrbf::WriteFailure;

// Declared ahead because records, fields and lists call each other: WriteRecord uses WriteField,
// which leads back here for a nested record or, through WriteList and WriteItems, for a list's
// elements.
template <SaveRecord Record>
void WriteRecord(StreamWriter& out, const void* node, std::int32_t id);

// Like the other functions passed to the stream writer, this takes its object as an untyped
// pointer, so the function and the pointer handed over together must agree on the type. Here the
// node has to be a vector of Item. The pointers lead into the caller's graph, which must stay
// unchanged until writing ends.
template <SaveRecord Item>
void WriteItems(StreamWriter& out, const void* node, std::int32_t id) {
    const auto& items = *static_cast<const std::vector<Item>*>(node);
    const auto count = static_cast<std::int32_t>(items.size());
    const std::int32_t capacity = Engine::Nrbf::ListCapacityAfterAdds(count);
    out.ItemsArrayHeader(id, capacity, RecordSchema<Item>::className);
    for (const Item& item : items) out.ReferenceToNew(&WriteRecord<Item>, &item);
    // The array is as long as the list's capacity, not its size. A .NET list filled by Add grows
    // from 4 to 8 slots at the fifth item, so 5 items give 5 references followed by 3 nulls.
    out.Nulls(capacity - count);
}

// A list as the platform's Add fills it: its version counts the adds.
template <SaveRecord Item>
void WriteList(StreamWriter& out, const void* node, std::int32_t id) {
    const auto& items = *static_cast<const std::vector<Item>*>(node);
    const auto count = static_cast<std::int32_t>(items.size());
    // The first count is the size and the second the version. The capacity must come from the same
    // function that WriteItems uses, or the list and its array would disagree. The same vector is
    // passed on as the node for WriteItems.
    out.List(id, RecordSchema<Item>::className, count, count, Engine::Nrbf::ListCapacityAfterAdds(count),
             &WriteItems<Item>, &items);
}

// Chooses the form from the field's type at compile time. Primitives, strings and enums are
// written through direct calls, while nested records and lists are handed over as a function and a
// pointer. A type that matches no earlier branch is taken to be a vector of records.
template <typename Field>
void WriteField(StreamWriter& out, const Field& field) {
    if constexpr (std::is_same_v<Field, bool>) {
        out.Boolean(field);
    } else if constexpr (std::is_same_v<Field, std::int32_t>) {
        out.Int32(field);
    } else if constexpr (std::is_same_v<Field, float>) {
        out.Single(field);
    } else if constexpr (std::is_same_v<Field, std::optional<std::string>>) {
        if (field) {
            out.String(*field);
        } else {
            out.Null();
        }
    } else if constexpr (std::is_enum_v<Field>) {
        // An enum needs an object id of its own, unlike the primitives above, which pass only
        // their value.
        out.Enum(out.NestedId(), EnumInfo<Field>::typeName, static_cast<std::int32_t>(field));
    } else if constexpr (SaveRecord<Field>) {
        out.ReferenceToNew(&WriteRecord<Field>, &field);
    } else {
        out.ReferenceToNew(&WriteList<typename Field::value_type>, &field);
    }
}

template <SaveRecord Record>
void WriteRecord(StreamWriter& out, const void* node, std::int32_t id) {
    const Record& record = *static_cast<const Record*>(node);
    // The format requires the library record to come before the first class that refers to it, so
    // this has to precede the class header.
    out.EnsureLibrary();
    out.ClassHeader(id, RecordSchema<Record>::className, false, RecordLayout<Record>::layout);
    // Values carry no names in the stream, so the order of ForEachField must be the member order
    // of the layout written in the header.
    ForEachField<Record>([&](const auto& field) { WriteField(out, record.*field.member); });
}

// Every component must have a state here, because the optional is dereferenced unchecked;
// WriteSaveGraph makes sure of that before writing starts.
void WriteComponentPairs(StreamWriter& out, const void* node, std::int32_t id) {
    const auto& entity = *static_cast<const SavedEntity*>(node);
    // The header announces the number of pairs, so each component must write exactly one.
    out.PairArrayHeader(id, static_cast<std::int32_t>(entity.components.size()));
    for (const SavedComponent& component : entity.components) {
        std::visit(
            [&](const auto& held) {
                using Held = std::decay_t<decltype(held)>;
                if constexpr (SaveRecord<Held>) {
                    out.Pair(component.key, MemberType::Of(Engine::Nrbf::BinaryType::Object), true);
                    out.ReferenceToNew(&WriteRecord<Held>, &held);
                } else if constexpr (std::is_same_v<Held, std::int32_t>) {
                    out.Pair(component.key, MemberType::Of(Engine::Nrbf::BinaryType::Object), false);
                    out.BoxedInt32(held);
                } else if constexpr (std::is_same_v<Held, float>) {
                    out.Pair(component.key, MemberType::Of(Engine::Nrbf::BinaryType::Object), false);
                    out.BoxedSingle(held);
                } else {
                    // A new kind of state added to SaveState stops compilation here until it gets
                    // a branch of its own.
                    static_assert(std::is_same_v<Held, Engine::Nrbf::DateTime>);
                    out.Pair(component.key, StreamWriter::DateTimeInObjectSlot(), false);
                    out.BoxedDateTime(held);
                }
            },
            *component.state);
    }
}

// A dictionary filled by one indexer assignment per entry.
void WriteDictionaryOf(StreamWriter& out, std::int32_t id, std::size_t entries, StreamWriter::WriteFunction writePairs,
                       const void* node) {
    const auto count = static_cast<std::int32_t>(entries);
    out.Dictionary(id, count, Engine::Nrbf::DictionaryHashSizeAfterAdds(count), writePairs, node);
}

void WriteEntity(StreamWriter& out, const void* node, std::int32_t id) {
    const auto& entity = *static_cast<const SavedEntity*>(node);
    WriteDictionaryOf(out, id, entity.components.size(), &WriteComponentPairs, &entity);
}

void WriteEntityPairs(StreamWriter& out, const void* node, std::int32_t id) {
    const auto& graph = *static_cast<const SaveGraph*>(node);
    out.PairArrayHeader(id, static_cast<std::int32_t>(graph.entities.size()));
    for (const SavedEntity& entity : graph.entities) {
        out.Pair(entity.identifier, StreamWriter::DictionaryInObjectSlot(), false);
        out.ReferenceToNew(&WriteEntity, &entity);
    }
}

// Starts the chain for the whole file: the root dictionary's pairs come from WriteEntityPairs,
// each entity's dictionary from WriteEntity, and its pairs from WriteComponentPairs, which leads
// to the records.
void WriteRoot(StreamWriter& out, const void* node, std::int32_t id) {
    const auto& graph = *static_cast<const SaveGraph*>(node);
    WriteDictionaryOf(out, id, graph.entities.size(), &WriteEntityPairs, &graph);
}

// What the file will roughly take, so the byte buffer grows at most once or twice.
std::size_t ExpectedSize(const SaveGraph& graph) {
    std::size_t size = 2048;
    for (const SavedEntity& entity : graph.entities) {
        // For 10 entities of 3 components each this gives 2048 + 10 * (128 + 288) = 6208 bytes,
        // before the allowance for units.
        size += 128 + 96 * entity.components.size();
        for (const SavedComponent& component : entity.components) {
            // The unit list is counted by its length, 200 bytes a unit, so 50 units add 10000. The
            // state is dereferenced unchecked, as in WriteComponentPairs.
            if (const auto* units = std::get_if<AllUnitsSave>(&*component.state)) size += 200 * units->units.size();
        }
    }
    return size;
}

// An identifier or key given twice: the Value form settles which state wins as the platform's
// dictionary would, so such a graph goes that way.
bool RepeatsAName(const SaveGraph& graph) {
    // The set holds views into the graph's own strings, so nothing is copied and the graph must
    // outlive it.
    std::unordered_set<std::string_view> identifiers;
    for (const SavedEntity& entity : graph.entities) {
        if (!identifiers.insert(entity.identifier).second) return true;
        // Keys need to be unique only within their entity; the same key in two entities is normal.
        // Each key is compared with those before it, so 10 components take at most 45 comparisons.
        for (std::size_t i = 0; i < entity.components.size(); ++i) {
            for (std::size_t k = 0; k < i; ++k) {
                if (entity.components[k].key == entity.components[i].key) return true;
            }
        }
    }
    return false;
}

}  // namespace

SaveResult<std::vector<std::uint8_t>> WriteSaveGraph(const SaveGraph& graph) {
    // Must come before everything else: both the size estimate and the pair writer dereference the
    // states. It also gives the same error text as SaveGraphToValue.
    for (const SavedEntity& entity : graph.entities) {
        for (const SavedComponent& component : entity.components) {
            if (!component.state) return Engine::Nrbf::Error{"component " + component.key + " of " + entity.identifier + " has no state"};
        }
    }
    if (RepeatsAName(graph)) {
        auto root = SaveGraphToValue(graph);
        if (!root) return root.GetError();
        return Engine::Nrbf::Writer(std::string(SaveLibraryName)).Write(*root);
    }
    // On this path, a failure reported by the stream writer or a lack of memory reaches the caller
    // as an Error rather than as an exception.
    try {
        StreamWriter out(SaveLibraryName, ExpectedSize(graph));
        return out.Write(&WriteRoot, &graph);
    } catch (const WriteFailure& failure) {
        return Engine::Nrbf::Error{failure.message};
    } catch (const std::bad_alloc&) {
        return Engine::Nrbf::Error{"out of memory while writing"};
    }
}
