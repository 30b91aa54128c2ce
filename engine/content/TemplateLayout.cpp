/*
 * Flattens a tree of blueprints into lists of objects and components, and finds objects in it by
 * path. After the root, `Add` and `AddCopies` call each other down the tree: `Add` stores one
 * object and passes on its child blueprints, and `AddCopies` applies `repeat` and `at` and calls
 * `Add` for each copy. Entries refer to each other by index but point into the blueprints held by
 * `_root`, so that tree must stay unchanged while the layout lives.
 */
#include "engine/content/TemplateLayout.h"

#include "engine/content/Content.h"
#include "engine/core/Text.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

using ObjectEntry = TemplateLayout::ObjectEntry;

// One `repeat` rule. `step` and `turn` grow with the copy's number, while `stagger` shifts just
// the odd copies. A count of 3 with step (2, 0, 0) and stagger (0, 0, 1) gives offsets (0, 0, 0),
// (2, 0, 1) and (4, 0, 0).
struct Repetition {
    static void Describe(TypeBuilder<Repetition>& type) {
        type.Field("count", &Repetition::count, Required{})
            .Field("step", &Repetition::step)
            .Field("turn", &Repetition::turn)
            .Field("stagger", &Repetition::stagger)
            .Check([](const Repetition& self) { return self.count >= 0 && self.count <= 10000; },
                   "count must be from 0 to 10000");
    }

    int count = 1;
    Vec3 step{0.f};
    Vec3 turn{0.f};
    Vec3 stagger{0.f};
};

bool IsComponentKey(const std::string& key) {
    // An empty key is fine: `key[0]` is then the terminating zero, which is not upper case.
    return std::isupper(static_cast<unsigned char>(key[0]));
}

ObjectEntry ReadObject(const Blueprint& blueprint, int parent) {
    ObjectEntry object{.blueprint = &blueprint, .parent = parent};
    for (const ContentNode& entry : blueprint.node.AsMap()) {
        // Components are picked up in `Add`, and `repeat` and `at` in `AddCopies`.
        if (IsComponentKey(entry.key) || entry.key == "repeat" || entry.key == "at") continue;
        if (entry.key == "position") {
            Content::Read(entry, Value::Of(object.position));
        } else if (entry.key == "rotation") {
            object.rotation = FromEuler(Content::Read<Vec3>(entry));
        } else if (entry.key == "scale") {
            Content::Read(entry, Value::Of(object.scale));
        } else if (entry.key == "tag") {
            Content::Read(entry, Value::Of(object.tag));
        } else if (entry.key == "layer") {
            Content::Read(entry, Value::Of(object.layer));
        } else if (entry.key == "active") {
            Content::Read(entry, Value::Of(object.active));
        } else {
            entry.Fail(fmt::format("an object has no '{}'", entry.key));
        }
    }
    return object;
}

std::vector<ObjectEntry> Repeated(const std::vector<ObjectEntry>& originals, const ContentNode& node) {
    const auto repetition = Content::Read<Repetition>(node);
    std::vector<ObjectEntry> copies;
    for (int i = 0; i < repetition.count; ++i) {
        for (ObjectEntry copy : originals) {
            // Copy 0 gets no turn or offset and stays where the original is. The turn changes the
            // copy's rotation but does not swing its position around. With a count of 0 no copies
            // are left.
            const Quat turn = FromEuler(repetition.turn * static_cast<float>(i));
            copy.position += repetition.step * static_cast<float>(i) + repetition.stagger * static_cast<float>(i % 2);
            copy.rotation = turn * copy.rotation;
            copies.push_back(std::move(copy));
        }
    }
    return copies;
}

std::vector<ObjectEntry> PlacedAt(const std::vector<ObjectEntry>& originals, const ContentNode& places) {
    std::vector<ObjectEntry> copies;
    for (const ContentNode& place : places.AsList()) {
        const auto numbers = Content::Read<std::vector<float>>(place);
        if (numbers.size() < 3 || numbers.size() > 5)
            place.Fail("expected [x, y, z], then perhaps a heading and a scale");
        for (ObjectEntry copy : originals) {
            // Added to the object's own position. `[1, 0, 2, 90, 2]` moves it by (1, 0, 2), turns
            // it by a heading of 90 and doubles its scale.
            copy.position += Vec3(numbers[0], numbers[1], numbers[2]);
            if (numbers.size() > 3) copy.rotation = AngleAxis(numbers[3], Axis::Up) * copy.rotation;
            if (numbers.size() > 4) copy.scale *= numbers[4];
            copies.push_back(std::move(copy));
        }
    }
    return copies;
}

const TypeInfo& ComponentType(const ContentNode& entry) {
    // What follows `#` keeps keys apart, since a map refuses the same key twice: `Light#1` and
    // `Light#2` both name the type `Light`.
    const std::string_view name = Split(entry.key, '#').front();
    const TypeInfo* type = Types::FindForContent(name);
    if (!type || type->isAbstract || !type->create || !type->DerivesFrom(TypeOf<Component>())) {
        entry.Fail(fmt::format("unknown component type '{}'", name));
    }
    return *type;
}

}  // namespace

TemplateLayout::TemplateLayout(Blueprint root) : _root(std::move(root)) {
    // Reads `_root`, not the parameter, which has been moved from and whose address would not
    // last.
    Add(ReadObject(_root, -1));
}

void TemplateLayout::AddCopies(const Blueprint& blueprint, int parent) {
    std::vector<ObjectEntry> copies{ReadObject(blueprint, parent)};
    if (const ContentNode* repeat = blueprint.node.Find("repeat"); repeat && !repeat->IsNull()) {
        // A single map is treated as a list of one. Each axis repeats all copies made so far, so
        // counts of 3 and 4 give 12.
        for (const ContentNode& axis : repeat->IsList() ? std::span(repeat->children) : std::span(repeat, 1)) {
            copies = Repeated(copies, axis);
        }
    }
    if (const ContentNode* places = blueprint.node.Find("at"); places && !places->IsNull())
        copies = PlacedAt(copies, *places);
    for (ObjectEntry& copy : copies) Add(std::move(copy));
}

void TemplateLayout::Add(ObjectEntry object) {
    const int index = static_cast<int>(_objects.size());
    const Blueprint& blueprint = *object.blueprint;
    // `children` can be used directly because `ReadObject` has already checked that the node is a
    // map or null.
    for (const ContentNode& entry : blueprint.node.children) {
        if (!IsComponentKey(entry.key)) continue;
        object.components.push_back(static_cast<int>(_components.size()));
        _components.push_back({&ComponentType(entry), &entry, index});
    }
    if (object.parent >= 0) _objects[object.parent].children.push_back(index);
    // Must come before the children are added: they append themselves to this entry's list and
    // have to follow it in `_objects`. From here on `object` is moved from, but `blueprint` refers
    // into the tree and stays valid.
    _objects.push_back(std::move(object));
    for (const Blueprint& child : blueprint.children) AddCopies(child, index);
}

int TemplateLayout::FindObject(int from, std::string_view path, const ContentNode& where) const {
    int object = from;
    bool isFirstStep = true;
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            object = _objects[object].parent;
        } else if (step != "." && !step.empty()) {
            // Only a name in the first step is searched for outwards. `Door` may be found near an
            // ancestor, while `./Door` and `../Door` look just below the object reached so far.
            object = isFirstStep ? FindNearest(object, step, where) : FindInside(object, step, where).value_or(-1);
        }
        // The root's parent is -1, so `..` above the root ends here, before -1 could serve as an
        // index in the next step.
        if (object < 0) where.Fail(fmt::format("there is no object '{}'", path));
        isFirstStep = false;
    }
    return object;
}

int TemplateLayout::FindNearest(int from, std::string_view name, const ContentNode& where) const {
    // Objects below `from` come before `from` itself, so an `Arm` with a child `Arm` finds the
    // child. After that each ancestor is tried, first by its own name or template names, then by
    // what lies below it.
    if (const auto inside = FindInside(from, name, where)) return *inside;
    for (int object = from; object >= 0; object = _objects[object].parent) {
        const Blueprint& blueprint = *_objects[object].blueprint;
        if (blueprint.name == name || std::ranges::count(blueprint.templateNames, name) > 0) return object;
        if (const auto inside = FindInside(object, name, where)) return *inside;
    }
    return -1;
}

std::optional<int> TemplateLayout::FindInside(int object, std::string_view name, const ContentNode& where) const {
    // Searches one generation at a time, so a child wins over a grandchild of the same name. Two
    // matches in one generation are an error; copies made by `repeat` share their name and so can
    // cause it.
    for (std::vector<int> generation = _objects[object].children; !generation.empty();) {
        std::optional<int> found;
        std::vector<int> next;
        for (const int candidate : generation) {
            const ObjectEntry& entry = _objects[candidate];
            next.insert(next.end(), entry.children.begin(), entry.children.end());
            if (entry.blueprint->name != name) continue;
            if (found) where.Fail(fmt::format("more than one object near here is called '{}'", name));
            found = candidate;
        }
        if (found) return found;
        generation = std::move(next);
    }
    return std::nullopt;
}

std::optional<int> TemplateLayout::FindComponent(int object, const TypeInfo& type) const {
    for (const int component : _objects[object].components) {
        // If several components fit, the one written first is returned.
        if (_components[component].type->DerivesFrom(type)) return component;
    }
    return std::nullopt;
}

}  // namespace Engine
