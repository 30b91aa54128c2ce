#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

/// A call across the bridge failed. The message names the class and the member.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JavaObject;
/// What crosses the bridge. The first alternative is null, which reads as an empty text or object.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                               std::vector<std::string>, JavaObject>;

/// A shared handle of an object on the phone's side of the bridge, or of a listener proxy that is handed to it.
/// Both are made alike, and are complete before another thread sees them:
///
///     auto proxy = JavaObject("com.example.Listener").Define("onAnswer", [](std::string text, bool ok) { ... });
///     JavaClass("com.example.Plugin").CallStatic<JavaObject>("getInstance").Call("setListener", proxy);
///
/// An unknown member, or the use of a null handle, is a `JavaError`. Without a phone every handle is null, and using
/// one does nothing and gives a default value.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::string className);

    explicit operator bool() const { return _members != nullptr; }

    template <class Result = void, class... Args>
    Result Call(std::string_view method, Args&&... args) const;
    template <class Result>
    Result Get(std::string_view field) const;

    /// Adds a method or another overload of one. A parameter of type `JavaValue` takes any argument.
    template <class Function>
    JavaObject& Define(std::string method, Function function) {
        return DefineTyped(std::move(method), std::function(std::move(function)));
    }
    JavaObject& Set(std::string field, JavaValue value);

    /// Gives the object state that its own side of the bridge can get back from a handle.
    template <class State>
    JavaObject& Attach(std::shared_ptr<State> state) {
        return AttachUntyped(std::move(state), typeid(State));
    }
    template <class State>
    State& Attached() const {
        return *static_cast<State*>(AttachedUntyped(typeid(State)));
    }

private:
    struct Members;
    using Arguments = std::span<const JavaValue>;
    struct Overload {
        bool (*accepts)(Arguments);
        std::function<JavaValue(Arguments)> invoke;
    };

    template <class T>
    static bool Holds(const JavaValue& value);
    template <class T>
    static T Unpack(const JavaValue& value);
    template <class Result>
    Result ResultOf(std::string_view member, const JavaValue& value) const;
    template <class Result, class... Args>
    JavaObject& DefineTyped(std::string method, std::function<Result(Args...)> function);

    JavaObject& AddOverload(std::string method, Overload overload);
    JavaObject& AttachUntyped(std::shared_ptr<void> state, const std::type_info& type);
    void* AttachedUntyped(const std::type_info& type) const;
    JavaValue Invoke(std::string_view method, Arguments arguments) const;
    JavaValue Read(std::string_view field) const;
    [[noreturn]] void Fail(std::string_view member, std::string_view complaint) const;

    std::shared_ptr<Members> _members;
};

template <class Result, class... Args>
Result JavaObject::Call(std::string_view method, Args&&... args) const {
    const std::vector<JavaValue> arguments{JavaValue(std::forward<Args>(args))...};
    return ResultOf<Result>(method, Invoke(method, arguments));
}

template <class Result>
Result JavaObject::Get(std::string_view field) const {
    return ResultOf<Result>(field, Read(field));
}

template <class T>
bool JavaObject::Holds(const JavaValue& value) {
    if constexpr (std::is_same_v<T, JavaValue>) {
        return true;
    } else {
        return std::holds_alternative<T>(value) || (std::is_class_v<T> && value.index() == 0);
    }
}

template <class T>
T JavaObject::Unpack(const JavaValue& value) {
    if constexpr (std::is_same_v<T, JavaValue>) {
        return value;
    } else {
        return std::holds_alternative<T>(value) ? std::get<T>(value) : T{};
    }
}

template <class Result>
Result JavaObject::ResultOf(std::string_view member, const JavaValue& value) const {
    if constexpr (!std::is_void_v<Result>) {
        if (_members && !Holds<Result>(value)) Fail(member, "gives a value of another type");
        return Unpack<Result>(value);
    }
}

template <class Result, class... Args>
JavaObject& JavaObject::DefineTyped(std::string method, std::function<Result(Args...)> function) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) -> JavaObject& {
        const auto accepts = [](Arguments arguments) {
            return arguments.size() == sizeof...(Args) && (Holds<std::decay_t<Args>>(arguments[I]) && ...);
        };
        auto invoke = [function = std::move(function)]([[maybe_unused]] Arguments arguments) -> JavaValue {
            if constexpr (std::is_void_v<Result>) {
                function(Unpack<std::decay_t<Args>>(arguments[I])...);
                return {};
            } else {
                return function(Unpack<std::decay_t<Args>>(arguments[I])...);
            }
        };
        return AddOverload(std::move(method), {accepts, std::move(invoke)});
    }(std::index_sequence_for<Args...>{});
}

}  // namespace Platform
