/*
 * Checks that pools hand out, take back, cap and destroy their elements while the counts stay
 * right. The generic pool is driven with plain numbers so that each element can be told apart, and
 * the component and prefab pools then work on real scene objects. Where a scene object is
 * destroyed, RunFrames comes before the check of what is left.
 */
#include "framework/host/ComponentWatcher.h"
#include "framework/pools/ComponentObjectPool.h"
#include "framework/pools/PrefabObjectPool.h"
#include "tests/framework/Matchers.h"
#include "tests/support/EngineTest.h"

namespace Nembril {
namespace {

using ObjectPoolTest = EngineTest;

TEST_F(ObjectPoolTest, ActiveCountsWhatIsInUseThroughCapsAndClearing) {
    int made = 0;
    std::vector<int> destroyed;
    ObjectPool<int> pool([&] { return ++made; }, [&](int element) { destroyed.push_back(element); });
    pool.MaximumInactiveElements = 2;
    for (int i = 0; i < 4; ++i) pool.Get();
    // Elements 1 to 4 are in use here. Releasing 1 and 2 fills both idle places, the repeated 2
    // changes nothing, and 3 finds no place and is destroyed, so only 4 stays in use.
    for (const int element : {1, 2, 2, 3}) pool.Release(element);
    EXPECT_THAT(destroyed, ElementsAre(3));
    EXPECT_EQ(pool.Active(), 1u);

    pool.Clear();
    EXPECT_THAT(destroyed, ElementsAre(3, 1, 2));
    EXPECT_EQ(pool.Active(), 1u);
    // An element that was in use during the clearing can still come back and be handed out again.
    pool.Release(4);
    EXPECT_EQ(pool.Get(), 4);
}

TEST_F(ObjectPoolTest, AnElementDestroyedWhileIdleIsSkipped) {
    ComponentObjectPool<ComponentWatcher> pool;
    const auto first = pool.Get();
    const auto second = pool.Get();
    pool.Release(first);
    pool.Release(second);
    second->DestroyComponent();
    RunFrames();
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(pool.Count(), 1u);
}

TEST_F(ObjectPoolTest, CopiesOfATemplateGoUnderTheParentAndThroughTheCallbacks) {
    Types::Register<ComponentWatcher>();
    AddContent("Template Watched: {scale: 3, ComponentWatcher: {}}\nTemplate Bare: {}");
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetLocalScale(2.f);
    PrefabObjectPool<ComponentWatcher> pool(
        "Watched",
        {.parent = parent, .applyScale = true, .objectReturned = [](auto& it) { it.Object().SetActive(false); }});

    const auto element = pool.Get();
    // The template's own scale of 3 is multiplied by the parent's 2.
    EXPECT_EQ(element->Object().WorldScale(), Vec3(6.f));
    pool.Release(element);
    EXPECT_FALSE(element->Object().IsActive());
    pool.Clear();
    RunFrames();
    EXPECT_THAT(parent.Children(), IsEmpty());

    // Both mistakes are reported on construction, before an element is asked for.
    const PrefabObjectPool<> missing("Missing");
    const PrefabObjectPool<ComponentWatcher> bare("Bare");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The resource under Missing can't be found!"),
                                          HasSubstr("requires component of ComponentWatcher type")));
}

}  // namespace

}  // namespace Nembril
