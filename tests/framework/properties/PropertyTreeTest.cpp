/*
 * Checks how a property tree resolves paths split by slashes, keeps leaves and subtrees apart,
 * merges a patch and announces its changes. Trees are parsed from JSON text, apart from the large
 * one that is filled in a loop. Messages that the tree logs are taken from the log and matched as
 * a whole list, so an unexpected extra one fails the test as well.
 */
#include "framework/json/Json.h"
#include "tests/framework/Matchers.h"
#include "tests/support/EngineTest.h"

namespace Nembril {
namespace {

using PropertyTreeTest = EngineTest;
constexpr auto Tree = Json::GetPropertyTreeFromJson;

TEST_F(PropertyTreeTest, PathsLeadThroughNodesWithoutLeavesOfTheirOwn) {
    const auto tree = Tree(R"({"a":{"b":{"c":1}},"x/y":{}})");
    EXPECT_TRUE(tree->ContainsPropertyKey("a/b/c") && tree->ContainsPropertyTreeKey("a/b"));
    EXPECT_FALSE(tree->ContainsKey("a/c") || tree->ContainsKey("x/y"));
    EXPECT_TRUE(tree->GetPropertyTree("x/y"));

    // All three lookups come back empty, yet they leave a single warning. It names z/c, the part
    // of the path that is still unresolved after a.
    EXPECT_FALSE(tree->GetPropertyTree("missing") || tree->GetProperty("a/z/c") || tree->GetPropertyTree("a/z/c"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("Requested path z/c cannot be resolved in property tree "));

    // Asking with a default creates the leaf and also the node s above it. The second call finds
    // that same leaf, so its own default is not used.
    const auto made = tree->GetProperty("s/t", "default");
    EXPECT_EQ(tree->GetProperty("s/t", "other"), made);
    EXPECT_EQ(tree->GetPropertyTree("s")->GetProperty("t")->Value(), "default");
}

TEST_F(PropertyTreeTest, AKeyIsNeverBothALeafAndASubtree) {
    const auto tree = Tree(R"({"leaf":1,"tree":{}})");
    EXPECT_FALSE(tree->AddProperty("tree", "1") || tree->AddPropertyTree("leaf"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A property with the same key 'tree'"),
                                          HasSubstr("A property tree with the same key 'leaf'")));
    // Repeating the key of a leaf throws, whereas the clashes between leaf and subtree above are
    // logged and return nothing.
    EXPECT_THROW(tree->AddProperty("leaf", "2"), std::invalid_argument);
}

TEST_F(PropertyTreeTest, ALargeNodeStillFindsItsKeysAfterRemovals) {
    PropertyTree tree;
    for (int i = 0; i < 100; ++i) tree.AddProperty(std::to_string(i), std::to_string(i * i));
    for (int removed = 0; removed < 100; ++removed) {
        ASSERT_TRUE(tree.RemoveProperty(std::to_string(removed)));
        ASSERT_FALSE(tree.GetProperty(std::to_string(removed)));
        // Each key that remains is looked up after each removal, so an entry lost or mixed up by a
        // single removal shows at once. After 9 is removed, for instance, 10 must still give 100.
        for (int i = removed + 1; i < 100; ++i)
            ASSERT_EQ(tree.GetProperty(std::to_string(i))->Value(), std::to_string(i * i));
    }
}

TEST_F(PropertyTreeTest, APatchAddsAndReplacesButDeletesOnlyWithNull) {
    const auto tree = Tree(R"({"leaf":1,"gone":{"x":1},"kept":{"x":1},"deep":{"x":1,"y":2}})");
    // The leaf becomes a subtree and moves to the end, gone loses its contents but stays as a
    // null, and kept refuses the 5 with a warning. In deep the keys are merged one by one: x
    // stays, y is replaced and z is added.
    tree->Update(*Tree(R"({"leaf":{"x":2},"gone":null,"kept":5,"deep":{"y":3,"z":4}})"));
    EXPECT_EQ(Json::GetJsonFromPropertyTree(*tree),
              R"({"gone":null,"kept":{"x":1},"deep":{"x":1,"y":3,"z":4},"leaf":{"x":2}})");
    EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("The change from PropertyTree to Property is not supported")));
}

TEST_F(PropertyTreeTest, ChangesAreAnnouncedOnceAfterTheWholeMerge) {
    const auto tree = Tree(R"({"a":1,"b":1})");
    const auto a = tree->GetProperty("a");
    Trackable listener;
    std::vector<std::string> heard;
    a->SmartPropertyValueChanged.Subscribe(listener,
                                           [&](ISmartProperty& changed) { heard.push_back(changed.ToString()); });
    a->ValueChangedFrom.Subscribe(listener, [&](auto now, auto before) { heard.push_back(before + " to " + now); });
    a->ValueChanged.Subscribe(listener, [&](auto) { heard.push_back("b is " + tree->GetProperty("b")->Value()); });
    tree->ObjectChanged.Subscribe(listener, [&] { heard.emplace_back("tree"); });

    // When a reports its change, b already holds 3, so the events wait for the whole merge. They
    // are heard in the reverse of the order in which they were subscribed above, so that order
    // isn't set by subscription. The later update and SetValue both leave a at 2 and raise none of
    // its value events.
    tree->Update(*Tree(R"({"a":2,"b":3,"c":4})"));
    tree->Update(*Tree(R"({"a":2})"));
    a->SetValue("2");
    EXPECT_THAT(heard, ElementsAre("b is 3", "1 to 2", "2", "tree", "tree"));
}

}  // namespace

}  // namespace Nembril
