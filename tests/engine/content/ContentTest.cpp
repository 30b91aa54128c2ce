/*
 * Loads YAML content into described C++ types and checks the fields, references, bindings, nested
 * templates and error messages that come out. The small types at the top cover an enum, a
 * polymorphic value, an asset and a component, and their Describe functions tie the names used in
 * YAML to members. AddDoors supplies a sound set of content to the first three tests; the last one
 * instead feeds in one faulty text at a time and expects a single complaint about each.
 */
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

enum class Wood { Oak, Pine };

void Describe(TypeBuilder<Wood>& type) {
    type.Enumerator("Oak", Wood::Oak).Enumerator("Pine", Wood::Pine);
}

// Abstract to the loader, so content has to name a derived type, as Rustic does with type:
// Padlock. The virtual destructor also makes the dynamic_cast in the first test possible.
struct Lock {
    static void Describe(TypeBuilder<Lock>& type) { type.Abstract().Field("strength", &Lock::strength); }
    virtual ~Lock() = default;
    int strength = 0;
};

struct Padlock : Lock {
    static void Describe(TypeBuilder<Padlock>& type) { type.Base<Lock>().Field("code", &Padlock::code); }
    std::string code;
};

struct Style : DataAsset {
    static void Describe(TypeBuilder<Style>& type) {
        type.Field("wood", &Style::wood)
            .Field("paint", &Style::paint)
            .Field("prices", &Style::prices)
            .Field("lock", &Style::lock)
            .Field("next", &Style::next)
            .Method("SetWood", &Style::SetWood);
    }
    void SetWood(Wood value) { wood = value; }

    Wood wood = Wood::Oak;
    std::optional<Color> paint;
    // The narrow value type matters: a price of 256 must be refused rather than wrap round to 0.
    std::map<Wood, std::uint8_t> prices;
    std::shared_ptr<Lock> lock;
    Ref<Style> next;
};

struct Door : Component {
    static void Describe(TypeBuilder<Door>& type) {
        type.Field("width", &Door::width)
            .Field("style", &Door::style)
            .Field("hinge", &Door::hinge)
            .Field("planks", &Door::planks)
            .Field("twin", &Door::twin)
            .Field("spare", &Door::spare)
            .Field("onOpen", &Door::onOpen)
            .Method("Widen", &Door::Widen)
            .Check([](const Door& door) { return door.width > 0; }, "too narrow");
    }
    void Widen(float by) { width += by; }
    // Records whether references into the new copy were already resolved when the component was
    // created; a check made after Instantiate could not tell.
    void OnCreate() override { hingeWasSetAtCreation = static_cast<bool>(hinge); }

    float width = 1;
    Ref<Style> style;
    Ref<SceneObject> hinge;
    std::vector<Ref<SceneObject>> planks;
    Ref<Door> twin;
    Template<Door> spare;
    Binding onOpen;
    bool hingeWasSetAtCreation = false;
};

class ContentTest : public EngineTest {
protected:
    // Types stay registered across the Restart calls in the faults test, which does not register
    // them again.
    ContentTest() { Types::Register<Padlock, Style, Door>(); }

    static void AddDoors() {
        // With planks at 2, the width is 2 * 0.5 = 1 and the nested repeat makes 2 * 2 = 4 planks.
        // Right passes 3 instead and gets a width of 1.5 and 6 planks. Rustic names itself as
        // next, so loading has to cope with a cycle.
        AddContent(R"yaml(
            Style Rustic:
              wood: Pine
              paint: "#ff000080"
              prices: {Oak: 3, Pine: 2}
              lock: {type: Padlock, strength: 4, code: "007"}
              next: Rustic
            Template Door:
              params: {planks: 2}
              Door:
                width: =$planks * 0.5
                style: Rustic
                hinge: Hinge
                planks: Planks/*
                onOpen: [.Widen(1), Hinge.SetActive(false), "@Rustic.SetWood(Oak)"]
              children:
                Frame: {children: {Hinge: {position: [1, 0, 0]}}}
                Planks: {children: {Plank: {repeat: [{count: $planks, step: [1, 0, 0]}, {count: 2, step: [0, 1, 0]}]}}}
            Template Gate:
              children:
                Left: {template: Door, Door: {twin: Right}}
                Right:
                  template: Door
                  with: {planks: 3}
                  children: {Frame/Hinge: {position: [5, 0, 0]}})yaml");
    }
};

TEST_F(ContentTest, AnAssetIsLoadedOnceWithEveryKindOfField) {
    AddDoors();
    const Style& style = Content::Load<Style>("Rustic");
    EXPECT_EQ(style.wood, Wood::Pine);
    // The last two hex digits are alpha: 0x80 is 128 of 255.
    EXPECT_EQ(style.paint, (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(style.prices.at(Wood::Oak), 3);
    EXPECT_EQ(style.lock->strength, 4);
    EXPECT_EQ(dynamic_cast<Padlock&>(*style.lock).code, "007");
    EXPECT_EQ(style.next.Get(), &style);
    EXPECT_EQ(Template<Door>("Door").Prototype().style.Get(), &style);
    EXPECT_EQ(Template<>("Door").FindPrototype<Door>(), &Template<Door>("Door").Prototype());
    // Gate has doors only in its children, and the search does not go down to them.
    EXPECT_EQ(Template<>("Gate").FindPrototype<Door>(), nullptr);
}

TEST_F(ContentTest, ReferencesAndBindingsPointIntoTheNewCopy) {
    AddDoors();
    const Template<Door> prefab("Door");
    const Door& first = prefab.Instantiate();
    const Door& second = prefab.Instantiate({10, 0, 0});
    EXPECT_TRUE(second.hingeWasSetAtCreation);
    // The copy stands at x 10 and its hinge 1 further, so the reference leads to the second copy's
    // hinge, not to the first's or the template's.
    EXPECT_EQ(second.hinge->Position(), Vec3(11, 0, 0));

    // Runs three calls: one on the door itself, one on an object in the same copy and one on a
    // shared asset.
    second.onOpen.Invoke();
    EXPECT_EQ(second.width, 2);
    EXPECT_FALSE(second.hinge->IsActive());
    EXPECT_EQ(first.width, 1);
    EXPECT_TRUE(first.hinge->IsActive());
    // The first copy sees this change because both doors refer to the one loaded Rustic.
    EXPECT_EQ(first.style->wood, Wood::Oak);
}

TEST_F(ContentTest, NestedTemplatesTakeParametersAndDeepOverrides) {
    AddDoors();
    const Door& left = Template<>("Gate").Instantiate().Children().front()->Get<Door>();
    const Door& right = *left.twin;
    EXPECT_EQ(left.planks.size(), 4);
    EXPECT_EQ(left.hinge->Position().x, 1);
    EXPECT_EQ(right.width, 1.5f);
    EXPECT_EQ(right.hinge->Position().x, 5);
    ASSERT_EQ(right.planks.size(), 6);
    // The inner repeat counts along x first: index 4 is 1 * 3 + 1, the second plank of the second
    // row.
    EXPECT_EQ(right.planks[4]->Position(), Vec3(1, 1, 0));
}

TEST_F(ContentTest, EachFaultIsOneErrorWithFileAndLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Template A:\n  tag: a: b", "illegal map value"},
        {"Template A:\n  Dor: {}", "unknown component type 'Dor'"},
        {"Template A:\n  postion: 1", "an object has no 'postion'"},
        {"Template A:\n  Door: {wdth: 1}", "Door has no field 'wdth'"},
        {"Template A:\n  Door: {width: wide}", "width: expected a number, not 'wide'"},
        {"Template A:\n  Door: {width: 1, width: 2}", "'width' is written twice"},
        {"Template A:\n  Door: {width: 0}", "Door: too narrow"},
        {"Template A:\n  Door: {width: $w}", "unknown parameter 'w'"},
        {"Template A:\n  Door: {hinge: Gone}", "there is no object 'Gone'"},
        {"Template A:\n  Door: {hinge: B}\n  children: {B: {repeat: {count: 2}}}",
         "more than one object near here is called 'B'"},
        {"Template A:\n  Door: {twin: B}\n  children: {B: }", "'B' has no Door"},
        {"Template A:\n  Door: {style: Gone}\nTemplate B: {template: A}", "unknown Style 'Gone'"},
        {"Template A:\n  Door: {spare: B}\nTemplate B:", "template 'B' has no Door"},
        {"Template A:\n  Door: {onOpen: .Slam}", "there is no '.Slam' to call"},
        {"Template A:\n  template: A", "template 'A' is made from itself"},
        {"Template A:\n  children: {B: {template: C, children: {D/E: {tag: x}}}}\nTemplate C:",
         "there is no 'D' to override"},
        {"Template A: {Door: {spare: B}}\nTemplate B: {abstract: true, Door: {width: 0}}", "template 'B' is abstract"},
        {"Style A:\n  wood: Ash", "'Ash' is not a Wood"},
        {"Style A:\n  prices: {Oak: 256}", "256 is out of range"},
        {"Style A:\n  lock: {type: Door}", "'Door' is not a kind of Lock"},
        {"# Styles\nStile A:", "unknown asset type 'Stile'"},
    };
    for (const auto& [text, complaint] : cases) {
        // Starts with empty content, so the names A and B can be used again and no earlier fault
        // is counted.
        Restart();
        AddContent(text);
        // A fault that the other thread meets first must not get lost.
        Content::ParseDuring([] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
        EXPECT_THAT(Content::CheckAll(), ElementsAre(fmt::format("test.yaml:2: {}", complaint))) << text;
    }
    // A name written twice is refused when the text is added, unlike the faults above, which wait
    // for CheckAll.
    EXPECT_THROW(AddContent("Style B:\nStyle B:"), ContentError);
}

}  // namespace
}  // namespace Engine
