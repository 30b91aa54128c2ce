#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Nembril.h"

namespace Nembril {

// Field attributes that tell an editing tool how to show a field. The running program only carries them.

struct HideInInspectorAttribute {};
struct DisableEditAttribute {};
struct DisplayAsLabelAttribute {};
struct DateTimeFormatAttribute {};
struct TimeSpanFormatAttribute {};

struct HighlightIfNullOrEmptyAttribute {
    bool HighlightIfCorrect = false;
};

struct ColoredHeaderAttribute {
    /// Six digits, without "#".
    std::string HexColor() const;
    /// Takes three, four, six or eight digits, with "#" or without. Anything else gives opaque black.
    void SetHexColor(std::string_view text);

    std::string Label;
    Engine::Color Color;
};

enum class ListButtons { Swap = 0, Remove = 1, Both = 2, None = 3 };

/// Hears of what an editing tool does to a list.
class IListModificationHandler {
public:
    virtual ~IListModificationHandler() = default;
    virtual void OnListModified(Value list) = 0;
};

struct ListDrawerConfigurationAttribute {
    bool IncludeElementsCount = true;
    bool IncludeSearchBar = true;
    int ItemsPerPage = 5;
    bool DrawAddButton = true;
    ListButtons FunctionalButtons = ListButtons::Both;
    bool EnableFoldout = true;
    /// A class that implements `IListModificationHandler`.
    TypeGetter ModificationHandlerType = nullptr;
};

/// The field holds one of the entries of another field, or its index.
struct SelectFromContentAttribute {
    enum class SelectionMode { Content = 0, Index = 1 };

    SelectionMode Mode = SelectionMode::Content;
    std::string FieldName;
};

/// The field holds the path of an asset.
struct AssetPathAttribute {
    /// Null for any kind.
    TypeGetter ObjectType = nullptr;
    bool ConsumeDragAndDropEvent = true;
    bool IncludeExtension = true;
    std::string StripFromPath;
    std::vector<std::string> SearchedDirectories;
    bool AllowEmpty = false;
    bool AllowSearch = true;
};
struct ResourceObjectPathAttribute : AssetPathAttribute {
    ResourceObjectPathAttribute() { IncludeExtension = false; }
};
struct PrefabPathAttribute : ResourceObjectPathAttribute {
    PrefabPathAttribute() { ObjectType = &TypeOf<SceneObject>; }
};
struct DirectoryPathAttribute : AssetPathAttribute {};
struct StreamingAssetsPathAttribute : AssetPathAttribute {};

}  // namespace Nembril
