/*
 * Independent checks of the number format, the nearest-object search, the singleton base class and
 * the prefab pool. The format needs no runtime and is a plain test, while the others create scene
 * objects and run on the engine fixture. Several of them hold a `Ref`, which turns false once its
 * object is destroyed.
 */
#include "foundation/FoundationTypes.h"
#include "foundation/core/SingletonBehaviour.h"
#include "foundation/pooling/PrefabPool.h"
#include "foundation/utilities/NumericFormat.h"
#include "foundation/utilities/SpatialQuery.h"
#include "tests/support/EngineTest.h"

namespace HarnodLib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
class UtilitiesTest : public EngineTest {};

/// Counts the calls that reach an instance other than the registered one.
struct Manager : SingletonBehaviour<Manager> {
    // Shared by all instances, so a call to one that has since been destroyed still counts.
    static inline int strayCalls = 0;

    void OnEnable() override { Count(); }
    void OnStart() override { Count(); }
    void OnUpdate() override { Count(); }
    void Count() const { strayCalls += Instance().Get() != this; }
};

// The suffix is chosen before rounding, which is why 999999 becomes 1000K and not 1M. Thousands
// keep one decimal, so 1050 is 1.05K and rounds to 1.1K, while billions keep up to three.
TEST(NumericFormat, RoundsHalvesAwayFromZeroAndDropsTrailingZeros) {
    const std::pair<double, std::string_view> cases[] = {
        {0, "0"},         {999, "999"},      {1000, "1K"},    {1050, "1.1K"},           {-1500, "-1.5K"},
        {-1050, "-1.1K"}, {999999, "1000K"}, {2.5e6, "2.5M"}, {1.23456789e9, "1.235B"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(NumericFormat::ToKMB(number), text);
}

TEST_F(UtilitiesTest, TheNearestIsTheFirstOfEqualsAndStrictlyWithinRange) {
    // The list starts with a null reference, which the search has to pass over.
    std::vector<Ref<SceneObject>> objects{nullptr};
    for (const float x : {3.f, 2.f, -2.f}) objects.emplace_back(SceneObject::Create("object"))->SetPosition({x, 0, 0});
    // The objects at 2 and -2 are equally near, and index 2 holds the earlier one.
    EXPECT_EQ(SpatialQuery::FindNearest(objects, {}), objects[2]);
    // The limit is compared with the squared distance: 2 units give 4, which is not less than 4.
    EXPECT_FALSE(SpatialQuery::FindNearest(objects, {}, 4.f));
}

TEST_F(UtilitiesTest, ASecondSingletonDestroysItselfUnheardUntilTheFirstHasGoneWithItsScene) {
    AddContent("Scene Empty:");
    // This one sits under a parent and goes when the scene is replaced. The third is a root object
    // and outlives the next load.
    Manager& first = SceneObject::Create("first", &SceneObject::Create("parent")).Add<Manager>();
    const Ref<Manager> second = SceneObject::Create("second").Add<Manager>();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(Manager::strayCalls, 0) << "It must not start or subscribe to anything in the frame that it has left.";
    EXPECT_EQ(Manager::Instance().Get(), &first);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The instance of T is already exist")));

    Scene::Load("Empty");
    const Ref<Manager> third = SceneObject::Create("third").Add<Manager>();
    Scene::Load("Empty");
    EXPECT_TRUE(third);
    EXPECT_EQ(Manager::Instance(), third);
}

TEST_F(UtilitiesTest, APoolReusesWhatWasDisposedLastAndMayTakeTheRestAlong) {
    RegisterFoundationTypes();
    Types::Register<RegenerableBehaviour>();
    AddContent(R"(
        Template Spark: {RegenerableBehaviour: }
        Template Pool: {PrefabPool: {poolablePrefab: Spark, destroyPoolablesWithSelf: true}})");
    PrefabPool& pool = Template<PrefabPool>("Pool").Instantiate();
    RegenerableBehaviour& first = pool.GeneratePrefab({}, {});
    const Ref<RegenerableBehaviour> second = pool.GeneratePrefab({}, {});
    first.Dispose();
    second->Dispose();
    EXPECT_FALSE(second->Object().IsActive());
    // Second was disposed after first, so it is handed out first.
    EXPECT_EQ(&pool.GeneratePrefab({1, 0, 0}, {}, nullptr), second.Get());
    EXPECT_TRUE(second->Object().IsActive());

    pool.Object().Destroy();
    RunFrames();
    // Both objects must go with the pool: first, which lies idle in it, and second, which is in
    // use again.
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

}  // namespace
}  // namespace HarnodLib
