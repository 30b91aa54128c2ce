#pragma once

#include "foundation/core/SingletonBehaviour.h"
#include "game/levels/LevelData.h"

namespace Tarnwick {

/// Decides which level is played, keeps the level number, and replaces the level's objects. The number counts every
/// level ever reached; the index wraps around in the list, past the levels that are played only once.
class LevelManager final : public SingletonBehaviour<LevelManager> {
public:
    static constexpr std::string_view LEVEL_SAVE_KEY = "level";

    static void Describe(TypeBuilder<LevelManager>& type);

    int LevelNumber() const { return _levelNum; }
    int LevelIndex() const { return _currLevelIndex; }
    /// Empty between the end of one level and the arrival of the next.
    Ref<LevelController> CurrentLevel() const { return _currLevel; }
    Ref<Tarnwick::LevelData> LevelData() const { return _currLevelData; }
    const LevelCommonData& CommonData() const { return *_commonData; }
    int LevelCount() const { return static_cast<int>(_levelsData->AllLevels().size()); }
    /// True from a change until its `LevelLoadedEvent`.
    bool IsLoading() const { return _isLoading; }

    /// With `canBeRandom`, a replayable level may stand in for the listed one; for one index it is always the same.
    void ChangeLevel(int level, bool canBeRandom);
    void ReloadLevel() { ChangeLevel(_currLevelIndex, false); }
    void GoToNextLevel();
    /// Readies what `GoToNextLevel` would otherwise make as the level arrives: its template, and on other threads its
    /// scenery. Draws nothing from the shared generator.
    void PrepareNextLevel() const;

    /// At the end of the frame in which a level has been set up.
    Event<> LevelLoadedEvent;

private:
    void OnCreate() override;
    void OnStart() override;
    int NextLevelIndex() const;
    /// The level played at that place of the list. Seeds the shared generator.
    Ref<Tarnwick::LevelData> PickLevel(int level, bool canBeRandom) const;
    Routine SpawnWhenRootIsEmpty();
    void AnnounceLevel();

    Ref<LevelCommonData> _commonData;
    Ref<AllLevelsData> _levelsData;
    int _currLevelIndex = 0;
    int _firstLevelIndexCycled = 0;
    float _randomLevelChance = 0.33f;
    std::vector<Ref<Tarnwick::LevelData>> _randomReplayableLevels;
    Ref<SceneObject> _rootOfLevel;
    Ref<Tarnwick::LevelData> _currLevelData;

    Ref<LevelController> _currLevel;
    int _levelNum = 1;
    bool _isLoading = true;
    RoutineHandle _spawning;
};

}  // namespace Tarnwick
