#pragma once
// A view into the scene. Screen points are window pixels, origin top-left, y down (as pointer
// input reports them); a screen point's z is the distance in front of the camera along its
// forward axis. The camera looks along its transform's +Z with +Y up and +X to the right.
//
// Framing: the field of view and orthographic size are authored for referenceAspect (portrait
// 540 x 960). With fitWidth, a narrower window widens the vertical view so the same width stays
// in sight; a wider one keeps the authored vertical view (and shows more at the sides).
#include <vector>

#include "engine/assets/EnumNames.h"
#include "engine/core/Ray.h"
#include "engine/render/DynamicVertex.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    enum class Projection { Perspective, Orthographic };
    enum class ClearMode { SolidColor, DepthOnly, Nothing };

    ~Camera() override;
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    // The enabled camera of the current scene tagged "MainCamera", else its first enabled camera.
    static Camera* Main();
    // Enabled cameras of a scene, in the order they were enabled (the renderer sorts by depth).
    static void EnabledCameras(const Scene& i_Scene, std::vector<Camera*>& o_Cameras);

    Projection GetProjection() const { return m_Projection; }
    void SetProjection(Projection i_Projection) { m_Projection = i_Projection; }
    bool IsOrthographic() const { return m_Projection == Projection::Orthographic; }
    float FieldOfView() const { return m_FieldOfView; }  // vertical, degrees, at the reference aspect
    void SetFieldOfView(float i_Degrees) { m_FieldOfView = i_Degrees; }
    float OrthographicSize() const { return m_OrthographicSize; }  // half the view height, at the reference aspect
    void SetOrthographicSize(float i_Size) { m_OrthographicSize = i_Size; }
    float NearClipPlane() const { return m_Near; }
    float FarClipPlane() const { return m_Far; }
    void SetClipPlanes(float i_Near, float i_Far);
    const Color& BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(const Color& i_Color) { m_BackgroundColor = i_Color; }
    ClearMode GetClearMode() const { return m_ClearMode; }
    void SetClearMode(ClearMode i_Mode) { m_ClearMode = i_Mode; }
    // Cameras draw in ascending depth; later ones draw over earlier ones.
    float Depth() const { return m_Depth; }
    void SetDepth(float i_Depth) { m_Depth = i_Depth; }
    // Bit n set: objects on layer n are drawn.
    uint32_t CullingMask() const { return static_cast<uint32_t>(m_CullingMask); }
    void SetCullingMask(uint32_t i_Mask) { m_CullingMask = static_cast<int32_t>(i_Mask); }

    // Linear distance fog.
    bool FogEnabled() const { return m_Fog; }
    void SetFogEnabled(bool i_Fog) { m_Fog = i_Fog; }
    const Color& FogColor() const { return m_FogColor; }
    void SetFogColor(const Color& i_Color) { m_FogColor = i_Color; }
    float FogStart() const { return m_FogStart; }
    float FogEnd() const { return m_FogEnd; }
    void SetFogRange(float i_Start, float i_End);

    bool FitWidth() const { return m_FitWidth; }
    void SetFitWidth(bool i_Fit) { m_FitWidth = i_Fit; }
    float ReferenceAspect() const { return m_ReferenceAspect; }
    void SetReferenceAspect(float i_Aspect) { m_ReferenceAspect = i_Aspect; }

    // The screen the camera fills: the window's size unless set (0 follows the window).
    void SetPixelSize(int i_Width, int i_Height);
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // The vertical view actually used at an aspect, after fitting.
    float EffectiveFieldOfView(float i_Aspect) const;
    float EffectiveOrthographicSize(float i_Aspect) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float i_Aspect) const;
    Mat4 ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }
    ViewPoint GetViewPoint() const;

    Vec3 WorldToScreenPoint(const Vec3& i_World) const;
    Vec3 ScreenToWorldPoint(const Vec3& i_Screen) const;
    Ray ScreenPointToRay(const Vec2& i_Screen) const;

private:
    Projection m_Projection = Projection::Perspective;
    float m_FieldOfView = 60;
    float m_OrthographicSize = 5;
    float m_Near = 0.3f;
    float m_Far = 1000;
    Color m_BackgroundColor = Color::Rgb(0.19f, 0.30f, 0.47f);
    ClearMode m_ClearMode = ClearMode::SolidColor;
    float m_Depth = 0;
    int32_t m_CullingMask = -1;
    bool m_Fog = false;
    Color m_FogColor = Color::Rgb(0.5f, 0.5f, 0.5f);
    float m_FogStart = 10;
    float m_FogEnd = 60;
    bool m_FitWidth = true;
    float m_ReferenceAspect = 540.0f / 960.0f;
    int m_PixelWidth = 0;
    int m_PixelHeight = 0;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Camera::Projection, Perspective, Orthographic)
ENGINE_ENUM_NAMES(engine::Camera::ClearMode, SolidColor, DepthOnly, Nothing)
