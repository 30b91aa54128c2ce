/*
 * Compiles a definition's components into setters once, then replays those setters on every new
 * copy. Making a copy runs in passes over the layout: create the objects, place the root, attach
 * the components, store their values, awaken them. The passes cannot be merged, since a setter may
 * point to an object or component anywhere in the copy. Prototypes run the same setters without a
 * copy and are cached.
 */
#include "engine/content/TemplatePlan.h"

#include "engine/content/ContentLibrary.h"
#include "engine/scene/ComponentCalls.h"

namespace Engine {

TemplatePlan::TemplatePlan(Definition& definition)
    : _isScene(definition.kind == Definition::SceneKind), _layout(Blueprint::Of(definition)) {
    _setters.reserve(_layout.Components().size());
    // Keeps layout order, so `_setters[i]` belongs to `_layout.Components()[i]` and later to
    // `copy.components[i]`.
    for (const auto& component : _layout.Components()) {
        _setters.push_back(ValueCompiler(_layout, component.object).CompileRecord(*component.node, *component.type));
    }
}

SceneObject* TemplatePlan::Instantiate(const Placement& placement) const {
    TemplateCopy copy;
    copy.objects.reserve(_layout.Objects().size());
    for (const auto& entry : _layout.Objects()) {
        const bool isRoot = entry.parent < 0;
        if (isRoot && _isScene) {
            // A null holds the scene root's place, so layout indices still match; its children are
            // then created with a null parent.
            copy.objects.push_back(nullptr);
            continue;
        }
        SceneObject& object =
            SceneObject::Create(entry.blueprint->name, isRoot ? placement.parent : copy.objects[entry.parent]);
        object._tag = entry.tag;
        // A copy is on the same layers wherever it is put.
        if (entry.layer || isRoot) object._layer = entry.layer.value_or(Layer());
        object._activeSelf = entry.active;
        object._activeInHierarchy &= entry.active;
        object._localPosition = entry.position;
        object._localRotation = entry.rotation;
        object._localScale = entry.scale;
        copy.objects.push_back(&object);
    }
    SceneObject* root = copy.objects.front();
    if (placement.position) root->SetPosition(*placement.position);
    if (placement.rotation) root->SetRotation(*placement.rotation);

    copy.components.reserve(_setters.size());
    for (const auto& entry : _layout.Components()) {
        copy.components.push_back(
            &copy.objects[entry.object]->Attach(entry.type->Create().As<Component>(), *entry.type));
    }
    // The address must be that of the most derived object, because the setter was compiled for the
    // concrete type.
    for (std::size_t i = 0; i < _setters.size(); ++i) _setters[i](dynamic_cast<void*>(copy.components[i]), &copy);
    ComponentCalls::Awaken(std::move(copy.components));
    return root;
}

Component& TemplatePlan::PrototypeOf(const TypeInfo& type) const {
    Component* prototype = FindPrototype(type);
    if (!prototype)
        _layout.Objects().front().blueprint->node.Fail(fmt::format("the template has no {}", type.ShortName()));
    return *prototype;
}

Component* TemplatePlan::FindPrototype(const TypeInfo& type) const {
    const auto index = _layout.FindComponent(0, type);
    if (!index) return nullptr;
    // A reference to the map's slot, so filling it below is what caches the prototype.
    std::shared_ptr<Component>& prototype = _prototypes[*index];
    if (!prototype) {
        const Instance instance = _layout.Components()[*index].type->Create();
        _setters[*index](instance.data.get(), nullptr);
        prototype = instance.As<Component>();
    }
    return prototype.get();
}

}  // namespace Engine
