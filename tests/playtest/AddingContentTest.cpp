#include <regex>

#include "engine/animation/Animator.h"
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
    static std::string Document() {
        const auto file =
            std::filesystem::canonical(AppInfo::ShippedContentFolder()).parent_path() / "docs/adding-content.md";
        return ReadFile(file).value();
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

    /// Follows the document, and returns how many of each kind of step it took.
    static std::array<int, 3> FollowDocument(const ContentCopy& content) {
        const std::string document = Document();
        const std::regex file("`content/([^`]+\\.yaml)`");
        const std::regex block("```yaml\n([^`]*?)[ ]*```");
        std::array<int, 3> steps{};

        std::string::size_type read = 0;
        for (auto found = std::sregex_iterator(document.begin(), document.end(), block);
             found != std::sregex_iterator(); ++found) {
            // The last file that the text before the block names is where it goes.
            const std::string before = document.substr(read, found->position() - read);
            read = found->position() + found->length();
            std::string target;
            for (auto name = std::sregex_iterator(before.begin(), before.end(), file); name != std::sregex_iterator();
                 ++name)
                target = (*name)[1];
            if (target.empty()) throw std::runtime_error("a YAML block follows no file name: " + (*found)[1].str());
            if (std::filesystem::exists(content.Path() / target))
                content.Append(target, Unindented((*found)[1].str()));
            else
                content.Write(target, Unindented((*found)[1].str()));
            ++steps[0];
        }

        const std::regex copy("In `content/([^`]+)`, copy `(\\w+)` under a new name, say `(\\w+)`");
        for (auto found = std::sregex_iterator(document.begin(), document.end(), copy); found != std::sregex_iterator();
             ++found) {
            const std::string text = content.Read((*found)[1].str());
            const std::smatch& match = *found;
            std::smatch definition;
            const std::regex original("(^|\n)\\w+ " + match[2].str() + ":\n(  [^\n]*\n)*");
            if (!std::regex_search(text, definition, original)) throw std::runtime_error("nothing to copy");
            content.Append(match[1].str(),
                           std::regex_replace(definition.str(), std::regex(" " + match[2].str() + ":"),
                                              " " + match[3].str() + ":", std::regex_constants::format_first_only));
            ++steps[1];
        }

        const std::regex add("Add `(\\w+)` to the end of `(\\w+)` in `content/([^`]+)`");
        for (auto found = std::sregex_iterator(document.begin(), document.end(), add); found != std::sregex_iterator();
             ++found) {
            content.AddToList((*found)[3].str(), (*found)[2].str(), std::array{(*found)[1].str()});
            ++steps[2];
        }
        return steps;
    }

    template <class T>
    static float FieldOf(SceneObject& object, std::string_view field) {
        return *TypeOf<T>().FindField(field)->Of(Value::Of(object.Get<T>())).template As<float>();
    }
};

TEST_F(AddingContentTest, TheDocumentsLevelEnemyAndShopItemLoadAndPassTheLevelChecks) {
    const ContentCopy content;
    // Its YAML blocks, the copy of an enemy's data, and the names added to the level, enemy and item lists.
    EXPECT_EQ(FollowDocument(content), (std::array{3, 1, 3}));
    contentFolder = content.Path();
    Boot(21);
    EXPECT_THAT(Content::CheckAll(), testing::IsEmpty());
    RunUntil([] { return !Levels().IsLoading(); });
    session->RunFrame();

    // Its place draws no stand-in.
    ASSERT_EQ(Level().Data().Name(), "DuckPond");
    EXPECT_GE(Level().ItemPositions().size(), 12u) << "places for bricks and power-ups";
    BuildBridges();
    ExpectEverythingWithinReach();
    ExpectNoWayOutAndNoShutIn();

    // The enemy that is based on the runner keeps the runner's size, pace and manner.
    std::map<std::string, SceneObject*> enemies;
    for (const Template<EnemyBehaviour>& kind : Level().Data().SpawnableEnemies()) {
        enemies[kind.Name()] = &kind.Instantiate(Level().EnemySpawnPoints().front()->Position()).Object();
    }
    ASSERT_TRUE(enemies.contains("Ghoul"));
    SceneObject& ghoul = *enemies.at("Ghoul");
    SceneObject& runner = *enemies.at("RunnerZombie");
    EXPECT_EQ(ghoul.Get<EnemyBehaviour>().Data().Name(), "GhoulData");
    EXPECT_EQ(ghoul.FindDescendant("Model")->LocalScale(), runner.FindDescendant("Model")->LocalScale());
    EXPECT_EQ(FieldOf<Animator>(*ghoul.FindDescendant("Model"), "speed"),
              FieldOf<Animator>(*runner.FindDescendant("Model"), "speed"));
    EXPECT_EQ(FieldOf<ZombieBehavior>(ghoul, "slowSpeedOnAttack"),
              FieldOf<ZombieBehavior>(runner, "slowSpeedOnAttack"));

    const auto& weapons = GameManager::Instance()->WeaponsList();
    EXPECT_TRUE(std::ranges::any_of(weapons, [](const auto& item) { return item->Name() == "WeaponBroom"; }));

    // A saved game past the end of the list now stands at another place of the round.
    Boot(25);
    Levels().ReloadLevel();
    RunUntil([] { return !Levels().IsLoading(); });
    EXPECT_EQ(Level().Data().Name(), "TheStockade");
}

}  // namespace
}  // namespace Tarnwick::Playtest
