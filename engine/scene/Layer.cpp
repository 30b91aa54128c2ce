/*
 * Keeps one table of layer names for the whole program and turns names into bit positions.
 * Constructing a Layer looks its name up and adds it when new, so reading a mask from content can
 * register layers too.
 */
#include "engine/scene/Layer.h"

#include <deque>

#include "engine/content/ContentNode.h"

namespace Engine {
namespace {

constexpr std::size_t MaxLayers = 32;

std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

LayerMask ReadMask(const ContentNode& node) {
    // The inner value is read as a mask of its own and inverted: `except: [Default]` gives bit 0,
    // then every bit but 0.
    if (node.IsMap()) return {~ReadMask(node["except"]).bits};
    if (node.IsScalar()) return node.text == "all" ? LayerMask::All() : LayerMask::Of({node.text});
    LayerMask mask;
    for (const ContentNode& name : node.AsList()) mask.bits |= ReadMask(name).bits;
    return mask;
}

}  // namespace

void Layer::Describe(TypeBuilder<Layer>& type) {
    type.ReadWith([](const ContentNode& node) { return Layer(node.AsText()); });
}

Layer::Layer(std::string_view name) : _index(static_cast<int>(std::ranges::find(Names(), name) - Names().begin())) {
    // An unknown name yields the table's size as its index, which is just where emplace_back puts
    // it.
    if (std::cmp_less(_index, Names().size())) return;
    if (Names().size() == MaxLayers) throw std::length_error(fmt::format("No room for the layer '{}'", name));
    Names().emplace_back(name);
}

const std::string& Layer::Name() const {
    return Names()[_index];
}

void LayerMask::Describe(TypeBuilder<LayerMask>& type) {
    type.ReadWith(ReadMask);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask.bits |= 1u << Layer(name).Index();
    return mask;
}

}  // namespace Engine
