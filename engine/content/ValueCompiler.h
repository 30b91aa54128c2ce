#pragma once

#include "engine/content/TemplateLayout.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// The objects and components of one new copy of a template, in the order of its layout.
struct TemplateCopy {
    std::vector<SceneObject*> objects;
    std::vector<Component*> components;
};

/// Turns a node into a function that stores its value. All reading, looking up and checking happens here, once, so
/// the function cannot fail and parses nothing.
class ValueCompiler {
public:
    /// Without a copy, references to scene objects stay empty.
    using Setter = std::function<void(void* target, const TemplateCopy* copy)>;

    /// For values outside any template.
    ValueCompiler() = default;
    /// For the fields of a component on that object.
    ValueCompiler(const TemplateLayout& layout, int object) : _layout(&layout), _object(object) {}

    Setter Compile(const ContentNode& node, const TypeInfo& type) const;
    /// A map or list of fields. Unlike `Compile`, this takes null for an empty map, so required fields are missed.
    Setter CompileRecord(const ContentNode& node, const TypeInfo& type) const;
    /// Stores the node's value in the object straight away.
    void Fill(const ContentNode& node, Value object) const;

private:
    Setter CompileFields(const ContentNode& node, const TypeInfo& type) const;
    Setter CompileList(const ContentNode& node, const TypeInfo& type) const;
    Setter CompileMap(const ContentNode& node, const TypeInfo& type) const;
    Setter CompileShared(const ContentNode& node, const TypeInfo& type) const;
    Setter CompileReference(const ContentNode& node, const TypeInfo& type) const;
    Setter CompileReferenceTo(int object, const ContentNode& node, const TypeInfo& type) const;
    Setter CompileBinding(const ContentNode& node) const;
    int FindObject(std::string_view path, const ContentNode& where) const;

    const TemplateLayout* _layout = nullptr;
    int _object = 0;
};

}  // namespace Engine
