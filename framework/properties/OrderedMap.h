#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Nembril {

/// A map from text that keeps its entries in the order of their adding. Small ones, which are most, carry no index.
template <class T>
class OrderedMap {
public:
    using key_type = std::string;
    using mapped_type = T;
    using Entry = std::pair<std::string, T>;

    const T* Find(std::string_view key) const {
        if (slots.empty()) {
            for (const auto& [candidate, value] : entries) {
                if (candidate == key) return &value;
            }
            return nullptr;
        }
        const Slot& slot = slots[SlotFor(key, Hash(key))];
        return slot.position == Free ? nullptr : &entries[slot.position].second;
    }

    /// False, with nothing changed, when the key is taken.
    bool Add(std::string_view key, T value) {
        if (Find(key)) return false;
        // A document has thousands of small maps, where doubling would leave much room unused.
        if (entries.size() < LargestUnindexed && entries.size() == entries.capacity()) {
            entries.reserve(entries.size() + 2);
        }
        entries.emplace_back(key, std::move(value));
        if (entries.size() * 2 > slots.size()) {
            Reindex();
        } else {
            Index(entries.size() - 1);
        }
        return true;
    }

    /// Adds the key when it is missing.
    T& operator[](std::string_view key) {
        Add(key, T());
        return const_cast<T&>(*Find(key));
    }

    bool Remove(std::string_view key) {
        const std::string removed(key);  // The key may be the entry's own.
        if (std::erase_if(entries, [&](const Entry& entry) { return entry.first == removed; }) == 0) return false;
        Reindex();
        return true;
    }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    static constexpr std::size_t LargestUnindexed = 16;
    static constexpr std::uint32_t Free = UINT32_MAX;

    struct Slot {
        std::uint32_t position = Free;
        std::uint32_t hash = 0;
    };

    static std::uint32_t Hash(std::string_view key) {
        return static_cast<std::uint32_t>(std::hash<std::string_view>()(key));
    }

    /// The slot that holds the key, or the free one where it belongs.
    std::size_t SlotFor(std::string_view key, std::uint32_t hash) const {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots[i];
            if (slot.position == Free || (slot.hash == hash && entries[slot.position].first == key)) return i;
        }
    }

    void Index(std::size_t position) {
        const std::string& key = entries[position].first;
        const std::uint32_t hash = Hash(key);
        slots[SlotFor(key, hash)] = {static_cast<std::uint32_t>(position), hash};
    }

    void Reindex() {
        slots.clear();
        if (entries.size() <= LargestUnindexed) return;
        slots.resize(std::bit_ceil(entries.size() * 2 + 1));
        for (std::size_t position = 0; position < entries.size(); ++position) Index(position);
    }

    std::vector<Entry> entries;
    std::vector<Slot> slots;
};

}  // namespace Nembril
