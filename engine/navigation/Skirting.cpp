/*
 * Leads an agent around standing blockers by turning its heading in fixed steps to either side
 * until a short step is clear. The side chosen stays in `_side` from call to call, and a clear
 * heading resets it.
 */
#include "engine/navigation/Skirting.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float StepLength = 0.35f;
constexpr float DegreesPerTry = 15.f;
constexpr int TriesPerSide = 12;

bool IsFree(Vec3 direction, std::span<const Skirting::Blocker> blockers) {
    return std::ranges::none_of(blockers, [direction](const Skirting::Blocker& blocker) {
        // What lies beside or behind does not count, so an agent that is already too close can
        // still walk off.
        const float ahead = glm::dot(blocker.offset, direction);
        return ahead > 0.f &&
               glm::distance(direction * std::min(ahead, StepLength), blocker.offset) < blocker.clearance;
    });
}

/// The free direction that is nearest to the heading on that side, or else the way back.
Vec3 FirstFree(Vec3 heading, int side, std::span<const Skirting::Blocker> blockers) {
    // Tries 15 to 165 degrees; the half turn is what remains afterwards.
    for (int turn = 1; turn < TriesPerSide; ++turn) {
        const Vec3 direction = AngleAxis(float(side * turn) * DegreesPerTry, Axis::Up) * heading;
        if (IsFree(direction, blockers)) return direction;
    }
    return -heading;
}

}  // namespace

std::optional<Vec3> Skirting::Steer(Vec3 heading, std::span<const Blocker> blockers,
                                    const std::function<bool(Vec3)>& hasFloor) {
    if (IsFree(heading, blockers)) {
        Stop();
        return std::nullopt;
    }
    const Vec3 left = FirstFree(heading, -1, blockers);
    const Vec3 right = FirstFree(heading, 1, blockers);
    if (!IsActive()) _side = glm::dot(left, heading) > glm::dot(right, heading) ? -1 : 1;
    // The flip is stored, so the next call sets out from the new side.
    if (!hasFloor((_side < 0 ? left : right) * StepLength)) _side = -_side;
    return _side < 0 ? left : right;
}

}  // namespace Engine
