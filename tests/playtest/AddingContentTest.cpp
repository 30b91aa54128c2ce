#include <map>
#include <regex>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/runtime/AppInfo.h"
#include "game/enemies/EnemyBehaviour.h"
#include "game/enemies/ZombieBehavior.h"
#include "game/shop/ItemShopData.h"
#include "tests/playtest/ContentCopy.h"
#include "tests/playtest/LevelsTest.h"

namespace Tarnwick::Playtest {
namespace {

/// docs/adding-content.md, read as the recipe that it is: its YAML goes where the text before it says, and its
/// sentences that add a name to a list or copy a definition are carried out on a copy of the content.
class AddingContentTest : public LevelsTest {
protected:
    /// Beside the content that the build links to.
    static std::string Document() {
        const auto file =
            std::filesystem::canonical(AppInfo::ShippedContentFolder()).parent_path() / "docs/adding-content.md";
        auto text = ReadFile(file);
        if (!text) throw std::runtime_error("There is no " + file.string());
        return *std::move(text);
    }

    /// Without the indentation that a block takes from the list item that holds it.
    static std::string Unindented(std::string_view block) {
        const std::size_t indent = block.find_first_not_of(' ');
        std::string text;
        for (const std::string_view line : Split(block, '\n')) {
            text += line.substr(std::min({indent, line.find_first_not_of(' '), line.size()}));
            text += '\n';
        }
        return text;
    }

    /// Follows the document: its YAML blocks, its copies of a definition and the names it adds to lists, counted.
    static std::array<int, 3> FollowDocument(const ContentCopy& content) {
        const std::string document = Document();
        std::array<int, 3> steps{};
        // An author may have used the document's file names for his own content: its blocks then go to files of its
        // own, and so do the names it adds to their lists.
        std::map<std::string, std::string> ownFiles;
        std::set<std::string> written;
        const auto fileFor = [&](const std::string& file) {
            return ownFiles.contains(file) ? ownFiles.at(file) : file;
        };
        std::string::size_type read = 0;
        for (const std::smatch& block : Matches(document, std::regex("```yaml\n([^`]*?)[ ]*```"))) {
            // It goes to the last file that the text before it names.
            const std::string before = document.substr(read, block.position() - read);
            read = block.position() + block.length();
            const auto files = Matches(before, std::regex("`content/([^`]+\\.yaml)`"));
            if (files.empty()) throw std::runtime_error("a YAML block follows no file name: " + block[1].str());
            const std::string file = files.back()[1];
            if (written.contains(fileFor(file))) {
                content.Append(fileFor(file), Unindented(block[1].str()));
            } else {
                if (std::filesystem::exists(content.Path() / file)) {
                    ownFiles[file] = std::filesystem::path(file).replace_extension().string() + "_document.yaml";
                }
                content.Write(fileFor(file), Unindented(block[1].str()));
                written.insert(fileFor(file));
            }
            ++steps[0];
        }
        for (const std::smatch& copy :
             Matches(document, std::regex("In `content/([^`]+)`, copy `(\\w+)` under a new name, say `(\\w+)`"))) {
            std::smatch definition;
            const std::string text = content.Read(copy[1].str());
            if (!std::regex_search(text, definition, std::regex("\\w+ " + copy[2].str() + ":\n(  [^\n]*\n)*")))
                throw std::runtime_error("there is no " + copy[2].str() + " to copy");
            content.Append(copy[1].str(), std::regex_replace(definition.str(), std::regex(" " + copy[2].str() + ":"),
                                                             " " + copy[3].str() + ":"));
            ++steps[1];
        }
        for (const std::smatch& add :
             Matches(document, std::regex("Add `(\\w+)` to the end of `(\\w+)` in `content/([^`]+)`"))) {
            content.AddToList(fileFor(add[3].str()), add[2].str(), std::array{add[1].str()});
            ++steps[2];
        }
        return steps;
    }

    static std::vector<std::smatch> Matches(const std::string& text, const std::regex& pattern) {
        return {std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()};
    }

    /// Follows the document on that content, and checks what it says of the level, the enemy and the shop item.
    void FollowAndCheck(const ContentCopy& content);

    template <class T, class Field = float>
    static Field FieldOf(T& component, std::string_view field) {
        return *TypeOf<T>().FindField(field)->Of(Value::Of(component)).template As<Field>();
    }
};

void AddingContentTest::FollowAndCheck(const ContentCopy& content) {
    // Its YAML blocks, the copy of an enemy's data, and the names added to the level, enemy, weapon and skin lists.
    EXPECT_EQ(FollowDocument(content), (std::array{4, 1, 4}));
    contentFolder = content.Path();
    // Its number is its place in the list, wherever the author's list has put it.
    const std::vector<std::string> levels = content.List("levels/campaign.yaml", "allLevels");
    const auto place = std::ranges::find(levels, "DuckPond") - levels.begin();
    ASSERT_LT(place, std::ssize(levels));
    Boot(int(place) + 1);
    EXPECT_THAT(Content::CheckAll(), testing::IsEmpty());
    // A retry takes the listed level, even at a place that draws a stand-in.
    Levels().ReloadLevel();
    RunUntil([] { return !Levels().IsLoading(); });
    session->RunFrame();
    ASSERT_EQ(Level().Data().Name(), "DuckPond");
    EXPECT_GE(Level().ItemPositions().size(), 12u) << "places for bricks and power-ups";
    BuildBridges();
    ExpectEverythingWithinReach();
    ExpectNoWayOutAndNoShutIn();
    ExpectBuildZonesApart();

    // The enemy that is based on the runner keeps the runner's size, pace and manner.
    std::map<std::string, SceneObject*> enemies;
    for (const Template<EnemyBehaviour>& kind : Level().Data().SpawnableEnemies()) {
        enemies[kind.Name()] = &kind.Instantiate(Level().EnemySpawnPoints().front()->Position()).Object();
    }
    ASSERT_TRUE(enemies.contains("Ghoul"));
    SceneObject& ghoul = *enemies.at("Ghoul");
    SceneObject& runner = *enemies.at("RunnerZombie");
    EXPECT_EQ(ghoul.Get<EnemyBehaviour>().Data().Name(), "GhoulData");
    EXPECT_EQ(ghoul.FindDescendant("Model")->Get<MeshRenderer>().GetModel()->Name(), "Ghoul");
    EXPECT_EQ(ghoul.FindDescendant("Model")->LocalScale(), runner.FindDescendant("Model")->LocalScale());
    EXPECT_EQ(FieldOf(ghoul.FindDescendant("Model")->Get<Animator>(), "speed"),
              FieldOf(runner.FindDescendant("Model")->Get<Animator>(), "speed"));
    EXPECT_EQ(FieldOf(ghoul.Get<ZombieBehavior>(), "slowSpeedOnAttack"),
              FieldOf(runner.Get<ZombieBehavior>(), "slowSpeedOnAttack"));

    const auto isNamed = [](std::string_view name) {
        return [name](const auto& item) { return item->Name() == name; };
    };
    EXPECT_TRUE(std::ranges::any_of(GameManager::Instance()->WeaponsList(), isNamed("WeaponBroom")));
    EXPECT_TRUE(std::ranges::any_of(GameManager::Instance()->SkinsList(), isNamed("SkinBaker")));

    // A saved game past the end of the list stands at the place of the round that its number and the list's length
    // give, which the new level has moved.
    const int cycled = FieldOf<LevelManager, int>(Levels(), "firstLevelIndexCycled");
    const int pastTheEnd = int(levels.size()) + 5;
    Boot(pastTheEnd);
    Levels().ReloadLevel();
    RunUntil([] { return !Levels().IsLoading(); });
    EXPECT_EQ(Level().Data().Name(), levels[cycled + (pastTheEnd - 1 - cycled) % (levels.size() - cycled)]);
}

TEST_F(AddingContentTest, TheDocumentsLevelEnemyAndShopItemLoadAndPassTheLevelChecks) {
    FollowAndCheck(ContentCopy());
}

TEST_F(AddingContentTest, TheDocumentHoldsForAnAuthorWhoHasAlreadyAddedALevelAnEnemyAndShopItems) {
    const ContentCopy content;
    // In the file that the document names for its own level, unless the author's content has one there already.
    const bool taken = std::filesystem::exists(content.Path() / "levels/21_duck_pond.yaml");
    content.Write(taken ? "levels/own_yard.yaml" : "levels/21_duck_pond.yaml", R"(LevelData OwnYard:
  time: 45
  levelPrefab: Watchpost
  brickPrefab: Brick
  powerupsPrefabs: [HealPowerup]
  spawnableEnemiesPrefabs: [Zombie, OwnBrute]

Template OwnBrute: {template: BruteZombie}
)");
    content.Write("shop/own.yaml",
                  R"(ItemShopData WeaponOwnSword: {icon: SwordPortrait, modelPrefab: SwordWeapon, coinCost: 70}
ItemShopData SkinOwnKnight: {icon: KnightPortrait, modelPrefab: KnightSkin, coinCost: 80}
)");
    content.AddToList("levels/campaign.yaml", "allLevels", std::array{std::string("OwnYard")});
    content.AddToList("scenes/game.yaml", "allWeaponsList", std::array{std::string("WeaponOwnSword")});
    content.AddToList("scenes/game.yaml", "allSkinsList", std::array{std::string("SkinOwnKnight")});
    FollowAndCheck(content);
}

}  // namespace
}  // namespace Tarnwick::Playtest
