#pragma once

#include "framework/Nembril.h"

namespace Nembril {

/// Type attribute, once for each static method of the type that an event binding may call. The method takes no
/// argument or one.
struct EventMethodAttribute {
    EventMethodAttribute(std::string name, void (*method)())
        : name(std::move(name)), call([method](Value) { method(); }) {}

    template <class Argument>
    EventMethodAttribute(std::string name, void (*method)(const Argument&))
        : name(std::move(name)), argumentType(&TypeOf<Argument>), call([method](Value argument) {
              const Argument* given = argument ? argument.As<Argument>() : nullptr;
              if (!given) throw std::invalid_argument("The event method takes a " + TypeOf<Argument>().name);
              method(*given);
          }) {}

    std::string name;
    TypeGetter argumentType = nullptr;
    std::function<void(Value argument)> call;
};

}  // namespace Nembril
