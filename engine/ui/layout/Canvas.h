#pragma once

#include "engine/ui/layout/Widget.h"

namespace Engine {

/// The root of a tree of widgets, covering the screen. Its unit is as large as it can be while the reference size
/// still fits. A canvas with a higher sort order is drawn later and is touched first; among equals, the later enabled.
class Canvas : public Widget {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// The enabled canvases, in no particular order but that of equals.
    static const std::vector<Canvas*>& All();

    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    /// Zero makes the unit one pixel.
    void SetReferenceSize(Vec2 size) { _referenceSize = size; }
    float PixelsPerUnit() const;

    virtual std::optional<WidgetSpace> RootSpace() const;
    virtual bool TakesTouches() const { return true; }
    /// Orders the drawing of canvases with the same sort order: the farther first.
    virtual float Depth() const { return 0.f; }

private:
    void OnEnable() final;
    void OnDisable() final;

    Vec2 _referenceSize{540.f, 960.f};
    int _sortOrder = 0;
};

/// A canvas that stands where its object is in the world, as the main camera sees it. It faces the screen, is as
/// large near as far, lies under the screen's canvases and takes no touches. A shift moves it on the screen, so that
/// signs can keep out of each other's way.
class WorldCanvas final : public Canvas {
public:
    WorldCanvas() { SetSortOrder(-1); }

    static void Describe(TypeBuilder<WorldCanvas>& type);

    std::optional<WidgetSpace> RootSpace() const override;
    bool TakesTouches() const override { return false; }
    float Depth() const override;

    /// In pixels, from where its object is seen.
    Vec2 Shift() const { return _shift; }
    void SetShift(Vec2 pixels) { _shift = pixels; }

private:
    Vec2 _shift{0.f};
};

}  // namespace Engine
