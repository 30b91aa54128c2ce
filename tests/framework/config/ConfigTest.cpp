/*
 * A configuration tree is read into typed sections, which are then patched while in use.
 * `GetSection` turns the JSON under a type's key into an object and shares it between callers, and
 * `Update` applies a partial tree to those that are still held. The tests compare a section's JSON
 * before and after, and read the log for what was refused.
 */
#include "framework/config/Config.h"
#include "framework/config/ServicesFacadeConfigNode.h"
#include "framework/json/Json.h"
#include "tests/framework/Matchers.h"
#include "tests/support/EngineTest.h"

namespace Nembril {
namespace {

struct Offer {
    static void Describe(TypeBuilder<Offer>& type) { type.Field("price", &Offer::price).Field("name", &Offer::name); }
    // The default shows up in the tests wherever an offer is created without a price.
    int price = 1;
    std::string name;
};

struct ShopConfig : ConfigNode {
    static constexpr std::string_view ConfigKey = "shop";
    static void Describe(TypeBuilder<ShopConfig>& type) {
        type.Field("offers", &ShopConfig::offers)
            .Field("hours", &ShopConfig::hours)
            .Field("stock", &ShopConfig::stock)
            .Field("special", &ShopConfig::special);
    }
    std::string_view Key() const override { return ConfigKey; }

    std::vector<Offer> offers;
    std::array<int, 2> hours{9, 17};
    std::map<std::string, int> stock;
    std::shared_ptr<Offer> special;
};

struct ConfigTest : EngineTest {
    void Patch(std::string_view json) { config.Update(*Json::GetPropertyTreeFromJson(json)); }
    // Fields come out in the order in which `Describe` lists them, and the expected texts depend
    // on it.
    std::string ShopAsJson() {
        return JsonSerializer::Serialize(Value::Of(*config.GetSection<ShopConfig>()), "",
                                         {typeid(DontSerializeToConfig)});
    }

    // The "broken" section has a string where a list belongs, and "servicesFacade" uses former key
    // names.
    Config config{*Json::GetPropertyTreeFromJson(
        R"({"shop":{"offers":[{"price":5,"name":"tea"}],"stock":{"tea":2}},"broken":{"offers":"none"},
            "servicesFacade":{"modulesConfig":{"localeModuleType":"Old"}}})")};
};

TEST_F(ConfigTest, ASectionIsOneObjectForAsLongAsSomeoneHoldsIt) {
    auto shop = config.GetSection<ShopConfig>();
    // Changes only the shared object, not the tree behind it. Once the last holder lets go, the
    // next request reads the tree again and the offer is back.
    shop->offers.clear();
    EXPECT_EQ(config.GetSection<ShopConfig>(), shop);
    shop.reset();
    shop = config.GetSection<ShopConfig>();
    EXPECT_THAT(shop->offers, SizeIs(1));

    // The key is held as a `ShopConfig` at this point. Asking for another type still gives an
    // object, but logs an error.
    EXPECT_TRUE(config.GetDeserializedPropertyTree<Offer>("shop"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is incompatible with instance cache")));
}

TEST_F(ConfigTest, AMissingOrBrokenSectionGivesTheDefaults) {
    const auto missing = config.GetDeserializedPropertyTree<ShopConfig>("missing");
    // The defaults are shared like a real section, and the missing key is logged once for all
    // three requests.
    EXPECT_EQ(config.GetDeserializedPropertyTree<ShopConfig>("missing"), missing);
    EXPECT_FALSE(config.GetDeserializedPropertyTree<Offer>("missing"));
    EXPECT_THAT(log.Take(LogLevel::Info),
                ElementsAre("Could not find property tree data under missing. Defaulting values!"));

    EXPECT_EQ(config.GetDeserializedPropertyTree<ShopConfig>("broken")->hours[0], 9);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Error while deserializing config for key broken:\n")));
}

TEST_F(ConfigTest, FormerKeysAreStillRead) {
    // The JSON says `modulesConfig` and `localeModuleType`, and the value arrives in the present
    // fields.
    EXPECT_EQ(config.GetSection<ServicesFacadeConfigNode>()->servicesConfig.localizationServiceType, "Old");
}

TEST_F(ConfigTest, APatchChangesALiveSectionInPlaceAndTellsIt) {
    const auto shop = config.GetSection<ShopConfig>();
    int updates = 0;
    const auto listening = shop->UpdatedExternally.Subscribe([&] { ++updates; });

    // Lists and arrays are patched by index. Index 2 makes the list of one offer grow to three,
    // with a default offer filling the gap at 1, and "hours" changes only its second number. The
    // map takes a new value for "tea" but not the unknown key "new", and the empty pointer gets an
    // object.
    Patch(R"({"shop":{"offers":{"0":{"price":6},"2":{"name":"jam"}},"hours":{"1":20},"stock":{"tea":3,"new":1},
                      "special":{"name":"pie"}}})");
    EXPECT_EQ(ShopAsJson(), R"({"offers":[{"price":6,"name":"tea"},{"price":1,"name":""},{"price":1,"name":"jam"}],)"
                            R"("hours":[9,20],"stock":{"tea":3},"special":{"price":1,"name":"pie"}})");
    Patch(R"({"shop":{"special":null}})");
    EXPECT_FALSE(shop->special);
    // One notice for each patch, however many fields it changed.
    EXPECT_EQ(updates, 2);
}

TEST_F(ConfigTest, WhatAPatchCannotChangeStaysAsItWas) {
    const auto shop = config.GetSection<ShopConfig>();
    const std::string before = ShopAsJson();
    // Three errors come from this patch, in the order of its fields: the unknown name, three
    // numbers for an array of two, and the negative index.
    Patch(R"({"shop":{"colour":"red","hours":[1,2,3],"offers":{"-1":{}}}})");
    // Nothing changes here either, but no error is logged.
    Patch(R"({"shop":{"core_InstanceType":"Other","hours":[1]}})");
    Patch(R"({"shop":{"offers":{"65536":{}}}})");
    EXPECT_EQ(ShopAsJson(), before);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Could not find field `colour`"), StartsWith("Dynamic expansion"),
                                          HasSubstr("'-1' is not an index"), HasSubstr("'65536' is not an index")));
}

}  // namespace

}  // namespace Nembril
