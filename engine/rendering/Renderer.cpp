/*
 * Keeps the enabled renderers in one list, in which each knows its own slot and so leaves without
 * a search.
 */
#include "engine/rendering/Renderer.h"

#include "engine/runtime/Module.h"

namespace Engine {
namespace {

struct Renderers final : Module {
    std::vector<Renderer*> all;
};

}  // namespace

const std::vector<Renderer*>& Renderer::All() {
    return ModuleOf<Renderers>().all;
}

void Renderer::OnEnable() {
    auto& all = ModuleOf<Renderers>().all;
    _slot = all.size();
    all.push_back(this);
}

void Renderer::OnDisable() {
    auto& all = ModuleOf<Renderers>().all;
    // The last renderer fills the gap and must learn its new slot.
    all[_slot] = all.back();
    all[_slot]->_slot = _slot;
    all.pop_back();
}

}  // namespace Engine
