/*
 * Applies JSON patches to a small booted configuration and checks the live property tree as well
 * as the patch and counter-patch files in dataFolder. Rebooting starts from the same packaged text
 * again, so a value that differs afterwards came from a saved patch. A permanent patch first
 * undoes the previous permanent one through its counter-patch, which makes each expectation depend
 * on the order of the ApplyPatch calls before it.
 */
#include "engine/core/Preferences.h"
#include "framework/config/ConfigTools.h"
#include "framework/json/Json.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/framework/Matchers.h"

namespace Nembril::ConfigTools {
namespace {

class ConfigToolsTest : public FrameworkTest {
protected:
    ConfigToolsTest() { Reboot(); }

    void Reboot() { BootWith(R"({"a":{"b":1,"sub":{"x":1}}})"); }
    static std::string Section() { return Json::GetJsonFromPropertyTree(*Core::Config()->GetPropertyTree("a")); }
    // A missing property reads as "absent", so comparisons fail with readable text instead of
    // dereferencing a null result.
    static std::string At(std::string_view path) {
        const auto property = Core::Config()->GetProperty(path);
        return property ? property->Value() : "absent";
    }
    std::filesystem::path Patch() const { return dataFolder.Path() / LastPatchFilename; }
    std::filesystem::path CounterPatch() const { return dataFolder.Path() / LastCounterPatchFilename; }

    void ExpectNoSavedPatch() const {
        EXPECT_EQ(At("a/b"), "1");
        EXPECT_FALSE(exists(Patch()) || exists(CounterPatch()));
        // The joined text is empty only if both preferences are.
        EXPECT_EQ(Preferences::GetString(LastPatchIdKey) + Preferences::GetString(PatchedConfigHashKey), "");
    }
};

TEST_F(ConfigToolsTest, APermanentPatchOutlastsARestartAndTheNextOneUndoesIt) {
    ApplyPatch(R"({"a":{"b":2}})", true);
    EXPECT_EQ(ReadFile(CounterPatch()), R"({"a":{"b":1}})");
    Reboot();
    EXPECT_EQ(At("a/b"), "2");

    ApplyPatch(R"({"a":{"c":3}})", true);
    // The counter-patch first takes b from 2 back to 1, then c is added. As c did not exist
    // before, its own counter-patch holds null.
    EXPECT_EQ(Section(), R"({"b":1,"c":3,"sub":{"x":1}})");
    EXPECT_EQ(ReadFile(CounterPatch()), R"({"a":{"c":null}})");

    // A patch that isn't permanent is gone after the reboot, while c from the last permanent one
    // stays.
    ApplyPatch(R"({"a":{"b":9}})", false);
    EXPECT_EQ(At("a/b"), "9");
    Reboot();
    EXPECT_EQ(Section(), R"({"b":1,"c":3,"sub":{"x":1}})");
}

TEST_F(ConfigToolsTest, SubtreesThatPatchesRemoveOrAddAreUndoneToo) {
    ApplyPatch(R"({"a":{"sub":null,"new":{"y":1}}})", true);
    ApplyPatch(R"({"a":{"new":{"y":2}}})", true);
    // Undoing the first patch brings back sub with x = 1 before y becomes 2, and the two values
    // joined give "12".
    EXPECT_EQ(At("a/sub/x") + At("a/new/y"), "12");
    // An empty patch still undoes the one before it; an undone addition remains as a key with a
    // null value.
    ApplyPatch("{}", true);
    EXPECT_EQ(Section(), R"({"b":1,"new":null,"sub":{"x":1}})");
}

TEST_F(ConfigToolsTest, APatchThatIsRepeatedInvalidOrCannotBeUndoneChangesNothing) {
    ApplyPatch(R"({"a":{"b":2}})", true);
    remove(CounterPatch());
    // Repeating the patch in force needs no counter-patch, so this call reports nothing; only the
    // two calls after it add an error each.
    ApplyPatch(R"({"a":{"b":2}})", true);
    ApplyPatch(R"({"a":{b:3}})", true);
    ApplyPatch(R"({"a":{"b":4}})", true);
    EXPECT_EQ(At("a/b"), "2");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Unable to apply patch. Invalid json format."),
                                          StartsWith("Can't load last patch's counter-patch.")));
}

TEST_F(ConfigToolsTest, APatchForAnotherBuildIsDropped) {
    ApplyPatch(R"({"a":{"b":2}})", true);
    Preferences::SetString(PatchedConfigHashKey, "an earlier build's");
    Reboot();
    ExpectNoSavedPatch();
}

TEST_F(ConfigToolsTest, ADamagedSavedPatchIsReportedOnceAndDropped) {
    ApplyPatch(R"({"a":{"b":2}})", true);
    ASSERT_FALSE(WriteFileAtomically(Patch(), R"({"a":{"b":2,###)"));
    Reboot();
    ExpectNoSavedPatch();
    EXPECT_THAT(TakeErrors(), ElementsAre("Corrupted config file. Check config.json."));
}

TEST_F(ConfigToolsTest, AFailedSaveStillAppliesThePatchAndCanStillBeUndone) {
    // A folder in the counter-patch's place makes its save fail.
    create_directory(CounterPatch());
    ApplyPatch(R"({"a":{"b":2}})", true);
    EXPECT_THAT(TakeErrors(), ElementsAre("Could not save patch on the disk because of I/O Exception"));
    EXPECT_EQ(At("a/b"), "2");
    EXPECT_FALSE(exists(Patch()));

    remove(CounterPatch());
    ApplyPatch(R"({"a":{"b":3}})", true);
    // The value is 1 and not 2: the unsaved patch was undone first, although its counter-patch
    // never reached the disk.
    EXPECT_EQ(ReadFile(CounterPatch()), R"({"a":{"b":1}})");
}

TEST_F(ConfigToolsTest, ASaveThatStopsHalfwayLeavesNoPatchInForceThatCannotBeUndone) {
    ApplyPatch(R"({"a":{"b":2}})", true);
    // A folder with this name blocks the saving of the patch file but leaves the counter-patch's
    // path free.
    const auto unwritable = dataFolder.Path() / (std::string(LastPatchFilename) + ".tmp");
    create_directory(unwritable);
    ApplyPatch(R"({"a":{"c":3}})", true);
    EXPECT_THAT(TakeErrors(), ElementsAre("Could not save patch on the disk because of I/O Exception"));

    Reboot();
    remove(unwritable);
    // With an empty patch only the undoing is left, so b = 1 shows that whatever the reboot put in
    // force could be reverted.
    ApplyPatch("{}", true);
    EXPECT_EQ(At("a/b"), "1");
}

TEST_F(ConfigToolsTest, TheProgramRunsOnWithoutAUsablePackagedConfiguration) {
    BootWith("{oops}");
    EXPECT_FALSE(Core::Config());
    EXPECT_THAT(TakeErrors(), Contains("Corrupted config file. Check config.json."));

    BootWith("");
    EXPECT_TRUE(Core::Config());
    EXPECT_THAT(TakeWarnings(), ElementsAre("Local config not found"));
}

}  // namespace

}  // namespace Nembril::ConfigTools
