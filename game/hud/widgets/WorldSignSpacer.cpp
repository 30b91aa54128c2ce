/*
 * Moves world signs and screen markers apart each frame, after they have been placed. It gathers
 * boxes that are already taken, first the hero's figure and his own signs, then places the other
 * signs one by one, and the markers last. Each placed box joins the taken ones, so whatever comes
 * earlier has the better claim to its spot. All of it is reckoned in screen pixels.
 */
#include "game/hud/widgets/WorldSignSpacer.h"

#include "engine/cameras/Camera.h"
#include "game/core/GameManager.h"
#include "game/hud/widgets/PlayArea.h"
#include "game/hud/widgets/UIAnchorImage.h"
#include "game/player/PlayerController.h"

namespace Tarnwick {
namespace {

Box Moved(const Box& box, Vec2 by) {
    return {box.min + by, box.max + by};
}

bool Overlap(const Box& a, const Box& b) {
    return !a.Intersection(b).IsEmpty();
}

/// The least move that brings the box inside the area, along each axis on which it fits.
Vec2 IntoArea(const Box& box, const Box& area) {
    Vec2 by(0.f);
    for (int axis = 0; axis < 2; ++axis) {
        // A box too large for the area on this axis cannot fit, so it is left where it is on that
        // axis.
        if (box.Size()[axis] > area.Size()[axis]) continue;
        // A box starting at -30 in an area starting at 10 moves by 40.
        if (box.min[axis] < area.min[axis]) by[axis] = area.min[axis] - box.min[axis];
        if (box.max[axis] > area.max[axis]) by[axis] = area.max[axis] - box.max[axis];
    }
    return by;
}

}  // namespace

void WorldSignSpacer::Describe(TypeBuilder<WorldSignSpacer>& type) {
    type.CallbackOrder(1100)  // After the camera has moved and the markers have been placed.
        .Field("gap", &WorldSignSpacer::_gap)
        .Field("heroSize", &WorldSignSpacer::_heroSize)
        .Field("markers", &WorldSignSpacer::_markers);
}

void WorldSignSpacer::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    const auto game = GameManager::Instance();
    const auto canvas = Object().FindInParents<Canvas>();
    if (!camera || !game || !canvas) return;
    const float gap = _gap * canvas->PixelsPerUnit();
    const SceneObject& hero = game->Player().Object();

    // The hero's figure and his own signs are where the others must not be.
    std::vector<Box> taken;
    const Vec3 feet = camera->WorldToScreenPoint(hero.Position());
    const Vec3 head = camera->WorldToScreenPoint(hero.Position() + Vec3(0.f, _heroSize.y, 0.f));
    // Taken along the camera's right, so the width on the screen does not depend on which way the
    // hero faces.
    const Vec3 side = camera->WorldToScreenPoint(hero.Position() + camera->Object().Right() * (_heroSize.x / 2.f));
    // Behind the camera the projection gives no usable figure, so nothing is reserved for it.
    if (feet.z > 0.f) {
        const float halfWidth = std::abs(side.x - feet.x);
        const Box figure{{std::min(feet.x, head.x) - halfWidth, feet.y},
                         {std::max(feet.x, head.x) + halfWidth, head.y}};
        // A negative inset widens the box, which keeps the gap between it and whatever is placed
        // later.
        taken.push_back(figure.Inset(-gap));
    }
    std::vector<Sign> signs;
    for (Canvas* each : Canvas::All()) {
        auto* sign = dynamic_cast<WorldCanvas*>(each);
        if (!sign) continue;
        const std::optional<Box> box = DrawnBox(sign->Object());  // A world canvas itself has no size.
        if (!box) continue;
        // The drawn box still holds the last frame's shift. Drawn at x 140 with a shift of 40, the
        // sign belongs at 100; without this the shifts would build up from frame to frame.
        const Box unshifted = Moved(*box, -sign->Shift());
        if (sign->Object().IsWithin(hero)) {
            sign->SetShift(Vec2(0.f));
            taken.push_back(unshifted.Inset(-gap));
        } else {
            signs.push_back({sign, unshifted});
        }
    }
    // Signs of equal depth keep their order from the canvas list, so the sort itself does not make
    // them trade places.
    std::ranges::stable_sort(signs, {}, [](const Sign& sign) { return sign.canvas->Depth(); });

    const Box area = PlayArea::OnScreen().Inset(gap);
    for (const Sign& sign : signs) {
        const Box placed = Place(sign.box, taken, area);
        // The whole distance from the unshifted place, not a step added to the last shift.
        sign.canvas->SetShift(placed.min - sign.box.min);
        taken.push_back(placed.Inset(-gap));
    }
    if (!_markers) return;
    for (SceneObject* marker : _markers->Children()) {
        // One held at the edge points the way to its object from there, and stays.
        const auto* anchor = marker->Find<UIAnchorImage>();
        const std::optional<Box> box =
            marker->ActiveSelf() && !(anchor && anchor->HeldAtEdge()) ? DrawnBox(*marker) : std::nullopt;
        if (!box) continue;
        const Box placed = Place(*box, taken, area);
        Widget& widget = marker->Get<Widget>();
        // Moves the widget by as much as its drawn box moved, since its position need not be a
        // corner of that box.
        widget.SetScreenPosition(widget.ScreenPosition() + placed.min - box->min);
        taken.push_back(placed.Inset(-gap));
    }
}

// Joins the boxes of the object's enabled widget and of its active children, at any depth. A
// disabled or sizeless widget adds nothing itself, but its children still count. The result is
// empty when nothing has a size.
std::optional<Box> WorldSignSpacer::DrawnBox(const SceneObject& object) {
    std::optional<Box> box;
    const auto take = [&](const Box& more) {
        box = box ? Box{glm::min(box->min, more.min), glm::max(box->max, more.max)} : more;
    };
    const Widget* widget = object.Find<Widget>();
    if (widget && widget->Enabled()) {
        if (const auto space = Widget::SpaceOf(object); space && space->size.x > 0.f && space->size.y > 0.f) {
            take(space->ScreenBox());
        }
    }
    for (const SceneObject* child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        if (const auto inner = DrawnBox(*child)) take(*inner);
    }
    return box;
}

Box WorldSignSpacer::Place(Box box, const std::vector<Box>& taken, const Box& area) const {
    box = Moved(box, IntoArea(box, area));
    const auto clear = [&](const Box& candidate) {
        return std::ranges::none_of(taken, [&](const Box& other) { return Overlap(candidate, other); });
    };
    const Box start = box;
    // The limit ends the search in a crowd where each move runs into another box.
    for (int tries = 0; tries < 8 && !clear(box); ++tries) {
        // Of the four ways past the first box in the way, the shortest that stays inside the area and comes clear;
        // else the shortest that stays inside.
        const auto in = std::ranges::find_if(taken, [&](const Box& other) { return Overlap(box, other); });
        // A box from y 100 to 140 against one from 120 to 180 can go up by 180 - 100 = 80 or down
        // by 120 - 140 = -20. The loop only runs while something overlaps, so `in` always points
        // at a box.
        const std::array<Vec2, 4> moves{Vec2(0.f, in->max.y - box.min.y), Vec2(0.f, in->min.y - box.max.y),
                                        Vec2(in->min.x - box.max.x, 0.f), Vec2(in->max.x - box.min.x, 0.f)};
        std::optional<Box> best;
        int bestRank = 3;
        for (const Vec2& move : moves) {
            const Box candidate = Moved(box, move);
            const bool inside = IntoArea(candidate, area) == Vec2(0.f);
            const int rank = inside && clear(candidate) ? 0 : inside ? 1 : 2;
            // Measured from the start, not from the last try, so that several moves in a row still
            // favour places near where the box belongs.
            const float distance = glm::length(candidate.min - start.min);
            if (!best || rank < bestRank || (rank == bestRank && distance < glm::length(best->min - start.min))) {
                best = candidate;
                bestRank = rank;
            }
        }
        box = *best;
        if (bestRank == 0) break;
    }
    // The last move may have left the area. Being inside comes before being clear, so the box
    // returned can still overlap another.
    return Moved(box, IntoArea(box, area));
}

}  // namespace Tarnwick
