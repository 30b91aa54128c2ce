#pragma once

#include "framework/reflection/FormerlyKnownAsAttribute.h"
#include "framework/reflection/TypeNames.h"
#include "framework/text/Format.h"

namespace Nembril {

/// An observable value of any type.
class ISmartProperty {
public:
    static void Describe(TypeBuilder<ISmartProperty>& type) {
        type.Interface().Attribute(FormerlyKnownAsAttribute{"Nembril.Data.ISmartProperty"});
    }

    virtual ~ISmartProperty() = default;
    virtual std::any ContentObject() const = 0;
    /// Throws `std::bad_any_cast` for a value of another type.
    virtual void SetUntypedValue(const std::any& value) = 0;
    virtual std::string ToString() const = 0;

    /// The last of the events that a change raises.
    Event<ISmartProperty&> SmartPropertyValueChanged;
};

template <class T>
class IContentUpdateNotifier {
public:
    Event<const T&> ValueChanged;
};

/// What to hand to those who may watch a value but not change it.
template <class T>
class IReadonlySmartProperty : public IContentUpdateNotifier<T> {
public:
    const T& Value() const { return storedValue; }
    operator const T&() const { return storedValue; }

protected:
    T storedValue{};
};

/// Stands for `SmartProperty` without its argument in stored type names.
struct SmartPropertyDefinition {
    static void Describe(TypeBuilder<SmartPropertyDefinition>& type) {
        type.Name("Nembril.SmartProperty`1")
            .Attribute(FormerlyKnownAsAttribute{"Nembril.SmartProperty, GameScripts"})
            .Attribute(FormerlyKnownAsAttribute{"Nembril.SmartProperty, Core"})
            .Abstract();
    }
};

/// An observable value. A change raises `ValueChanged`, `ValueChangedFrom` and `SmartPropertyValueChanged`, in this
/// order; assigning an equal value raises nothing. It belongs to one thread.
template <class T>
class SmartProperty : public ISmartProperty, public IReadonlySmartProperty<T> {
public:
    static void Describe(TypeBuilder<SmartProperty>& type) {
        type.Name(TypeNames::CreateGenericTypeName(TypeOf<SmartPropertyDefinition>().name, {&TypeOf<T>()}))
            .template Base<ISmartProperty>()
            .Field("storedValue", &SmartProperty::storedValue);
    }

    SmartProperty() = default;
    explicit SmartProperty(T value) { this->storedValue = std::move(value); }

    void SetValue(T value) {
        if (value != this->storedValue) SendUpdateEvent(std::exchange(this->storedValue, std::move(value)));
    }
    /// Stores the value without announcing it. False when it is the one already held.
    bool Update(T value) {
        if (value == this->storedValue) return false;
        this->storedValue = std::move(value);
        return true;
    }
    /// Announces a change that `Update` made.
    void SendUpdateEvent(const T& previous) {
        const T current = this->storedValue;
        ValueChange();
        this->ValueChanged.Raise(current);
        ValueChangedFrom.Raise(current, previous);
        SmartPropertyValueChanged.Raise(*this);
    }

    std::any ContentObject() const override { return this->storedValue; }
    void SetUntypedValue(const std::any& value) override { SetValue(std::any_cast<T>(value)); }
    std::string ToString() const override {
        if constexpr (requires { *this->storedValue; }) {
            if (!this->storedValue) return "null";
        }
        return ToText(this->storedValue);
    }

    /// The new value and the previous one.
    Event<const T&, const T&> ValueChangedFrom;

protected:
    /// Runs first on every change.
    virtual void ValueChange() {}
};

}  // namespace Nembril
