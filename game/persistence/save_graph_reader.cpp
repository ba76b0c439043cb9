// Reads a save file's records straight into save records: each record's members are taken by
// index through a table made once per class layout of the file, and no value tree is built for
// them. Whatever is not exactly a record of the expected shape goes through the general codec
// (Engine::Nrbf::GraphResolver and SaveStateFromValue), which decides it as it always has, so the
// outcome is that of SaveGraphFromValue for every file.
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/nrbf/reader.h"
#include "game/persistence/save_graph.h"
#include "game/persistence/save_record_class.h"

namespace {

using Engine::Nrbf::ClassLayout;
using Engine::Nrbf::GraphResolver;
using Engine::Nrbf::PrimitiveType;
using Engine::Nrbf::RawNode;
using Engine::Nrbf::RawValue;

// Turns the raw nodes of one walk into typed records. It borrows the resolver and remembers a plan
// per layout by the layout's address, so it must not be used once that resolver or those layouts
// are gone.
class RecordReader {
public:
    explicit RecordReader(GraphResolver& resolver) : resolver(resolver) {}

    // Tries the direct read first and falls back to the general codec when that gives no state, so
    // the returned component has either a state or an error text. The callback does not run for a
    // class name that is no known record class, which leads to the fallback too.
    SavedComponent Component(std::string_view key, const RawValue& value, int depth, long long from) {
        SavedComponent component{std::string(key), std::nullopt, {}};
        if (const RawNode* node = resolver.UserClass(value)) {
            VisitSaveRecordClass(node->layout->typeName, [&]<typename Record>(std::type_identity<Record>) {
                Record record;
                // The record moves into the component only after every field was read; a
                // half-filled one is dropped and the fallback starts from the raw value again.
                if (Read(*node, record)) component.state.emplace(std::in_place_type<Record>, std::move(record));
            });
        }
        if (component.state) return component;
        auto state = SaveStateFromValue(resolver.Resolve(value, depth, from));
        if (state) {
            component.state = std::move(*state);
        } else {
            component.error = state.GetError().message;
        }
        return component;
    }

private:
    // Where each field of `Record` sits among the members of `layout`, or nothing when the layout
    // is not the record's exactly (other or repeated names, array members).
    template <SaveRecord Record>
    const std::vector<std::uint8_t>* PlanFor(const ClassLayout& layout) {
        auto known = plans.find(&layout);
        // Refusals are remembered as well: an empty optional means this layout was examined before
        // and does not fit, so later nodes of the same layout skip the search.
        if (known != plans.end()) return known->second ? &*known->second : nullptr;
        std::optional<std::vector<std::uint8_t>> plan;
        constexpr std::size_t count = std::tuple_size_v<std::remove_const_t<decltype(RecordSchema<Record>::fields)>>;
        // Positions are stored in one byte, hence the limit of 256. Equal counts plus finding
        // every schema name below rule out extra and repeated names: for schema fields a and b, a
        // layout a, a has the right count but b is not found.
        bool fits = layout.names.size() == count && count < 256;
        for (const Engine::Nrbf::MemberSpec& spec : layout.specs) {
            fits = fits && spec.binary != Engine::Nrbf::BinaryType::ObjectArray &&
                   spec.binary != Engine::Nrbf::BinaryType::StringArray &&
                   spec.binary != Engine::Nrbf::BinaryType::PrimitiveArray;
        }
        if (fits) {
            plan.emplace();
            // The plan is in schema order and holds positions in the file's order. For schema
            // fields a, b, c and a layout c, a, b it becomes 1, 2, 0.
            ForEachField<Record>([&](const auto& field) {
                auto at = std::find(layout.names.begin(), layout.names.end(), field.name);
                fits = fits && at != layout.names.end();
                if (fits) plan->push_back(static_cast<std::uint8_t>(at - layout.names.begin()));
            });
            if (!fits) plan.reset();
        }
        // Read keeps the returned pointer while nested records add their own plans. That works
        // because an unordered_map leaves its elements in place when it rehashes; a container that
        // moves them would break it.
        auto [stored, inserted] = plans.emplace(&layout, std::move(plan));
        return stored->second ? &*stored->second : nullptr;
    }

    template <SaveRecord Record>
    bool Read(const RawNode& node, Record& record) {
        if (node.layout->typeName != RecordSchema<Record>::className) return false;
        const std::vector<std::uint8_t>* plan = PlanFor<Record>(*node.layout);
        if (!plan) return false;
        // Charges one unit for the record and one for each field, so a record of five fields costs
        // 6.
        resolver.Charge(1 + plan->size(), node.offset);
        std::size_t index = 0;
        bool ok = true;
        ForEachField<Record>([&](const auto& field) {
            // ForEachField goes on to the last field regardless, so after a failure the short
            // circuit skips the remaining reads.
            ok = ok && ReadField(node.values[(*plan)[index++]], record.*field.member);
        });
        return ok;
    }

    // The type must match exactly; a number of another width or kind is not converted here but
    // makes the direct read fail.
    static bool Primitive(const RawValue& value, PrimitiveType type) {
        return value.form == RawValue::Form::Primitive && value.primitive == type;
    }

    template <typename Field>
    bool ReadField(const RawValue& value, Field& field) {
        if constexpr (std::is_same_v<Field, bool>) {
            if (!Primitive(value, PrimitiveType::Boolean)) return false;
            field = value.bits != 0;
        } else if constexpr (std::is_same_v<Field, std::int32_t>) {
            if (!Primitive(value, PrimitiveType::Int32)) return false;
            // The low 32 bits are taken as a signed number, so 0xFFFFFFFF becomes -1.
            field = static_cast<std::int32_t>(static_cast<std::uint32_t>(value.bits));
        } else if constexpr (std::is_same_v<Field, float>) {
            if (!Primitive(value, PrimitiveType::Single)) return false;
            const auto bits = static_cast<std::uint32_t>(value.bits);
            // Copying the bits instead of converting the number keeps NaN payloads and the sign of
            // zero.
            std::memcpy(&field, &bits, sizeof field);
        } else if constexpr (std::is_same_v<Field, std::optional<std::string>>) {
            if (value.form == RawValue::Form::Null) {
                field.reset();
                return true;
            }
            const std::string* text = resolver.Text(value);
            if (!text) return false;
            // The cost of a string grows with its length: 40 bytes charge 1 + 40 / 16 = 3.
            resolver.Charge(1 + text->size() / 16, 0);
            field = *text;
        } else if constexpr (std::is_enum_v<Field>) {
            const std::optional<std::int32_t> number = resolver.EnumNamed(value, EnumInfo<Field>::typeName);
            if (!number) return false;
            // The number is kept even when no enumerator has it.
            field = static_cast<Field>(*number);
        } else if constexpr (SaveRecord<Field>) {
            const RawNode* node = resolver.UserClass(value);
            return node && Read(*node, field);
        } else {
            using Item = typename Field::value_type;
            const auto list = resolver.ListOf(value, RecordSchema<Item>::className);
            if (!list) return false;
            Field items;
            items.reserve(static_cast<std::size_t>(list->size));
            for (const RawValue& element : list->items->values) {
                // The items array can have spare slots behind the list's own elements. With size 5
                // and 8 slots, reading stops after 5 and the other 3 are not looked at.
                if (static_cast<std::int32_t>(items.size()) == list->size) break;
                const RawNode* node = resolver.UserClass(element);
                if (!node || !Read(*node, items.emplace_back())) return false;
            }
            // An array with fewer elements than the list claims, such as 2 for a size of 3, fails
            // the direct read.
            if (static_cast<std::int32_t>(items.size()) != list->size) return false;
            field = std::move(items);
        }
        return true;
    }

    GraphResolver& resolver;
    std::unordered_map<const ClassLayout*, std::optional<std::vector<std::uint8_t>>> plans;
};

}  // namespace

SaveResult<SaveGraph> ReadSaveGraph(std::span<const std::uint8_t> bytes) {
    SaveGraph graph;
    std::optional<Engine::Nrbf::Error> rootError;
    const auto failure = Engine::Nrbf::Reader::Walk(bytes, [&](GraphResolver& resolver) {
        RecordReader records(resolver);
        const RawValue root = resolver.Root();
        const bool isDictionary = resolver.VisitDictionary(
            root, 0, 0, [&](std::string_view identifier, const RawValue& value, int depth, long long from) {
                // The reference stays valid through the inner visit, because that visit adds only
                // to this entity's components and not to graph.entities.
                SavedEntity& entity = graph.entities.emplace_back();
                entity.identifier = std::string(identifier);
                const bool holdsComponents = resolver.VisitDictionary(
                    value, depth, from, [&](std::string_view key, const RawValue& state, int stateDepth, long long at) {
                        entity.components.push_back(records.Component(key, state, stateDepth, at));
                    });
                if (!holdsComponents) {
                    entity.isDictionary = false;
                    entity.error = NotADictionaryEntity(resolver.Resolve(value, depth, from));
                }
            });
        if (!isDictionary) rootError = Engine::Nrbf::Error{NotADictionaryRoot(resolver.Resolve(root, 0, 0))};
    });
    // A failure of the walk takes precedence over a wrong root, and either one discards whatever
    // entities were already collected.
    if (failure) return *failure;
    if (rootError) return *rootError;
    return graph;
}
