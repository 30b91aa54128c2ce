/*
 * Declares the field attributes that mark a value as chosen from a list, with the options that
 * shape the choice. They are plain data on a shared base whose two virtual methods supply the
 * entries. `TypeSelectorAttribute` is the one that computes something itself, by asking reflection
 * for the classes under a base type.
 */
#pragma once

#include "framework/reflection/ReflectionUtility.h"

namespace Nembril {

/// Base of the field attributes that let an editing tool offer a list to choose from. Outside such a tool the lists
/// are empty.
struct SelectorAttribute {
    virtual ~SelectorAttribute() = default;
    // This list and `InsertElements` belong together by position: the first is offered, the second
    // is stored.
    virtual std::vector<std::string> Elements() const { return {}; }
    /// What is stored for each element; empty when that is the element itself.
    virtual std::vector<std::string> InsertElements() const { return {}; }

    bool DisplayLabel = true;
    bool AllowEmpty = false;
    bool AllowManualInput = false;
    bool AllowSearch = true;
    bool SearchCaseSensitive = false;
    std::string EmptyLabel = "<Empty>";
    std::string UndefinedItemsWarning = "No items found";
};

struct TypeSelectorAttribute : SelectorAttribute {
    // `AllowSearch` is a member of the base, so it can't stand in the initializer list and is
    // changed in the body.
    explicit TypeSelectorAttribute(TypeGetter baseType) : BaseType(baseType) { AllowSearch = false; }

    /// The classes that the field may name.
    std::vector<const TypeInfo*> AllTypes() const {
        InheritanceFilter filter{.includeBaseType = IncludeBaseType};
        // The getters are called here rather than when the attribute is made. The filter takes
        // addresses, so each getter must return a reference to a lasting `TypeInfo`.
        for (const TypeGetter excluded : ExcludeDerivingFrom) filter.excludingDerivingFrom.push_back(&excluded());
        return ReflectionUtility::GetInheritingTypes(BaseType(), filter);
    }

    TypeGetter BaseType;
    // While this is false, the base type itself is left out of `AllTypes`.
    bool IncludeBaseType = false;
    std::vector<TypeGetter> ExcludeDerivingFrom;
};

struct SceneSelectorAttribute : SelectorAttribute {
    enum class SelectionMode { Name = 0, Path = 1, Guid = 2 };

    SelectionMode Mode = SelectionMode::Name;
};

struct ConfigValueSelectorAttribute : SelectorAttribute {
    std::string Path;
    std::string FieldName;
};
// Adds one option to the path and field name it inherits.
struct ConfigNestedValueSelectorAttribute : ConfigValueSelectorAttribute {
    bool OnlyLeaves = false;
};
// Holds lists of paths and field names where `ConfigValueSelectorAttribute` holds one of each, and
// doesn't derive from it.
struct ConfigsMultipleValueSelectorAttribute : SelectorAttribute {
    std::vector<std::string> Paths;
    std::vector<std::string> FieldNames;
};

struct DataContainerSelectorAttribute : SelectorAttribute {
    std::string NoDataLabel = "Data service is not installed. Module's parameters have to be saved manually.";
};
struct DataContainerUniqueDataIdentifierSelectorAttribute : SelectorAttribute {};
struct PropertySelectorAttribute : SelectorAttribute {};

struct LanguageSelectorAttribute : SelectorAttribute {};
struct LocalizedStringIdentifierSelectorAttribute : SelectorAttribute {
    // Changes the base's default, so text outside the list may be typed; `LocaleSelectorAttribute`
    // inherits this.
    LocalizedStringIdentifierSelectorAttribute() { AllowManualInput = true; }
};
struct LocaleSelectorAttribute : LocalizedStringIdentifierSelectorAttribute {};

// This type and those after it add no options: the type alone tells which kind of list is meant,
// so they can't be merged without losing that.
struct StateSelectorAttribute : SelectorAttribute {};
struct SubStateSelectorAttribute : SelectorAttribute {};
struct CurrencySelectorAttribute : SelectorAttribute {};
struct StoreItemSelectorAttribute : SelectorAttribute {};
struct BannerSelectorAttribute : SelectorAttribute {};
struct InterstitialSelectorAttribute : SelectorAttribute {};
struct VideoSelectorAttribute : SelectorAttribute {};

}  // namespace Nembril
