#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// The name of an animator's parameter as a number, worked out at compile time for a constant.
class AnimatorId {
public:
    constexpr AnimatorId() = default;
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    constexpr explicit AnimatorId(std::string_view name) {
        for (const char letter : name) _hash = (_hash ^ static_cast<std::uint8_t>(letter)) * 0x100000001b3u;
    }

    bool operator==(const AnimatorId&) const = default;

private:
    std::uint64_t _hash = 0xcbf29ce484222325u;
};

}  // namespace Engine
