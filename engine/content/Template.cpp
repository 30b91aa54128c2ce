/*
 * Links template handles to the content library. A handle holds just a pointer to a definition,
 * which `Resolve` looks up by name; making copies and reading prototypes go through `PlanOf`,
 * which asks the library for the plan and throws on an empty handle.
 */
#include "engine/content/Template.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/TemplatePlan.h"

namespace Engine {
namespace {

const TemplatePlan& PlanOf(Definition* definition) {
    if (!definition) throw std::logic_error("No template is set");
    return ModuleOf<ContentLibrary>().PlanOf(*definition);
}

}  // namespace

const std::string& TemplateBase::Name() const {
    // Static because a reference to it is returned.
    static const std::string none;
    return _definition ? _definition->name : none;
}

void TemplateBase::Preload() const {
    // An empty handle is skipped here, not an error.
    if (_definition) PlanOf(_definition);
}

void TemplateBase::Resolve(std::string_view name) {
    _definition = &ModuleOf<ContentLibrary>().Get(Definition::TemplateKind, name);
}

void TemplateBase::Resolve(const ContentNode& name, TypeGetter rootType) {
    // Null leaves the handle as it was, which is empty for a new one.
    if (name.IsNull()) return;
    _definition = ModuleOf<ContentLibrary>().Find(Definition::TemplateKind, name.AsText());
    if (!_definition) name.Fail(fmt::format("unknown template '{}'", name.text));
    auto& uses = _definition->uses;
    // Keeps one use per root type, with the first place that asked for it.
    if (std::ranges::find(uses, rootType, &Definition::Use::rootType) == uses.end())
        uses.push_back({rootType, name.Where()});
}

SceneObject& TemplateBase::InstantiateRoot(const Placement& placement) const {
    return *PlanOf(_definition).Instantiate(placement);
}

Component& TemplateBase::PrototypeOf(const TypeInfo& type) const {
    return PlanOf(_definition).PrototypeOf(type);
}

Component* TemplateBase::FindPrototypeOf(const TypeInfo& type) const {
    return PlanOf(_definition).FindPrototype(type);
}

}  // namespace Engine
