/*
 * Walks a capsule through a small yard of boxes and compares where it ends with places worked out
 * from the sizes of the boxes. The constructor loads the yard and keeps its one walker, and Walk
 * puts that walker at a start and moves it step by step. Positions are those of the feet, since
 * the capsule's centre is half its height above the object.
 */
#include "engine/physics/CharacterController.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class CharacterControllerTest : public EngineTest {
protected:
    CharacterControllerTest() {
        AddContent(R"(
            Scene Yard:
              Walker: {CharacterController: {radius: 0.4, height: 1.7, center: [0, 0.85, 0], collidesWith: {except: [Fog]}}}
              WestFloor: {position: [-30, -0.5, 0], BoxCollider: {size: [58, 1, 60]}}
              EastFloor: {position: [4.5, -0.5, 0], BoxCollider: {size: [11, 1, 60]}}
              NorthWall: {position: [-2, 1, 3.1], BoxCollider: {size: [8, 2, 0.2]}}
              WestWall: {position: [-5.1, 1, 1], BoxCollider: {size: [0.2, 2, 4]}}
              Gate: {active: false, position: [0, 1, -10], BoxCollider: {size: [4, 2, 0.6]}}
              Kerb: {position: [0, 0.05, -20], BoxCollider: {size: [4, 0.1, 4]}}
              Crate: {position: [0, 0.75, -21.5], BoxCollider: {size: [4, 1.5, 1]}}
              Fog: {layer: Fog, position: [3, 1, 0], BoxCollider: {size: 2}}
              Sensor: {position: [6, 1, 0], BoxCollider: {size: 2, isTrigger: true}}
        )");
        Scene::Load("Yard");
        walker = Scene::Find<CharacterController>();
    }

    // Adds a drop of 0.08 to each stride in place of gravity, which keeps the walker pressed to
    // the floor and lets it count as grounded. The drop does not grow, so a fall has a steady
    // speed.
    Vec3 Walk(Vec3 from, Vec3 stride, int steps) {
        walker->Object().SetPosition(from);
        for (int i = 0; i < steps; ++i) walker->Move(stride - Axis::Up * 0.08f);
        return walker->Object().Position();
    }

    Ref<CharacterController> walker;
};

TEST_F(CharacterControllerTest, GoesAsFarAsTheSolidsLetIt) {
    // Expected places are a face of a solid less the radius of 0.4. The north wall's near face is
    // at 3.1 - 0.1 = 3, so the walker stops at 2.6; the crate's is at -21.5 + 0.5 = -21, so it
    // stops at -20.6, standing on the kerb at 0.1. The floors meet at x = -1, and the thin wall is
    // tried with one stride of 9 that would end far behind it.
    const struct {
        const char* what;
        Vec3 from, stride;
        int steps;
        Vec3 expected;
    } cases[] = {
        {"stands still", {-20, 0, 9}, {0, 0, 0}, 500, {-20, 0, 9}},
        {"crosses a seam in the floor", {-3, 0, -5}, {0.1f, 0, 0}, 50, {2, 0, -5}},
        {"stops at a wall", {0, 0, 0}, {0, 0, 0.1f}, 100, {0, 0, 2.6f}},
        {"does not jump through a thin wall", {0, 0, 0}, {0, 0, 9}, 1, {0, 0, 2.6f}},
        {"slides along a wall", {0, 0, 2.5f}, {-0.05f, 0, 0.1f}, 60, {-3, 0, 2.6f}},
        {"comes to rest in a corner", {0, 0, 0}, {-0.1f, 0, 0.1f}, 200, {-4.6f, 0, 2.6f}},
        {"climbs a kerb but not a crate", {0, 0, -16}, {0, 0, -0.1f}, 100, {0, 0.1f, -20.6f}},
        {"passes triggers and ignored layers", {0, 0, 0}, {0.1f, 0, 0}, 80, {8, 0, 0}},
    };
    for (const auto& test : cases) {
        EXPECT_THAT(Walk(test.from, test.stride, test.steps), IsNear(test.expected, 0.02f)) << test.what;
        EXPECT_TRUE(walker->IsGrounded()) << test.what;
    }
}

TEST_F(CharacterControllerTest, FallsOffAnEdge) {
    // The floor ends at x = 10, ten steps on. Even if the round foot holds for a few steps more,
    // some 36 drops of 0.08 remain, about 2.9 in all.
    EXPECT_LT(Walk({9, 0, -5}, {0.1f, 0, 0}, 50).y, -2.f);
    EXPECT_FALSE(walker->IsGrounded());
}

TEST_F(CharacterControllerTest, LeavesASolidThatAppearsAroundItByTheNearestSide) {
    // Roots are counted in the order of the scene text, where Gate is the sixth. A new object put
    // before it there would shift this index.
    Scene::Roots()[5]->SetActive(true);
    // The gate fills z from -10.3 to -9.7, so at -9.9 the near way out is forwards, to -9.7 + 0.4
    // = -9.3.
    EXPECT_THAT(Walk({0, 0, -9.9f}, Vec3(0.f), 2), IsNear(Vec3(0, 0, -9.3f), 0.02f));
}

}  // namespace
}  // namespace Engine
