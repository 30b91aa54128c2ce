#pragma once

#include <deque>
#include <unordered_map>

#include "engine/content/ContentNode.h"
#include "engine/content/DataAsset.h"
#include "engine/runtime/Module.h"

namespace Engine {

class TemplatePlan;

/// One named entry of a content file, and what has been made of it so far.
struct Definition {
    static constexpr std::string_view SceneKind = "Scene";
    static constexpr std::string_view TemplateKind = "Template";

    /// A place that expects this template's root to carry a certain component.
    struct Use {
        TypeGetter rootType;
        std::string where;
    };

    bool IsAsset() const { return kind != SceneKind && kind != TemplateKind; }
    [[noreturn]] void Fail(std::string_view complaint) const;

    std::string kind;
    std::string name;
    std::string file;
    int line = 0;
    std::string text;

    std::optional<ContentNode> node;
    std::shared_ptr<const TemplatePlan> plan;
    std::shared_ptr<DataAsset> asset;
    std::vector<Use> uses;
};

/// Knows every definition by name. Adding a file only looks at its first column; a definition is parsed, and then
/// compiled or loaded, when it is first needed, and only once.
class ContentLibrary final : public Module {
public:
    void Add(std::string_view text, const std::string& file);

    std::deque<Definition>& All() { return _definitions; }
    Definition* Find(std::string_view kind, std::string_view name);
    Definition& Get(std::string_view kind, std::string_view name);
    Definition* FindAsset(const TypeInfo& type, std::string_view name);
    /// The definitions whose names stand in this one's text.
    std::vector<Definition*> MentionedBy(Definition& definition);

    const ContentNode& NodeOf(Definition& definition);
    /// True for a template that is only there for others to be made from.
    bool IsAbstract(Definition& definition);
    const TemplatePlan& PlanOf(Definition& definition);
    DataAsset& AssetOf(Definition& definition);

private:
    Definition& Declare(std::string_view header, const std::string& file, int line);
    std::span<Definition* const> Named(std::string_view name) const;

    std::deque<Definition> _definitions;
    std::unordered_map<std::string_view, std::vector<Definition*>> _byName;
};

}  // namespace Engine
