/*
 * Checks how types are found from written names, including names they no longer carry, and how the
 * types that inherit from a given one are listed. The fixture registers the types that the names
 * refer to, because lookups are answered with the TypeInfo of registered types. Former names come
 * from two places, attributes in a type's description and calls to AddFormerTypeName, and a name
 * claimed twice is refused in both cases.
 */
#include "framework/log/config/LoggerConfiguratorService.h"
#include "framework/reflection/FormerlyKnownAsAttribute.h"
#include "framework/reflection/ReflectionUtility.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/framework/Matchers.h"

namespace Nembril::ReflectionUtility {
namespace {

/// Two types that claim one former name, each with one more of its own.
struct Claimant {
    static void Describe(TypeBuilder<Claimant>& type) {
        type.Name("Claimant")
            .Attribute(FormerlyKnownAsAttribute{"Old.Claimant"})
            .Attribute(FormerlyKnownAsAttribute{"Old.Shared"});
    }
};
struct Rival {
    static void Describe(TypeBuilder<Rival>& type) {
        type.Name("Rival")
            .Attribute(FormerlyKnownAsAttribute{"Old.Shared"})
            .Attribute(FormerlyKnownAsAttribute{"Old.Rival"});
    }
};

struct ReflectionUtilityTest : EngineTest {
    ReflectionUtilityTest() {
        RegisterFrameworkTypes();
        // Arrays and closed generics are types of their own here, so each one that a test expects
        // to find is registered by itself.
        Types::Register<std::array<int, 2>, std::array<int, 3>, std::vector<int>, std::vector<PropertyTree>,
                        SmartProperty<Severity>, Severity>();
        AddFormerTypeName(TypeOf<Severity>(), "Old.Severity, Legacy");
    }
};

TEST_F(ReflectionUtilityTest, TypesAreFoundByEveryFormOfTheirNames) {
    // An assembly in the name has to fit: PropertyTree is found in Core but not in Other. The
    // former name Nembril.Data.Container was given without an assembly and no longer matches once
    // one is added, though it still works as the element of an array. Arguments of a generic are
    // resolved through former names too, which turns Old.Severity into Severity.
    const std::pair<const char*, const TypeInfo*> cases[] = {
        {"Nembril.PropertyTree, Core, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", &TypeOf<PropertyTree>()},
        {"Nembril.PropertyTree, Other", nullptr},
        {"Nembril.Data.Container", &TypeOf<PropertyTree>()},
        {"Nembril.Data.Container, Core", nullptr},
        {"Nembril.Data.Container[]", &TypeOf<std::vector<PropertyTree>>()},
        {"int[]", &TypeOf<std::vector<int>>()},
        {"int[3], System", &TypeOf<std::array<int, 3>>()},
        {"Nembril.SmartProperty, Core", &TypeOf<SmartPropertyDefinition>()},
        {"Nembril.SmartProperty`1[[bool, System]], GameScripts", &TypeOf<SmartProperty<bool>>()},
        {"Nembril.SmartProperty`1[[Old.Severity, Legacy]], Core", &TypeOf<SmartProperty<Severity>>()},
        {"Unknown`1[[int]], Core", nullptr},
        {"", nullptr},
    };
    for (const auto& [name, type] : cases) EXPECT_EQ(GetTypeIncludingFormerNames(name), type) << name;
}

TEST_F(ReflectionUtilityTest, BrokenNamesAreReported) {
    // Each name breaks in a different place: the first has no assembly after its arguments, the
    // second has an argument that no type answers to, and the third has no arguments at all.
    for (const char* name : {"List`1[[int, System]]", "List`1[[Nothing]], Core", "List`1, Core"}) {
        EXPECT_FALSE(GetTypeIncludingFormerNames(name));
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Generic types names are required to have assembly name"),
                                          "Unknown type 'Nothing' while resolving generic type.",
                                          StartsWith("Invalid generic arguments format for type 'List'")));

    // PropertyTree already answers to this former name, so giving it to a second type throws.
    EXPECT_THROW(AddFormerTypeName(TypeOf<int>(), "Nembril.Data.Container"), std::invalid_argument);
    // The overload that takes text accepts a type that does not exist. The failure comes only when
    // the former name is looked up, and then as an exception, not as a null.
    AddFormerTypeName("Removed, Core", "Older");
    EXPECT_THROW(GetTypeIncludingFormerNames("Older"), TypeLoadError);
}

TEST_F(ReflectionUtilityTest, ANameLongerThanAnyTypesIsRefusedUnread) {
    // The repeated suffix takes an otherwise well-formed name past 1024 characters, so its length
    // alone is the reason for refusing it.
    std::string name = "Nembril.PropertyTree, Core";
    while (name.size() <= 1024) name += ", Culture=neutral";
    EXPECT_FALSE(GetType(name) || GetTypeIncludingFormerNames(name));
}

TEST_F(ReflectionUtilityTest, AFormerNameThatTwoTypesClaimIsReportedOnceAndTheNamesBeforeItStay) {
    Types::Register<Claimant, Rival>();
    // The clash over Old.Shared surfaces at the first lookup, whatever name is asked for. The
    // second lookup returns null for the same unknown name, and Claimant, registered first, keeps
    // the shared name.
    EXPECT_THROW(GetTypeIncludingFormerNames("Unknown"), std::invalid_argument);
    EXPECT_FALSE(GetTypeIncludingFormerNames("Unknown"));
    EXPECT_EQ(GetTypeIncludingFormerNames("Old.Claimant"), &TypeOf<Claimant>());
    EXPECT_EQ(GetTypeIncludingFormerNames("Old.Shared"), &TypeOf<Claimant>());
}

TEST_F(ReflectionUtilityTest, InheritingTypesAreConcreteUnlessOthersAreAskedFor) {
    const TypeInfo* service = &TypeOf<LoggerConfiguratorService>();
    const TypeInfo* interface = &TypeOf<ILoggerConfiguratorService>();
    // The base type is itself an interface, so includeBaseType does not bring it in without
    // includeInterfaces. The second query sets both and gets it.
    EXPECT_THAT(GetInheritingTypes(*interface, {.includeAbstract = true, .includeBaseType = true}),
                ElementsAre(service));
    EXPECT_THAT(
        GetInheritingTypes(*interface, {.includeAbstract = true, .includeInterfaces = true, .includeBaseType = true}),
        ElementsAre(interface, service));
    EXPECT_THAT(GetInheritingTypes<ICoreService>({.excludingDerivingFrom = {interface}}),
                AllOf(Not(IsEmpty()), Not(Contains(service))));
    EXPECT_THAT(GetInheritingTypes<SmartPropertyDefinition>(), Contains(&TypeOf<SmartProperty<bool>>()));

    // Ignoring an assembly hides its types from listings and from names without an assembly. A
    // name that spells out Core still reaches them.
    IgnoredAssemblies() = {"Core"};
    EXPECT_THAT(GetInheritingTypes<ICoreService>(), IsEmpty());
    EXPECT_FALSE(GetType("Nembril.PropertyTree"));
    EXPECT_TRUE(GetType("Nembril.PropertyTree, Core"));
}

}  // namespace

}  // namespace Nembril::ReflectionUtility
