/*
 * Draws real frames through a hidden OpenGL window and checks the pixels read back for meshes,
 * outlines, the 2D overlay and resizing. The fixture resets the global clock, pointer and
 * materials, opens the window and adds a camera; a test then places objects, captures a frame and
 * samples it at points the camera itself projects. Another test counts heap allocations over
 * warmed-up frames. Two tests at the end need no fixture: opening with no display, and the
 * renderer that draws nothing.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "AllocationCounter.h"
#include "engine/app/Application.h"
#include "engine/input/Pointer.h"
#include "engine/platform/DeviceError.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngFile.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "harness/ScopedEnv.h"

using engine::Color;
using engine::Vec3;

namespace {

using testing_harness::ScopedEnv;

struct Rgb {
    int r, g, b;
};

class GlWindowTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 160, kHeight = 240;

    void SetUp() override {
        engine::Time::Reset();
        engine::Pointer::Reset();
        engine::MaterialLibrary::Clear();
        m_Window = std::make_unique<engine::Window>(m_App);
        engine::WindowOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.title = "render test";
        o.resizable = false;
        o.vsync = false;
        o.hidden = true;
        o.samples = 0;  // exact colours at edges
        // A machine without a usable context skips the test instead of failing it. The skip
        // returns from SetUp, so the body does not run and m_Camera stays null, but TearDown still
        // runs.
        try {
            m_Window->Open(o);
        } catch (const engine::DeviceError& e) {
            GTEST_SKIP() << "no OpenGL 3.3 context here: " << e.what();
        }
        auto* cam = m_Scene.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        // Five units back and unrotated, so the camera looks along +Z and sees the faces that
        // point towards -Z.
        cam->GetTransform().SetPosition(Vec3(0, 0, -5));
        m_Camera = cam->AddComponent<engine::Camera>();
        m_Camera->SetBackgroundColor(Color::Rgb(0.1f, 0.2f, 0.6f));
    }
    // Closes the window while the application and scene it was built on still exist.
    void TearDown() override { m_Window.reset(); }

    // Unlit by default, so the colour given reaches the pixel unshaded and can be compared almost
    // exactly. The scale of 0.8 puts the faces of a box 0.4 from its centre, the offset the tests
    // use to aim at a front face or an edge.
    engine::MeshRenderer* Box(const char* i_Name, const Vec3& i_Position, const Color& i_Color, bool i_Lit = false,
                              const char* i_Mesh = "box") {
        auto* o = m_Scene.CreateObject(i_Name);
        o->GetTransform().SetPosition(i_Position);
        o->GetTransform().SetLocalScale(Vec3(0.8f));
        auto* r = o->AddComponent<engine::MeshRenderer>();
        r->SetMesh(i_Mesh);
        r->SetSharedMaterial(engine::MaterialLibrary::Get(i_Lit ? "Default" : "Unlit"));
        r->SetColor("_BaseColor", i_Color);
        return r;
    }

    void Capture() { ASSERT_TRUE(m_Window->Capture(m_Pixels, m_W, m_H)); }
    Rgb At(float x, float y) const {
        const int ix = std::clamp(static_cast<int>(x), 0, m_W - 1), iy = std::clamp(static_cast<int>(y), 0, m_H - 1);
        // Four bytes per pixel, rows from the top down to match screen coordinates; alpha is
        // ignored. In a 160-wide image pixel (2, 2) starts at byte (2 x 160 + 2) x 4 = 1288. The
        // clamp above keeps a point off the screen inside the buffer.
        const uint8_t* p = &m_Pixels[(static_cast<size_t>(iy) * m_W + ix) * 4];
        return {p[0], p[1], p[2]};
    }
    // Projects with the camera as it is now, so the pixels must come from a frame taken with the
    // same camera and window size.
    Rgb AtWorld(const Vec3& i_World) const {
        const Vec3 s = m_Camera->WorldToScreenPoint(i_World);
        return At(s.x, s.y);
    }
    static void ExpectColor(const Rgb& i_Got, const Rgb& i_Want, int i_Tolerance, const char* i_What) {
        EXPECT_NEAR(i_Got.r, i_Want.r, i_Tolerance) << i_What;
        EXPECT_NEAR(i_Got.g, i_Want.g, i_Tolerance) << i_What;
        EXPECT_NEAR(i_Got.b, i_Want.b, i_Tolerance) << i_What;
    }

    // Members are built in this order: the application takes the scene by reference, so the scene
    // must come first. All of them, the video driver setting included, are ready before SetUp
    // opens the window.
    engine::Scene m_Scene;
    engine::Application m_App{m_Scene};
    std::unique_ptr<engine::Window> m_Window;
    engine::Camera* m_Camera = nullptr;
    std::vector<uint8_t> m_Pixels;
    int m_W = 0, m_H = 0;
    // Tests draw off screen unless told otherwise (restored afterwards).
    ScopedEnv m_Driver{"SDL_VIDEODRIVER", "offscreen"};
};

// The camera's background as bytes: 0.1 x 255 = 25.5, rounded to 26, then 0.2 x 255 = 51 and 0.6 x
// 255 = 153.
const Rgb kBackground{26, 51, 153};

TEST_F(GlWindowTest, ScreenshotShowsTheSceneWhereTheCameraSaysItIs) {
    Box("red", Vec3(1, 0, 0), Color::Rgb(1, 0, 0));
    Box("green", Vec3(-1, 0, 0), Color::Rgb(0, 1, 0));
    Box("ball", Vec3(0, 1.4f, 0), Color::White(), true, "sphere");

    const std::string path = (std::filesystem::temp_directory_path() / ("duel_render_test-" + std::to_string(::getpid()) + ".png")).string();
    std::filesystem::remove(path);
    ASSERT_TRUE(m_Window->SaveScreenshot(path));
    // The file is read into the buffers that At uses, so the checks below cover the saved PNG and
    // not just the frame in memory.
    ASSERT_TRUE(engine::PngFile::Read(path, m_Pixels, m_W, m_H));
    std::filesystem::remove(path);
    ASSERT_EQ(m_W, kWidth);
    ASSERT_EQ(m_H, kHeight);

    // Aims at the middle of the front face, which is 0.4 nearer to the camera than the box's
    // centre. Perspective would put the centre on a slightly different pixel.
    ExpectColor(AtWorld(Vec3(1, 0, -0.4f)), {255, 0, 0}, 3, "red box");
    ExpectColor(AtWorld(Vec3(-1, 0, -0.4f)), {0, 255, 0}, 3, "green box");
    // +X is on the right of a camera looking along +Z.
    EXPECT_GT(m_Camera->WorldToScreenPoint(Vec3(1, 0, 0)).x, kWidth / 2.0f);
    ExpectColor(At(2, 2), kBackground, 3, "background");
    ExpectColor(At(kWidth - 3, kHeight - 3), kBackground, 3, "background");
    // The light comes from above: the top of the ball is brighter than its underside.
    const Rgb top = AtWorld(Vec3(0, 1.4f + 0.25f, -0.3f)), bottom = AtWorld(Vec3(0, 1.4f - 0.25f, -0.3f));
    EXPECT_GT(top.r, bottom.r + 20);
    EXPECT_EQ(top.r, top.b);  // white stays grey-scale
}

TEST_F(GlWindowTest, OutlineDrawsARimOfItsColourAroundTheShape) {
    auto* box = Box("box", Vec3(0), Color::Rgb(1, 0, 0));
    box->SetFloat("_OutlineSize", 150);  // 7.5 px on this 240 px tall view
    box->SetColor("_OutlineColor", Color::Rgb(0, 1, 0));
    Capture();
    // The right front edge lands near x = 98: 80 is the middle, and 0.4 units at depth 4.6 is
    // about 18 px. The samples lie 3 px inside, 3 px into the 7.5 px rim, and 14 px out, well past
    // it.
    const Vec3 edge = m_Camera->WorldToScreenPoint(Vec3(0.4f, 0, -0.4f));
    ExpectColor(At(edge.x - 3, edge.y), {255, 0, 0}, 3, "inside");
    ExpectColor(At(edge.x + 3, edge.y), {0, 255, 0}, 3, "rim");
    ExpectColor(At(edge.x + 14, edge.y), kBackground, 3, "beyond the rim");

    // The same pixel must fall back to the background, which shows that the green came from the
    // outline and not from the box.
    box->SetFloat("_OutlineSize", 0);
    Capture();
    ExpectColor(At(edge.x + 3, edge.y), kBackground, 3, "no outline");
}

TEST_F(GlWindowTest, OverlayIsBlendedClippedAndReadsSingleChannelTexturesAsCoverage) {
    engine::DrawList2D list;
    // The clip is 80 px wide and the quad 160, so at y = 60 the quad shows at x = 40 and is cut
    // off at x = 120.
    list.PushClip(engine::Rect{0, 0, 80, 120});
    list.AddQuad(0, {0, 0}, {160, 120}, {0, 0}, {1, 1}, Color::Rgb(1, 1, 0));
    list.PopClip();
    // Two texels stretched over 160 px: the left half has no coverage and the right half has full
    // coverage, sampled at x = 40 and x = 120.
    const uint8_t coverage[2] = {0, 255};
    const engine::TextureId glyph = engine::TextureStore::Create(2, 1, engine::TextureStore::Format::R8, coverage, false);
    list.AddQuad(glyph, {0, 160}, {160, 200}, {0, 0}, {1, 1}, Color::White(), true);
    list.AddQuad(0, {0, 220}, {160, 240}, {0, 0}, {1, 1}, Color::Rgb(1, 1, 1, 0.5f));
    m_Window->SetOverlay(&list);
    Capture();
    ExpectColor(At(40, 60), {255, 255, 0}, 2, "inside the clip");
    ExpectColor(At(120, 60), kBackground, 3, "clipped away");
    ExpectColor(At(40, 180), kBackground, 3, "zero coverage");
    ExpectColor(At(120, 180), {255, 255, 255}, 2, "full coverage");
    // White at alpha 0.5 over the background is the average of the two, here (140, 153, 204).
    ExpectColor(At(80, 230), {(255 + 26) / 2, (255 + 51) / 2, (255 + 153) / 2}, 3, "half transparent");

    // A texture changed on the CPU is uploaded again.
    const uint8_t flipped[2] = {255, 0};
    // The draw list is left as it was, so only a new upload of the texture can change the pixel
    // sampled next.
    engine::TextureStore::Update(glyph, flipped);
    Capture();
    ExpectColor(At(40, 180), {255, 255, 255}, 2, "re-uploaded");
    // The window was given a pointer to a local list, so it is detached before the list goes out
    // of scope; the window itself lives until TearDown.
    m_Window->SetOverlay(nullptr);
}

TEST_F(GlWindowTest, ResizingReportsTheNewScreenAndKeepsTheWidthFramed) {
    m_Window->SetSize(120, 300);
    EXPECT_EQ(engine::Pointer::ScreenWidth(), m_Window->Width());
    EXPECT_EQ(engine::Pointer::ScreenHeight(), m_Window->Height());
    // The checks above hold for any size the driver settles on. Those below need the requested
    // size.
    if (m_Window->Width() != 120) GTEST_SKIP() << "this video driver keeps its window size";
    Box("edge", Vec3(0), Color::Rgb(1, 0, 0));
    Capture();
    EXPECT_EQ(m_W, 120);
    EXPECT_EQ(m_H, 300);
    // A point at the reference width's edge stays on screen on a narrower window.
    const float halfWidth = 5 * std::tan(30 * engine::math::kDeg2Rad) * (540.0f / 960.0f);
    // The half-width is 5 x 0.577 x 0.5625 = 1.62 units. At 120 x 300 the window is narrower than
    // the reference, so this point lands exactly on the right edge, x = 120.
    EXPECT_NEAR(m_Camera->WorldToScreenPoint(Vec3(halfWidth, 0, 0)).x, 120, 0.5f);
}

// Builds a scene that mixes lit, outlined and blended meshes, a line, particles and an overlay,
// runs it until its buffers stop growing, then demands no operator new on this thread for another
// 120 frames.
TEST_F(GlWindowTest, WarmFramesAllocateNothing) {
    if (!render_test::AllocationCounter::Active()) GTEST_SKIP() << "allocation counting is not in use";
    for (int i = 0; i < 10; ++i) {
        auto* b = Box("b", Vec3(static_cast<float>(i % 5) - 2, static_cast<float>(i / 5), 0), Color::Rgb(0.5f, 0.2f, 0.1f), true);
        if (i == 0) b->SetFloat("_OutlineSize", 25);
        if (i == 1) {
            b->SetSharedMaterial(engine::MaterialLibrary::Get("Line"));  // a blended mesh
        }
    }
    auto* line = m_Scene.CreateObject("line")->AddComponent<engine::LineRenderer>();
    auto* ps = m_Scene.CreateObject("fx")->AddComponent<engine::ParticleSystem>();
    ps->Main().startLifetime = {0.5f, 1.0f};
    // At 200 a second with lives of 0.5 to 1 s, between about 100 and 200 particles are alive once
    // the count settles. The 120 warm-up frames last 2 s, twice the longest life.
    ps->Emission().rateOverTime = 200;
    ps->Play();
    // Sized once here; the frame function only overwrites the points, so the test's own code adds
    // no allocations to the count.
    std::vector<Vec3> points(50);
    engine::DrawList2D overlay;
    m_Window->SetOverlay(&overlay);
    engine::NullRenderer null;

    auto frame = [&](int i) {
        engine::Time::BeginFrame(1.0f / 60.0f);
        for (size_t k = 0; k < points.size(); ++k) points[k] = Vec3(0, std::sin(0.1f * (k + i)), 0.1f * k);
        line->SetPositions(points);
        ps->Update();
        overlay.Clear();
        for (int q = 0; q < 20; ++q)
            overlay.AddQuad(0, {q * 4.0f, 10}, {q * 4.0f + 3, 20}, {0, 0}, {1, 1}, Color::White());
        // The null renderer gets the same scene and overlay, so its frames fall under the same
        // zero limit.
        null.RenderFrame(m_Scene, &overlay, engine::RenderTarget{kWidth, kHeight, 1});
        m_Window->Present();
    };
    // Warm: the particle count has reached its steady level (lifetimes up to 1 s) and buffers their size.
    for (int i = 0; i < 120; ++i) frame(i);
    render_test::AllocationCounter counter;
    for (int i = 120; i < 240; ++i) frame(i);
    EXPECT_EQ(counter.Count(), 0);
    // Shows that particles and outlines really were drawn, so a count of zero cannot come from
    // frames that did nothing.
    EXPECT_GT(m_Window->GetRenderer().Stats().particles, 0);
    EXPECT_GT(m_Window->GetRenderer().Stats().outlines, 0);
    m_Window->SetOverlay(nullptr);
}

TEST(WindowErrors, NoDisplayIsADeviceErrorWithOneLine) {
    struct Case {
        const char* driver;  // null: whatever SDL finds with no display named
    } cases[] = {{nullptr}, {"dummy"}};
    for (const Case& c : cases) {
        // Declared before the window, so the changed environment is in force when Open runs and is
        // restored only after the window is gone, at the end of each pass.
        ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", c.driver);
        engine::Scene scene;
        engine::Application app(scene);
        engine::Window window(app);
        try {
            window.Open();
            // ADD_FAILURE records the problem and goes on, so the second driver is still tried.
            ADD_FAILURE() << "a window opened with " << (c.driver ? c.driver : "no driver named");
        } catch (const engine::DeviceError& e) {
            // The message has to fit on one line and contain a fixed phrase that says what failed.
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
            EXPECT_NE(std::string(e.what()).find("cannot open the game window"), std::string::npos) << e.what();
        }
        EXPECT_FALSE(window.IsOpen());
    }
}

TEST(NullRendererTest, DrawsNothingAndAllocatesNothing) {
    if (!render_test::AllocationCounter::Active()) GTEST_SKIP() << "allocation counting is not in use";
    engine::Scene scene;
    scene.CreateObject("cam")->AddComponent<engine::Camera>();
    scene.CreateObject("box")->AddComponent<engine::MeshRenderer>()->SetMesh("box");
    engine::NullRenderer null;
    engine::DrawList2D overlay;
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
    // Counting starts after the scene and its components exist, so only the frames and the refused
    // pixel read are measured.
    render_test::AllocationCounter counter;
    for (int i = 0; i < 100; ++i) null.RenderFrame(scene, &overlay, engine::RenderTarget{540, 960, 1});
    // Nothing was drawn, so there is nothing to read: callers must check the result before using
    // the pixels or the size.
    EXPECT_FALSE(null.ReadPixels(pixels, w, h));
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_EQ(null.FramesRendered(), 100u);
    EXPECT_TRUE(null.IsHeadless());
}

}  // namespace
