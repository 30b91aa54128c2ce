#include "engine/routines/Task.h"
#include "framework/config/ConfigTools.h"
#include "framework/log/CallSiteCategories.h"
#include "framework/log/Log.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/framework/Matchers.h"

namespace Nembril {
namespace {

struct Rules : DefaultOutputConfig {
    explicit Rules(std::vector<CategoryConfig> rules) : rules(std::move(rules)) {}
    std::vector<CategoryConfig> Categories() const override { return rules; }
    bool DisableBuiltInOutput() const override { return true; }

    std::vector<CategoryConfig> rules;
};

namespace Shop {

template <class Coin>
struct Till {
    static void Open() { Log::Warning("open"); }
    static std::function<void(int)> Close(const std::vector<int>& = {}) {
        [] { Log::WarningFormat("close in a {0}", "lambda"); }();
        return {};
    }
    static Task<> Count() {
        Log::Warning("count");
        Log::WarningFormat({.priority = 5}, "urgent count");
        co_return;
    }
};

}  // namespace Shop

using LogTest = FrameworkTest;

TEST_F(LogTest, FormatsWriteValuesAsTheServiceLayerDoes) {
    Log::InfoFormat("{1} {0} {{}} {2} {3} '{4}' {0}", true, 1.5f, Severity::Info | Severity::Error, TypeOf<Logger>(),
                    std::optional<int>());
    EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre("1.5 True {} Info, Error Nembril.Logger '' True"));
    EXPECT_THROW(Log::InfoFormat("{1}", 0), fmt::format_error);
}

TEST_F(LogTest, TheDeepestRuleForTheCallerDecidesAlsoInLambdasAndCoroutines) {
    Log::AddConfig(std::make_shared<Rules>(std::vector<CategoryConfig>{{"Nembril.Shop", Severity::Error},
                                                                       {"Nembril.Shop.Till.Close", Severity::All},
                                                                       {"Nembril.Shop.Till.Op", Severity::All},
                                                                       {"Nembril.Shop.Till.Count", Severity::All, 5}}));
    const auto work = [] {
        Shop::Till<int>::Open();
        Shop::Till<int>::Close();
        Shop::Till<int>::Count();
    };
    work();
    EXPECT_THAT(TakeWarnings(), SizeIs(4)) << "Without categories no rule applies";
    Log::SetAutogenerateCategories(true);
    work();
    EXPECT_THAT(TakeWarnings(), ElementsAre("close in a lambda", "urgent count"));
}

TEST_F(LogTest, CategoriesComeFromAnyKindOfSignature) {
    const std::pair<const char*, const char*> cases[] = {
        {"A::B::B(int)", "A.B.B"},
        {"const std::map<int, char *> &A::B<T>::Get() const [T = int]", "A.B.Get"},
        {"virtual bool A::B::operator<(const B &)", "A.B.operator"},
        {"(anonymous namespace)::Result A::(anonymous namespace)::C::Run()", "A.C.Run"},
        {"void Loose::Method()", "Loose"},
    };
    for (const auto& [signature, text] : cases) EXPECT_EQ(CallSiteCategories(signature).Text(), text);
}

TEST_F(LogTest, AConfigurationReplacesTheBuiltInOutputUntilItIsRemoved) {
    const auto rules = std::make_shared<Rules>(
        std::vector<CategoryConfig>{{"Nembril", Severity::Warning}, {"Nembril", Severity::All}});
    Log::SetAutogenerateCategories(true);
    Log::AddConfig(rules);
    Log::AddConfig(rules);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("contains duplicate categories:\nNembril\nFirst found"),
                                            "You are trying to load already loaded config."));
    EXPECT_FALSE(Log::CanDisplayLog(Severity::Info));
    Log::Info([]() -> std::string { throw std::logic_error("A blocked message must not be built"); });

    Log::RemoveConfig(*rules);
    Log::Info("back");
    EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre("back"));
    EXPECT_TRUE(Log::CanDisplayLog(Severity::Error));
    EXPECT_FALSE(Log::CanDisplayLog(Severity::None)) << "The built-in output takes no message without a severity";
}

TEST_F(LogTest, APatchOfTheLoggerSectionAppliesToTheNextMessage) {
    BootWith("{\"logger\": {}}");
    Log::Info("dropped in a release build");
    Shop::Till<int>::Open();
    EXPECT_THAT(log.Take(LogLevel::Info), IsEmpty());
    EXPECT_THAT(TakeWarnings(), ElementsAre("open"));

    ConfigTools::ApplyPatch(R"({"logger": {"releaseBuildFilterSettings": {"autogenerateCategories": true},
                                           "customCategories": [{"category": "Nembril.Shop", "logTypeFilter": 4}]}})",
                            false);
    Shop::Till<int>::Open();
    Log::Warning("elsewhere");
    EXPECT_THAT(TakeWarnings(), ElementsAre("elsewhere"));
}

TEST_F(LogTest, WorkersLoseNoLineWhileOutputsComeAndGo) {
    constexpr int lines = 2000;
    std::atomic<bool> done = false;
    const std::jthread worker([&] {
        for (int i = 0; i < lines; ++i) Log::InfoFormat("line {0}", i);
        done = true;
    });
    const auto rules = std::make_shared<Rules>(std::vector<CategoryConfig>{{"Other", Severity::None}});
    Log::SetAutogenerateCategories(true);
    while (!done) {
        Log::AddConfig(rules);
        Log::RemoveConfig(*rules);
    }
    EXPECT_THAT(log.Take(LogLevel::Info), SizeIs(lines));
}

}  // namespace

}  // namespace Nembril
