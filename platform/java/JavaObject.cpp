/*
 * Implements the handles that both sides of the bridge share. A call packs its arguments into
 * `JavaValue`s, `Invoke` picks the overload, and the header's templates unpack the result. A null
 * handle goes through `UseNull` instead, which decides between an error and a default value.
 */
#include "platform/java/JavaObject.h"

#include "platform/java/JavaClass.h"

namespace Platform {
namespace {

// Without a phone, the null value returned here becomes the default of the wanted type:
// `Get<std::int32_t>` gives 0.
JavaValue UseNull(std::string_view member) {
    if (!JavaMachine::Current()->IsRunning()) return {};
    throw JavaError(fmt::format("'{}' was used on a null Java object", member));
}

}  // namespace

// Copies of a handle share one `Members`, so a change through one shows in the others.
struct JavaObject::Members {
    std::string className;
    std::multimap<std::string, Overload, std::less<>> methods;
    std::map<std::string, JavaValue, std::less<>> fields;
    std::shared_ptr<void> state;
    // Stands for "nothing attached", which matches no requested state type.
    const std::type_info* stateType = &typeid(void);
};

JavaObject::JavaObject(std::string className) : _members(std::make_shared<Members>(std::move(className))) {}

JavaObject& JavaObject::Set(std::string field, JavaValue value) {
    _members->fields[std::move(field)] = std::move(value);
    return *this;
}

JavaObject& JavaObject::AddOverload(std::string method, Overload overload) {
    _members->methods.emplace(std::move(method), std::move(overload));
    return *this;
}

JavaObject& JavaObject::AttachUntyped(std::shared_ptr<void> state, const std::type_info& type) {
    _members->state = std::move(state);
    _members->stateType = &type;
    return *this;
}

void* JavaObject::AttachedUntyped(const std::type_info& type) const {
    if (!_members) throw JavaError("A null Java object was passed where one is needed");
    // The type must be exactly the attached one. A base class is refused too, since a cast from
    // `void*` could not adjust the pointer.
    if (*_members->stateType != type)
        throw JavaError(_members->className + " was passed where another class is needed");
    return _members->state.get();
}

JavaValue JavaObject::Invoke(std::string_view method, Arguments arguments) const {
    if (!_members) return UseNull(method);
    const auto members = _members;  // The call may drop the last other handle.
    const auto [first, last] = members->methods.equal_range(method);
    // Equal keys keep their order of insertion, so the overload defined first wins. One that takes
    // a `JavaValue` hides later ones with as many parameters.
    for (auto overload = first; overload != last; ++overload) {
        if (overload->second.accepts(arguments)) return overload->second.invoke(arguments);
    }
    Fail(method, first == last ? "is not a method" : "does not take these arguments");
}

JavaValue JavaObject::Read(std::string_view field) const {
    if (!_members) return UseNull(field);
    const auto found = _members->fields.find(field);
    if (found == _members->fields.end()) Fail(field, "is not a field");
    return found->second;
}

void JavaObject::Fail(std::string_view member, std::string_view complaint) const {
    throw JavaError(fmt::format("{}.{} {}", _members->className, member, complaint));
}

}  // namespace Platform
