#pragma once

#include <algorithm>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Text.h"

namespace Engine {

/// A value that changes over a stretch from 0 to 1, and stays at its first and last key outside them. Content writes
/// one value, a list of evenly spaced values, or a map from places to values.
template <class T>
class Curve {
public:
    struct Key {
        float at;
        T value;
    };

    static void Describe(TypeBuilder<Curve>& type) { type.ReadWith(&Read); }

    Curve() = default;
    /// The keys must be in order.
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}

    bool IsEmpty() const { return _keys.empty(); }
    const std::vector<Key>& Keys() const { return _keys; }

    /// Straight from key to key. An empty curve gives `T{}`.
    T Evaluate(float at) const {
        return Evaluate(at, [](float amount) { return amount; });
    }
    /// `shape` bends the way from one key to the next.
    template <class Shape>
    T Evaluate(float at, Shape shape) const {
        if (_keys.empty()) return T{};
        const auto next = std::ranges::upper_bound(_keys, at, {}, &Key::at);
        if (next == _keys.begin()) return next->value;
        const Key& previous = *(next - 1);
        if (next == _keys.end()) return previous.value;
        return Lerp(previous.value, next->value, shape((at - previous.at) / (next->at - previous.at)));
    }

private:
    static Curve Read(const ContentNode& node) {
        Curve curve;
        if (node.IsNull()) return curve;
        const bool isOneVector =
            std::is_same_v<T, Vec3> && node.IsList() && std::ranges::all_of(node.children, &ContentNode::IsScalar);
        if (node.IsScalar() || isOneVector) return {{0.f, Content::Read<T>(node)}};

        for (const ContentNode& entry : node.children) {
            const auto at = node.IsMap() ? ParseNumber<float>(entry.key)
                                         : float(curve._keys.size()) / std::max(float(node.children.size()) - 1.f, 1.f);
            if (!at || !(*at >= 0.f && *at <= 1.f)) entry.Fail("a key's place must be a number from 0 to 1");
            if (!curve.IsEmpty() && *at <= curve._keys.back().at) entry.Fail("keys must be in rising order");
            curve._keys.push_back({*at, Content::Read<T>(entry)});
        }
        return curve;
    }

    std::vector<Key> _keys;
};

using Gradient = Curve<Color>;

}  // namespace Engine
