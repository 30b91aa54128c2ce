#pragma once

#include "engine/content/Template.h"
#include "engine/content/ValueCompiler.h"

namespace Engine {

/// A template or scene that has been checked and made ready, so that making a copy only creates and assigns.
class TemplatePlan {
public:
    explicit TemplatePlan(Definition& definition);

    const TemplateLayout& Layout() const { return _layout; }
    /// The new root; null for a scene, which has many.
    SceneObject* Instantiate(const Placement& placement) const;
    Component& PrototypeOf(const TypeInfo& type) const;
    /// Null when the root has no such component.
    Component* FindPrototype(const TypeInfo& type) const;

private:
    bool _isScene;
    TemplateLayout _layout;
    /// One for each of the layout's components.
    std::vector<ValueCompiler::Setter> _setters;
    mutable std::map<int, std::shared_ptr<Component>> _prototypes;
};

}  // namespace Engine
