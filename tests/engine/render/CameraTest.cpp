/*
 * Checks the camera's conversions between world, screen and rays, the framing that keeps a
 * reference width in view, and the choice of the main camera, all without drawing. The screen size
 * comes from the global Pointer and the current scene is global too, so the fixture sets both
 * before each test. Tests then change the screen size through Pointer and ask the same camera
 * again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

using engine::Camera;
using engine::Vec2;
using engine::Vec3;

namespace {

class RenderCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Pointer::Reset();
        engine::Pointer::SetScreen(540, 960, 160);
        engine::Scene::SetCurrent(&m_Scene);
    }
    Camera* MakeCamera(const Vec3& i_Position, const Vec3& i_Euler) {
        auto* o = m_Scene.CreateObject("cam");
        o->GetTransform().SetPosition(i_Position);
        o->GetTransform().SetEulerAngles(i_Euler);
        return o->AddComponent<Camera>();
    }
    engine::Scene m_Scene;
};

// One camera set-up and a world point to project. The angles are in degrees, and the point must
// lie in front of the camera because the test demands a positive distance along the ray.
struct ProjectionCase {
    bool ortho;
    int width, height;
    Vec3 position, euler;
    Vec3 world;
};

class CameraProjection : public RenderCameraTest, public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(CameraProjection, ScreenPointsRoundTripThroughRays) {
    const ProjectionCase& c = GetParam();
    engine::Pointer::SetScreen(c.width, c.height, 160);
    Camera* cam = MakeCamera(c.position, c.euler);
    cam->SetProjection(c.ortho ? Camera::Projection::Orthographic : Camera::Projection::Perspective);
    cam->SetFieldOfView(50);
    cam->SetOrthographicSize(4);

    const Vec3 screen = cam->WorldToScreenPoint(c.world);
    // The z of a screen point is depth along the camera's forward axis, not straight distance. In
    // the first case it is 10, while the point is about 10.08 away.
    EXPECT_NEAR(screen.z, glm::dot(c.world - c.position, cam->GetTransform().Forward()), 1e-3f);
    // The ray through that pixel passes through the world point.
    const engine::Ray ray = cam->ScreenPointToRay(Vec2(screen));
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // Projecting onto the ray gives the distance to its closest point, which holds only because
    // the direction has length 1.
    const float along = glm::dot(c.world - ray.origin, ray.direction);
    EXPECT_GT(along, 0.0f);
    EXPECT_LT(glm::length(ray.GetPoint(along) - c.world), 2e-3f);
    // And back: the screen point at that depth is the world point.
    EXPECT_LT(glm::length(cam->ScreenToWorldPoint(screen) - c.world), 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Projections, CameraProjection,
    ::testing::Values(ProjectionCase{false, 540, 960, Vec3(0, 0, -10), Vec3(0), Vec3(0.5f, 1.2f, 0)},
                      ProjectionCase{false, 540, 960, Vec3(-12, 3, 0), Vec3(10, 90, 0), Vec3(0, 1, 2.5f)},
                      ProjectionCase{false, 1080, 1920, Vec3(-12, 3, 0), Vec3(10, 90, 0), Vec3(0, -2, -3)},
                      ProjectionCase{false, 1200, 600, Vec3(3, 5, -7), Vec3(25, -20, 5), Vec3(1, 0.5f, 2)},
                      ProjectionCase{true, 540, 960, Vec3(-12, 3, 0), Vec3(0, 90, 0), Vec3(0, 2, -1.5f)},
                      ProjectionCase{true, 400, 1000, Vec3(0, 10, 0), Vec3(90, 0, 0), Vec3(2, 0, 3)}));

TEST_F(RenderCameraTest, ScreenAxesFollowPointerConventions) {
    Camera* cam = MakeCamera(Vec3(0, 0, -10), Vec3(0));
    // Straight ahead is the centre; the camera's right is screen right; up is screen top (small y).
    const Vec3 centre = cam->WorldToScreenPoint(Vec3(0, 0, 0));
    EXPECT_NEAR(centre.x, 270, 1e-3f);
    EXPECT_NEAR(centre.y, 480, 1e-3f);
    EXPECT_GT(cam->WorldToScreenPoint(Vec3(1, 0, 0)).x, 270);
    EXPECT_LT(cam->WorldToScreenPoint(Vec3(0, 1, 0)).y, 480);
    EXPECT_LT(cam->WorldToScreenPoint(Vec3(0, 0, -20)).z, 0);  // behind
}

TEST_F(RenderCameraTest, FitWidthKeepsTheReferenceWidthInView) {
    Camera* cam = MakeCamera(Vec3(0, 0, -10), Vec3(0));
    cam->SetFieldOfView(60);
    // The horizontal half-extent at depth 10 for the reference 540 x 960 framing.
    const float referenceHalfWidth = 10 * std::tan(30 * engine::math::kDeg2Rad) * (540.0f / 960.0f);
    // The reference shape is 540 / 960 = 0.5625 wide per unit of height. 1125 x 2436 gives about
    // 0.46 and 300 x 900 gives 0.33, so both are narrower; 960 x 960 gives 1 and is wider.
    struct Case {
        int w, h;
        bool keepsWidth;  // narrower screens keep the width; wider ones keep the height
    } cases[] = {{540, 960, true}, {1125, 2436, true}, {300, 900, true}, {960, 960, false}, {1920, 1080, false}};
    for (const Case& c : cases) {
        engine::Pointer::SetScreen(c.w, c.h, 160);
        // The middle of the right edge gives the visible half-width at depth 10, and y = 0 below
        // gives the half-height.
        const Vec3 edge = cam->ScreenToWorldPoint(Vec3(static_cast<float>(c.w), static_cast<float>(c.h) / 2, 10));
        const Vec3 top = cam->ScreenToWorldPoint(Vec3(static_cast<float>(c.w) / 2, 0, 10));
        if (c.keepsWidth) {
            EXPECT_NEAR(edge.x, referenceHalfWidth, 1e-3f) << c.w << "x" << c.h;
        } else {
            EXPECT_NEAR(top.y, 10 * std::tan(30 * engine::math::kDeg2Rad), 1e-3f) << c.w << "x" << c.h;
        }
        // Holds for both kinds of screen: a wider one shows more at the sides, never less than the
        // reference.
        EXPECT_GE(edge.x, referenceHalfWidth - 1e-3f);
    }
    cam->SetFitWidth(false);
    engine::Pointer::SetScreen(300, 900, 160);
    // On this narrow screen the fit would widen the vertical angle to about 88.5 degrees to keep
    // the width; switched off, the angle stays at the 60 that was set.
    EXPECT_NEAR(cam->EffectiveFieldOfView(cam->Aspect()), 60, 1e-4f);
}

TEST_F(RenderCameraTest, MainPrefersTheTaggedEnabledCamera) {
    Camera* a = MakeCamera(Vec3(0), Vec3(0));
    Camera* b = MakeCamera(Vec3(0), Vec3(0));
    EXPECT_EQ(Camera::Main(), a);
    b->GetSceneObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), b);
    // The tag alone is not enough: a disabled camera loses to an enabled untagged one.
    b->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), a);
    // Deactivating the object also rules its camera out. With none left Main returns null, so
    // callers must be ready for that.
    a->GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
