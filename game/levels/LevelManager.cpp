#include "game/levels/LevelManager.h"

#include "engine/core/Preferences.h"
#include "foundation/utilities/ListExtensions.h"
#include "game/levels/LevelController.h"
#include "game/levels/terrain/Terrain.h"
#include "game/utilities/Tags.h"

namespace Tarnwick {

void LevelManager::Describe(TypeBuilder<LevelManager>& type) {
    // Late, because setting up the first level resets the player, who must have started by then.
    type.CallbackOrder(50)
        .Field("commonData", &LevelManager::_commonData, Required{})
        .Field("levelsData", &LevelManager::_levelsData, Required{})
        .Field("currLevelIndex", &LevelManager::_currLevelIndex)
        .Field("firstLevelIndexCycled", &LevelManager::_firstLevelIndexCycled)
        .Field("randomLevelChance", &LevelManager::_randomLevelChance)
        .Field("randomReplayableLevels", &LevelManager::_randomReplayableLevels)
        .Field("rootOfLevel", &LevelManager::_rootOfLevel, Required{})
        .Field("currLevelData", &LevelManager::_currLevelData)
        .Check(
            [](const LevelManager& self) {
                const auto [lowest, highest] = std::minmax(self._currLevelIndex, self._firstLevelIndexCycled);
                return lowest >= 0 && highest < self.LevelCount();
            },
            "currLevelIndex and firstLevelIndexCycled must be places in the list of levels")
        .Check(
            [](const LevelManager& self) {
                return self._randomLevelChance <= 0.f || !self._randomReplayableLevels.empty();
            },
            "a randomLevelChance needs randomReplayableLevels");
}

void LevelManager::OnCreate() {
    SingletonBehaviour::OnCreate();
    if (!Preferences::HasKey(LEVEL_SAVE_KEY)) return;
    _levelNum = std::max(1, Preferences::GetInt(LEVEL_SAVE_KEY));
    const int intoCycle = _levelNum - 1 - _firstLevelIndexCycled;
    _currLevelIndex =
        _firstLevelIndexCycled + (intoCycle < 0 ? intoCycle : intoCycle % (LevelCount() - _firstLevelIndexCycled));
}

void LevelManager::OnStart() {
    SceneObject* placedInScene = Scene::FindWithTag(Tags::LevelRoot);
    if (!placedInScene) return ChangeLevel(_currLevelIndex, true);
    _currLevel = placedInScene->Get<LevelController>();
    _currLevel->SetupLevel(*_currLevelData, _levelNum);
    AnnounceLevel();
}

void LevelManager::ChangeLevel(int level, bool canBeRandom) {
    _currLevelData = PickLevel(level, canBeRandom);
    _currLevelIndex = level;
    if (_currLevel) _currLevel->Object().Destroy();
    _isLoading = true;
    // A change that is still under way gives way to this one: left to run, it would announce the level that it may
    // have built already, which is going, and the match would start on it.
    RestartRoutine(_spawning, SpawnWhenRootIsEmpty());
}

void LevelManager::PrepareNextLevel() const {
    const RandomGenerator kept = Random();
    const Ref<Tarnwick::LevelData> next = PickLevel(NextLevelIndex(), true);
    Random() = kept;
    next->LevelPrefab().Preload();
    if (const auto* terrain = next->LevelPrefab().FindPrototype<Terrain>()) terrain->PrepareScenery();
}

void LevelManager::GoToNextLevel() {
    _levelNum = ToInt(_levelNum + 1.0);
    Preferences::SetInt(LEVEL_SAVE_KEY, _levelNum);
    Preferences::Flush();
    ChangeLevel(NextLevelIndex(), true);
}

int LevelManager::NextLevelIndex() const {
    return _currLevelIndex < LevelCount() - 1 ? _currLevelIndex + 1 : _firstLevelIndexCycled;
}

Ref<LevelData> LevelManager::PickLevel(int level, bool canBeRandom) const {
    const Ref<Tarnwick::LevelData> listed = _levelsData->AllLevels().at(level);
    // Seeded by the place in the list, so that the stand-in is always the same. The level's setting up goes on with it.
    Random().Seed(level);
    if (canBeRandom && level >= _firstLevelIndexCycled && Random().Value() < _randomLevelChance) {
        return ListExtensions::RandomElement(_randomReplayableLevels);
    }
    return listed;
}

Routine LevelManager::SpawnWhenRootIsEmpty() {
    // The old level goes at the end of this frame and the new one comes before the next is drawn: no frame is blank.
    co_await Until([this] { return !_currLevel && _rootOfLevel->Children().empty(); });
    _currLevel = _currLevelData->LevelPrefab().Instantiate(*_rootOfLevel);
    _currLevel->SetupLevel(*_currLevelData, _levelNum);
    co_await EndOfFrame();
    AnnounceLevel();
}

void LevelManager::AnnounceLevel() {
    _isLoading = false;
    LevelLoadedEvent.Raise();
}

}  // namespace Tarnwick
