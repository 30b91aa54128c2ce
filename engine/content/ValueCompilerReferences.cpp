/*
 * Compiles the values that point at something else: references and the calls of a binding. Scene
 * targets become layout indices while compiling and turn into pointers only when a setter receives
 * a copy, so one setter serves every copy. Assets are looked up once, while compiling, and are the
 * same for all copies. A binding's text is split into target, method and argument and matched
 * against the target's type before any closure is made.
 */
#include "engine/content/Binding.h"
#include "engine/content/Content.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ValueCompiler.h"
#include "engine/core/Text.h"

namespace Engine {
namespace {

/// "Target.Method(argument)"
struct WrittenCall {
    // For "Door.Open(3)", `open` is 9 and `dot` is 4, which gives the target "Door", the method
    // "Open" and the argument "3".
    explicit WrittenCall(const ContentNode& node) {
        const std::string_view text = node.AsText();
        const std::size_t open = text.find('(');
        // Searches backwards from the parenthesis, so a dot inside the argument, as in
        // "Door.Open(1.5)", is not taken for the separator. Without a parenthesis `open` is `npos`
        // and the whole text is searched.
        const std::size_t dot = text.rfind('.', open);
        if (dot == std::string_view::npos || (open != std::string_view::npos && !text.ends_with(')'))) {
            node.Fail(fmt::format("expected a call such as 'Object.Method', not '{}'", text));
        }
        target = text.substr(0, dot);
        // Without a parenthesis the length is huge, and `substr` cuts it at the end of the text.
        method = text.substr(dot + 1, open - dot - 1);
        if (open != std::string_view::npos) argument = Trim(text.substr(open + 1, text.size() - open - 2));
    }

    // These are views into the node's text, so they must not be kept in a setter that may outlive
    // the node.
    std::string_view target;
    std::string_view method;
    std::string_view argument;
};

/// Finds what a call goes to in one copy of a template.
using TargetFinder = std::function<Trackable*(const TemplateCopy*)>;

struct Callee {
    const TypeInfo* type = nullptr;
    TargetFinder find;
};

// Drops the leading '@' before the lookup. A callee without a type tells `CompileBinding` that
// there is nothing to call.
Callee AssetCallee(const WrittenCall& call) {
    auto& library = ModuleOf<ContentLibrary>();
    Definition* definition = library.FindAsset(TypeOf<DataAsset>(), call.target.substr(1));
    if (!definition) return {};
    const Ref<DataAsset> asset = library.AssetOf(*definition);
    return {Types::FindForContent(definition->kind), [asset](const TemplateCopy*) { return asset.Get(); }};
}

// The first component in layout order that has the method wins. Otherwise the call goes to the
// scene object itself, and the caller still has to check that it has such a method.
Callee SceneCallee(const WrittenCall& call, const TemplateLayout& layout, int object) {
    for (const int index : layout.Objects()[object].components) {
        const TypeInfo* type = layout.Components()[index].type;
        if (type->FindMethod(call.method)) {
            return {type, [index](const TemplateCopy* copy) { return copy ? copy->components[index] : nullptr; }};
        }
    }
    return {&TypeOf<SceneObject>(),
            [object](const TemplateCopy* copy) { return copy ? copy->objects[object] : nullptr; }};
}

}  // namespace

// `CompileReferenceTo` and `SceneCallee` use the layout without a null check, so a path has to
// pass through here first.
int ValueCompiler::FindObject(std::string_view path, const ContentNode& where) const {
    if (!_layout) where.Fail(fmt::format("only a component can refer to the scene object '{}'", path));
    return _layout->FindObject(_object, path, where);
}

ValueCompiler::Setter ValueCompiler::CompileReference(const ContentNode& node, const TypeInfo& type) const {
    const TypeInfo& target = type.element();
    if (!target.DerivesFrom(TypeOf<DataAsset>()))
        return CompileReferenceTo(FindObject(node.AsText(), node), node, type);

    const Ref<DataAsset> asset = Content::Find(target, node.AsText());
    if (!asset) node.Fail(fmt::format("unknown {} '{}'", target.ShortName(), node.text));
    // The copy is ignored, so a prototype gets its asset references as well.
    return [&type, asset](void* reference, const TemplateCopy*) { type.point(reference, *asset); };
}

ValueCompiler::Setter ValueCompiler::CompileReferenceTo(int object, const ContentNode& node,
                                                        const TypeInfo& type) const {
    if (type.element().Is<SceneObject>()) {
        return [&type, object](void* reference, const TemplateCopy* copy) {
            // The entry is null for the root of a scene; the reference is then left as it was.
            if (copy && copy->objects[object]) type.point(reference, *copy->objects[object]);
        };
    }
    // The component is looked up by type in the layout, so a missing one is reported now and the
    // setter needs only its index.
    const auto component = _layout->FindComponent(object, type.element());
    if (!component) node.Fail(fmt::format("'{}' has no {}", node.text, type.element().ShortName()));
    return [&type, index = *component](void* reference, const TemplateCopy* copy) {
        if (copy) type.point(reference, *copy->components[index]);
    };
}

ValueCompiler::Setter ValueCompiler::CompileBinding(const ContentNode& node) const {
    struct Call {
        Callee callee;
        const MethodInfo* method;
        Instance argument;
    };
    std::vector<Call> calls;
    for (const ContentNode& item : node.IsScalar() ? std::span(&node, 1) : std::span(node.AsList())) {
        const WrittenCall written(item);
        const bool isAsset = written.target.starts_with('@');
        // An asset call looks up no scene object, so it compiles without a layout; the 0 is never
        // used.
        const int object = isAsset ? 0 : FindObject(written.target, item);
        Callee callee = isAsset ? AssetCallee(written) : SceneCallee(written, *_layout, object);
        const MethodInfo* method = callee.type ? callee.type->FindMethod(written.method) : nullptr;
        if (!method) item.Fail(fmt::format("there is no '{}' to call", item.text));
        // Fails when an argument is given but not wanted, or wanted but not given. Empty
        // parentheses count as no argument, so "Door.Open()" equals "Door.Open".
        if (written.argument.empty() != !method->argumentType) {
            item.Fail(fmt::format("{} takes {} argument", written.method, method->argumentType ? "an" : "no"));
        }
        Instance argument;
        if (method->argumentType) {
            argument = method->argumentType().Create();
            // The argument is parsed once, by a compiler without a layout, so it cannot refer to
            // scene objects.
            ValueCompiler().Fill(ContentNode::Parse(written.argument, *item.file, item.line), argument.View());
        }
        calls.push_back({std::move(callee), method, std::move(argument)});
    }

    return [calls = std::move(calls)](void* target, const TemplateCopy* copy) {
        auto& binding = *static_cast<Binding*>(target);
        binding.calls.clear();
        for (const Call& call : calls) {
            // The target is found when the setter runs but tested at each call. For a prototype
            // there is no copy, a scene target is null and the call does nothing.
            binding.calls.emplace_back([callee = Ref<Trackable>(call.callee.find(copy)), type = call.callee.type,
                                        method = call.method, argument = call.argument] {
                // The method is invoked through an untyped pointer paired with `type`, so it needs
                // the address of the whole object, not that of its `Trackable` part.
                if (callee) method->Invoke({dynamic_cast<void*>(callee.Get()), type}, argument.View());
            });
        }
    };
}

}  // namespace Engine
