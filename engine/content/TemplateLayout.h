#pragma once

#include "engine/content/Blueprint.h"
#include "engine/scene/Layer.h"

namespace Engine {

/// The objects and components of a template or scene as flat lists, parents before children, with every repetition
/// written out. References between them are indices into these lists. Object 0 is the root.
class TemplateLayout {
public:
    struct ObjectEntry {
        const Blueprint* blueprint;
        int parent = -1;
        std::vector<int> children;
        std::vector<int> components;
        std::string tag;
        std::optional<Layer> layer;
        bool active = true;
        Vec3 position{0.f};
        Quat rotation;
        Vec3 scale{1.f};
    };
    struct ComponentEntry {
        const TypeInfo* type;
        const ContentNode* node;
        int object;
    };

    explicit TemplateLayout(Blueprint root);
    TemplateLayout(const TemplateLayout&) = delete;
    TemplateLayout& operator=(const TemplateLayout&) = delete;

    const std::vector<ObjectEntry>& Objects() const { return _objects; }
    const std::vector<ComponentEntry>& Components() const { return _components; }

    /// The object that a path means when it is written on the object `from`. Faults are reported at `where`.
    int FindObject(int from, std::string_view path, const ContentNode& where) const;
    std::optional<int> FindComponent(int object, const TypeInfo& type) const;

private:
    void AddCopies(const Blueprint& blueprint, int parent);
    void Add(ObjectEntry object);
    int FindNearest(int from, std::string_view name, const ContentNode& where) const;
    std::optional<int> FindInside(int object, std::string_view name, const ContentNode& where) const;

    Blueprint _root;
    std::vector<ObjectEntry> _objects;
    std::vector<ComponentEntry> _components;
};

}  // namespace Engine
