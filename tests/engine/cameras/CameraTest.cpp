#include "engine/cameras/Camera.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/window/Screen.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class CameraTest : public EngineTest {
protected:
    CameraTest() {
        AddContent(R"(
            Scene Stage:
              Camera: {Camera: {}, CameraDirector: {blendTime: 1}}
              Hero: {}
              Chase: {rotation: [45, 0, 0], VirtualCamera: {follow: Hero, offset: [0, 10, -10], damping: 0.2}}
              Lesson: {position: [20, 10, -10], VirtualCamera: {enabled: false, fieldOfView: 30}}
        )");
        runtime->Start("Stage");
        RunFrames();
    }

    static Vec3 Eye() { return Camera::Main()->Object().Position(); }

    /// Where the ray through that pixel meets the ground.
    static Vec3 GroundAt(Vec2 pixel) {
        const Ray ray = Camera::Main()->ScreenPointToRay(pixel);
        return ray.PointAt(-ray.origin.y / ray.direction.y);
    }
};

TEST_F(CameraTest, ScreenPointsAndRaysAgreeAtAnyScreenShape) {
    const Camera& camera = *Camera::Main();
    const Vec3 point(2, 0, 3);
    for (const int height : {720, 960, 1260}) {
        Screen::SetSize(540, height);
        EXPECT_THAT(camera.WorldToScreenPoint({}), IsNear(Vec3(Screen::Size() / 2.f, std::sqrt(200.f)), 0.01f));
        const Vec3 screen = camera.WorldToScreenPoint(point);
        EXPECT_TRUE(screen.x > 270 && screen.y > Screen::Size().y / 2);
        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, point)), IsNear(point, 0.001f));
    }
    EXPECT_LT(camera.WorldToScreenPoint({0, 20, -20}).z, 0.f);
}

TEST_F(CameraTest, ItTrailsAWalkingTargetButJumpsWithOneThatIsMoved) {
    SceneObject& hero = *Scene::FindByName("Hero");
    hero.SetPosition({1, 0, 0});
    RunFor(0.2);
    EXPECT_NEAR(Eye().x, 0.63f, 0.01f);

    hero.SetPosition({50, 0, 0});
    RunFrames();
    EXPECT_THAT(Eye(), IsNear(Vec3(50, 10, -10), 0.001f));
}

TEST_F(CameraTest, AFramedShotHoldsTheTargetInTheFrameAndTheFrameToTheBounds) {
    SceneObject& hero = *Scene::FindByName("Hero");
    const Box frame{{0, 100}, {540, 880}};
    const auto shoot = [&](Box bounds, Vec3 at) {
        Scene::FindByName("Chase")->Get<VirtualCamera>().SetFraming(Framing{frame, bounds, 1.f});
        hero.SetPosition(at);
        RunFor(2);
        EXPECT_TRUE(frame.Contains(Vec2(Camera::Main()->WorldToScreenPoint(at))));
    };
    const auto inFrame = [&](Vec3 point) { return frame.Contains(Vec2(Camera::Main()->WorldToScreenPoint(point))); };

    // With room all round, the target is in the middle of the frame, wherever that is on the screen.
    shoot({{-50, -50}, {50, 50}}, {3, 0, 4});
    EXPECT_THAT(Vec2(Camera::Main()->WorldToScreenPoint({3, 0, 4})), IsNear(frame.Center(), 0.5f));

    // At the end of a long level, the frame's near edge, its narrowest, stops at the level's side.
    shoot({{-20, -2}, {20, 2}}, {-20, 0, 0});
    EXPECT_NEAR(GroundAt(frame.min).x, -20.f, 0.01f);

    // A level smaller than the frame is seen whole, to the height given, wherever the target stands in it.
    shoot({{-2, -2}, {2, 2}}, {2, 0, -2});
    for (const Vec3& corner : {Vec3(-2, 0, -2), Vec3(2, 0, -2), Vec3(-2, 1, 2), Vec3(2, 1, 2)})
        EXPECT_TRUE(inFrame(corner));
}

TEST_F(CameraTest, ItBlendsToAnotherVirtualCameraAndTurnsBackWithoutAJump) {
    Component& lesson = *Scene::FindByName("Lesson")->Components().front();
    lesson.SetEnabled(true);
    RunFor(0.5);
    EXPECT_NEAR(Eye().x, 10.f, 0.01f);
    EXPECT_NEAR(Camera::Main()->FieldOfView(), 40.f, 0.01f);

    lesson.SetEnabled(false);
    RunFrames();
    EXPECT_NEAR(Eye().x, 10.f, 0.1f);
    RunFor(1);
    EXPECT_THAT(Eye(), IsNear(Vec3(0, 10, -10), 0.001f));
}

}  // namespace
}  // namespace Engine
