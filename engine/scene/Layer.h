#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/types/TypeBuilder.h"

namespace Engine {

/// One of up to 32 named groups of objects, by which physics, navigation and cameras choose what they see.
/// A name gets its place when it is first used; objects start on "Default".
class Layer {
public:
    static void Describe(TypeBuilder<Layer>& type);

    Layer() = default;
    explicit Layer(std::string_view name);

    int Index() const { return _index; }
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;

private:
    int _index = 0;
};

/// A set of layers. Content writes a name, a list of names, "all", or `{except: [names]}`.
struct LayerMask {
    static void Describe(TypeBuilder<LayerMask>& type);

    static LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(Layer layer) const { return (bits >> layer.Index() & 1u) != 0; }

    std::uint32_t bits = 0;
};

}  // namespace Engine
