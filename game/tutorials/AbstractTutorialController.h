#pragma once

#include "game/Game.h"

namespace Engine {
class VirtualCamera;
}

namespace Tarnwick {

class Brick;
class ZombieBehavior;

/// A lesson on a level's root, which runs in place of the spawning until it ends the level's tutorial phase. Every
/// lesson shows a zombie at work through a camera of its own, and then lays out marked bricks.
class AbstractTutorialController : public Component {
public:
    static void Describe(TypeBuilder<AbstractTutorialController>& type);

    virtual void StartTutorial() = 0;

protected:
    void OnCreate() override;
    void OnStart() override;

    /// While the lesson's camera shows, the player cannot move.
    static void ShowLesson(VirtualCamera& lessonCamera, bool showing);
    /// Lays out the first of the bricks.
    void ShowBricks(std::size_t count);
    void EndLesson();

    Ref<ZombieBehavior> _firstZombie;
    Ref<SceneObject> _zombieMarker;
    std::vector<Ref<Brick>> _firstBricks;

private:
    /// When everything in the level has had its first frame.
    virtual void OnLevelReady() {}
    virtual void OnBrickCollected() {}

    void OnBrickPickedUp(Brick& brick);

    std::string _brickMarkerName;
};

}  // namespace Tarnwick
