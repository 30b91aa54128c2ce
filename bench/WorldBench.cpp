/*
 * Times crowds of navigating agents on a field described in YAML, and compares two crowds or
 * settings by turns. A Parade sets up the runtime, the field and its navigation mesh once. Each
 * Run then puts its walkers, and perhaps a wall, under one group, lets them settle, times a fixed
 * number of frames and removes the group, so that the next run meets the same field.
 */
#include "bench/Comparison.h"
#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Bench {
namespace {

using namespace Engine;

constexpr int FramesPerRun = 120;
constexpr int AgentsPerRow = 25;

// Repeats multiply: 5 x 5 gives 25 rocks, 7 x 7 gives 49 trigger zones, and 100 x 6 gives 600
// bricks. The brick steps equal the brick's size, so they form a closed wall 50 wide and 1.8 high
// at z = 29.
const std::string Definitions = R"(
Template Field:
  NavMeshSurface: {settings: {walkable: Ground, obstacles: Rocks}}
  children:
    Floor: {layer: Ground, position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}
    Rock:
      layer: Rocks
      position: [-20, 1, -21]
      repeat: [{count: 5, step: [10, 0, 0]}, {count: 5, step: [0, 0, 10]}]
      BoxCollider: {size: 1}
    Zone:
      position: [-24, 1, -24]
      repeat: [{count: 7, step: [8, 0, 0]}, {count: 7, step: [0, 0, 8]}]
      BoxCollider: {size: 3, isTrigger: true, collidesWith: Walkers}
Template Walker:
  layer: Walkers
  NavMeshAgent: {speed: 2}
  CapsuleCollider: {radius: 0.4, height: 1.7, center: [0, 0.85, 0]}
Template Masonry:
  children:
    Brick:
      position: [-25, 0.15, 29]
      repeat: [{count: 100, step: [0.5, 0, 0]}, {count: 6, step: [0, 0.3, 0]}]
      BoxCollider: {size: [0.5, 0.3, 0.3]}
      RigidBody: {frozen: true}
      SphereCollider: {isTrigger: true, enabled: false}
)";

/// Agents that walk against one another in columns, among rocks and through triggers.
class Parade {
public:
    // The runtime is a member, so it already exists when this body adds content and creates
    // objects. The mesh is built before there are walkers or bricks, and Run doesn't rebuild it.
    Parade() {
        Content::AddText(Definitions, "parade.yaml");
        Template<NavMeshSurface>("Field").Instantiate().BuildNavMesh();
    }

    /// The time that the walk takes, without setting it up.
    double Run(int agents, bool withWall = false) {
        SceneObject& group = SceneObject::Create("Parade");
        if (withWall) Template<>("Masonry").Instantiate(group);
        for (int i = 0; i < agents; ++i) {
            // Agent 30 is in row 1, column 5: it starts at x = 2 * 5 - 24 = -14 and z = 2.5 - 24 =
            // -21.5. Being in an odd row it heads for z = -29, against the even rows that go to
            // 28. With 500 agents there are 20 rows, the last at z = 23.5.
            const int row = i / AgentsPerRow;
            const Vec3 start(2.f * float(i % AgentsPerRow) - 24.f, 0.f, 2.5f * float(row) - 24.f);
            const Vec3 goal(start.x, 0.f, row % 2 == 0 ? 28.f : -29.f);
            Template<NavMeshAgent>("Walker").Instantiate(start, Quat(), &group).SetDestination(goal);
        }
        // These frames are not timed, which keeps the first work on the new objects out of the
        // result.
        RunFrames(2);
        const double seconds = SecondsOf([this] { RunFrames(FramesPerRun); });
        group.Destroy();
        // Runs a frame after the destruction while no clock is running, so its cost doesn't fall
        // into the next run.
        RunFrames(1);
        return seconds;
    }

private:
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) _engine.runtime.RunFrame();
    }

    BareRuntime _engine;
};

/// The ratio is physics and navigation for 500 agents over those for 100.
void FiveTimesTheAgents(benchmark::State& state) {
    Parade parade;
    // Cost in proportion to the number of agents would give about 5; a clearly higher ratio means
    // that it grows faster than the crowd.
    CompareTimes(state, [&] { return parade.Run(500); }, [&] { return parade.Run(100); });
}
BENCHMARK(FiveTimesTheAgents)->Iterations(9)->Unit(benchmark::kMillisecond);

/// The ratio is 50 agents beside 600 frozen bricks over the same agents alone.
void AgentsBesideFrozenBricks(benchmark::State& state) {
    Parade parade;
    // A ratio near 1 means that the resting bricks cost next to nothing.
    CompareTimes(state, [&] { return parade.Run(50, true); }, [&] { return parade.Run(50); });
}
BENCHMARK(AgentsBesideFrozenBricks)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
