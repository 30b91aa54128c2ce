/*
 * Turns a definition's node into a tree of blueprints. Parameterised fills in a template's
 * parameters, WithTemplates lays the node over the template it is made from, and Expand does this
 * for an object before it turns to its children. Children stay unexpanded until everything above
 * them has been merged, so an outer override can still change a child's template arguments or
 * reach into what that template will bring. The steps work on copies, and the library's nodes stay
 * as they were parsed.
 */
#include "engine/content/Blueprint.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Formula.h"

namespace Engine {
namespace {

// Catches a template that holds itself as a child. WithTemplates cannot see that, since each child
// starts with a fresh list of template names.
constexpr int MaxNesting = 64;
/// Marks the steps of an override "A/B" until they meet the object that they mean.
constexpr std::string_view OverrideMark = "?";

ContentNode* FindEntry(ContentNode& map, std::string_view key) {
    return const_cast<ContentNode*>(map.Find(key));
}

// Moves the entry out before erasing its slot; pointers to entries of this map are invalid
// afterwards.
std::optional<ContentNode> TakeEntry(ContentNode& map, std::string_view key) {
    ContentNode* entry = FindEntry(map, key);
    if (!entry) return std::nullopt;
    ContentNode taken = std::move(*entry);
    map.children.erase(map.children.begin() + (entry - map.children.data()));
    return taken;
}

// The new map takes the file and line of `place`, so that a fault in it still points at written
// text.
ContentNode MapAt(const ContentNode& place, std::string_view key, std::vector<ContentNode> entries = {}) {
    return {ContentNode::Kind::Map, std::string(key), {}, std::move(entries), place.file, place.line};
}

bool IsRemoved(const ContentNode& node) {
    return node.IsScalar() && node.text == "remove";
}

/// Turns "A/B: x" into "A: {children: {B: x}}".
ContentNode Unfold(ContentNode child, bool mustExist = false) {
    // "A/B/C: x" becomes A holding B holding C, one step for each call. The steps on the way are
    // marked, and so is the last if it is a map: an override may change an object but not bring it
    // into being.
    const std::size_t slash = child.key.find('/');
    if (slash != std::string::npos) {
        ContentNode outer = MapAt(child, child.key.substr(0, slash));
        child.key.erase(0, slash + 1);
        outer.children.push_back(MapAt(outer, "children", {Unfold(std::move(child), true)}));
        child = std::move(outer);
        mustExist = true;
    }
    if (mustExist && child.IsMap()) child.children.push_back(MapAt(child, OverrideMark));
    return child;
}

/// What a map holds decides how deep an override reaches into it.
enum class Level { Object, Children, Fields };

// Lays `over` on `base`, entry by entry. In an object, children are merged by name and components
// and template arguments field by field, while other keys are replaced. So `Camera: {near: 1, far:
// 90}` under `Camera: {far: 50}` keeps near at 1 and gets far 50. A field is replaced whole, even
// if it is a map.
void Merge(ContentNode& base, ContentNode over, Level level) {
    if (over.IsNull()) return;
    if (base.IsNull()) base = MapAt(base, base.key);
    // A removed object is the scalar `remove`. An "A/B" that comes later replaces it, mark
    // included, and Expand then reports that there is no such object.
    if (!base.IsMap() || !over.IsMap()) {
        base = std::move(over);
        return;
    }
    // The object has been found, so the mark has done its work. Marks on entries that are merely
    // added stay, for a template further down may still supply the object.
    if (level == Level::Object) TakeEntry(over, OverrideMark);
    for (ContentNode& written : over.children) {
        ContentNode entry = level == Level::Children ? Unfold(std::move(written)) : std::move(written);
        ContentNode* existing = FindEntry(base, entry.key);
        if (!existing) {
            base.children.push_back(std::move(entry));
        } else if (level == Level::Children) {
            Merge(*existing, std::move(entry), Level::Object);
        } else if (level == Level::Object && entry.key == "children") {
            Merge(*existing, std::move(entry), Level::Children);
        } else if (level == Level::Object && (entry.key == "with" || std::isupper(entry.key[0]))) {
            Merge(*existing, std::move(entry), Level::Fields);
        } else {
            *existing = std::move(entry);
        }
    }
}

void Substitute(ContentNode& node, const ContentNode& parameters) {
    const auto parameter = [&](std::string_view name) -> const ContentNode& {
        const ContentNode* value = parameters.Find(name);
        if (!value) node.Fail(fmt::format("unknown parameter '{}'", name));
        return *value;
    };
    // The whole node becomes the parameter's value, which may be a map, under the node's own key:
    // with `fast` at 7, `speed: $fast` turns into `speed: 7`. The value is a copy, as a parameter
    // may be used repeatedly, and is not searched for further parameters. "$5" stays text, since a
    // letter must follow the sign.
    if (node.text.size() > 1 && node.text[0] == '$' && std::isalpha(static_cast<unsigned char>(node.text[1]))) {
        ContentNode value = parameter(std::string_view(node.text).substr(1));
        value.key = std::move(node.key);
        node = std::move(value);
    } else if (node.text.starts_with('=') && node.text.find('$') != std::string::npos) {
        const double value = EvaluateFormula(node, [&](std::string_view name) { return parameter(name).AsFloat(); });
        node.text = fmt::format("{}", static_cast<float>(value));
    } else {
        for (ContentNode& child : node.children) Substitute(child, parameters);
    }
}

/// The template's own text with its parameters filled in.
ContentNode Parameterised(Definition& definition, const std::optional<ContentNode>& arguments) {
    // A copy, so that each use of the template can fill in other arguments. Those not given keep
    // the defaults under `params`, and one that is not declared there is a fault.
    ContentNode node = ModuleOf<ContentLibrary>().NodeOf(definition);
    TakeEntry(node, "abstract");
    ContentNode parameters = TakeEntry(node, "params").value_or(ContentNode());
    if (arguments) {
        for (const ContentNode& argument : arguments->AsMap()) {
            ContentNode* declared = FindEntry(parameters, argument.key);
            if (!declared)
                argument.Fail(fmt::format("template '{}' has no parameter '{}'", definition.name, argument.key));
            *declared = argument;
        }
    }
    Substitute(node, parameters);
    return node;
}

ContentNode WithTemplates(ContentNode node, std::vector<std::string>& templateNames) {
    const auto name = TakeEntry(node, "template");
    if (!name || name->IsNull()) return node;
    Definition* definition = ModuleOf<ContentLibrary>().Find(Definition::TemplateKind, name->AsText());
    if (!definition) name->Fail(fmt::format("unknown template '{}'", name->text));
    if (std::ranges::count(templateNames, name->text))
        name->Fail(fmt::format("template '{}' is made from itself", name->text));
    // Names gather along the chain from the nearest template to the furthest, so a template that
    // comes up again is made from itself.
    templateNames.push_back(name->text);

    // The template's own template is worked in first and this node is laid on top, so what is
    // written nearest to the object wins.
    ContentNode merged = WithTemplates(Parameterised(*definition, TakeEntry(node, "with")), templateNames);
    Merge(merged, std::move(node), Level::Object);
    return merged;
}

Blueprint Expand(std::string name, std::vector<std::string> templateNames, ContentNode node, int depth) {
    if (depth > MaxNesting) node.Fail("objects are nested too deeply; does a template contain itself?");
    // Whatever lies above has been merged by now, so a mark that is left means that nothing
    // supplied the object.
    if (const ContentNode* mark = node.Find(OverrideMark))
        mark->Fail(fmt::format("there is no '{}' to override", name));
    Blueprint blueprint{std::move(name), std::move(templateNames), {}, {}};
    blueprint.node = WithTemplates(std::move(node), blueprint.templateNames);

    if (auto written = TakeEntry(blueprint.node, "children")) {
        // Merging into an empty map folds overrides such as "A/B" into an "A" that stands beside them.
        ContentNode children = MapAt(*written, "children");
        Merge(children, std::move(*written), Level::Children);
        children.AsMap();
        for (ContentNode& child : children.children) {
            std::string childName = child.key;
            // Removal waits until here because `remove` has to last through the merges to displace
            // what a template brings.
            if (!IsRemoved(child))
                blueprint.children.push_back(Expand(std::move(childName), {}, std::move(child), depth + 1));
        }
    }
    std::erase_if(blueprint.node.children, [](const ContentNode& entry) { return IsRemoved(entry); });
    return blueprint;
}

}  // namespace

Blueprint Blueprint::Of(Definition& definition) {
    ContentNode node = Parameterised(definition, std::nullopt);
    if (definition.kind == Definition::TemplateKind)
        return Expand(definition.name, {definition.name}, std::move(node), 0);
    // A scene's entries are its root objects. Wrapped as {children: {A, B}} they expand like the
    // children of an object, one without a name.
    node.key = "children";
    return Expand({}, {}, MapAt(node, {}, {node}), 0);
}

}  // namespace Engine
