#pragma once

#include <map>

#include "platform/Pluggable.h"
#include "platform/java/JavaObject.h"

namespace Platform {

/// The Java classes that the phone has. They are all defined before it is plugged in.
class JavaMachine : public Pluggable<JavaMachine> {
public:
    /// The static method that stands for a class's constructors.
    static constexpr const char* Constructor = "<init>";

    /// Adds a class and returns the object that holds its static members.
    JavaObject& DefineClass(const std::string& name);
    /// False for the stand-in, which has no classes.
    bool IsRunning() const { return !_classes.empty(); }
    JavaObject FindClass(std::string_view name) const;

private:
    std::map<std::string, JavaObject, std::less<>> _classes;
};

/// A handle of one of the phone's classes.
class JavaClass {
public:
    JavaClass() = default;
    /// Throws `JavaError` when the phone has no such class.
    explicit JavaClass(std::string_view name) : _statics(JavaMachine::Current()->FindClass(name)) {}

    template <class Result = void, class... Args>
    Result CallStatic(std::string_view method, Args&&... args) const {
        return _statics.Call<Result>(method, std::forward<Args>(args)...);
    }
    template <class Result>
    Result GetStatic(std::string_view field) const {
        return _statics.Get<Result>(field);
    }
    template <class... Args>
    JavaObject New(Args&&... args) const {
        return CallStatic<JavaObject>(JavaMachine::Constructor, std::forward<Args>(args)...);
    }

private:
    JavaObject _statics;
};

/// The way back for plugins without a listener: in the next frame, calls the described method of that name, with one
/// text, on the components of the active scene object of that name. Any thread may send.
void SendToReceiver(std::string objectName, std::string method, std::string argument);

}  // namespace Platform
