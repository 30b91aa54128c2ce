/*
 * Parses the bytes into a libplist tree, walks its top dictionary and copies out each value that
 * `TextOf` can turn into text. The tree, the iterator and the keys come from the C library and are
 * freed by their owners here on every way out.
 */
#include "platform/text/PropertyList.h"

#include <plist/plist.h>

namespace Platform {
namespace {

using Allocated = std::unique_ptr<void, decltype(&std::free)>;

template <class T>
T ValueOf(plist_t node, void (*getter)(plist_t, T*)) {
    T value{};
    getter(node, &value);
    return value;
}

std::optional<std::string> TextOf(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_STRING: return plist_get_string_ptr(node, nullptr);
        case PLIST_BOOLEAN: return ValueOf(node, plist_get_bool_val) ? "True" : "False";
        // The library hands a negative integer over as unsigned bits; the cast restores it, so 64
        // set bits read as -1.
        case PLIST_UINT: return std::to_string(static_cast<std::int64_t>(ValueOf(node, plist_get_uint_val)));
        case PLIST_REAL: return fmt::format("{}", ValueOf(node, plist_get_real_val));
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<PropertyList> ReadPropertyList(std::string_view bytes) {
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
    const std::unique_ptr<void, decltype(&plist_free)> ownedRoot(root, plist_free);
    // Bytes that don't parse leave the root null, whose type is not a dictionary either.
    if (plist_get_node_type(root) != PLIST_DICT) return std::nullopt;

    PropertyList list;
    const Allocated iterator(ValueOf(root, plist_dict_new_iter), std::free);
    while (true) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(root, iterator.get(), &key, &value);
        const Allocated ownedKey(key, std::free);
        // A null value marks the end of the dictionary.
        if (!value) return list;
        if (auto text = TextOf(value)) list[key] = std::move(*text);
    }
}

}  // namespace Platform
