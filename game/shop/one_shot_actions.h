#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// A list of actions that runs at most once: whoever fires it takes every action out first, so an
// action that registers another one registers it for the next time.
class OneShotActions {
public:
    using Id = std::uint64_t;

    Id Add(std::function<void()> action) {
        entries.push_back({nextId, std::move(action)});
        return nextId++;
    }
    void Remove(Id id) {
        std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
    }
    void Clear() { entries.clear(); }
    std::size_t Count() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }

    // Empties the list and hands back its actions in the order they were added.
    std::vector<std::function<void()>> TakeAll() {
        std::vector<std::function<void()>> actions;
        actions.reserve(entries.size());
        for (Entry& entry : entries) actions.push_back(std::move(entry.action));
        entries.clear();
        return actions;
    }

private:
    struct Entry {
        Id id;
        std::function<void()> action;
    };
    std::vector<Entry> entries;
    Id nextId = 1;
};
