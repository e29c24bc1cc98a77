/*
 * Keeps a list of enabled cameras shared by all scenes and converts between world space and window
 * pixels. Main and EnabledCameras filter that list by scene. The projection matrix and
 * ScreenToWorldPoint work from the same fitted field of view or orthographic size, so that picking
 * agrees with the projection; a change to one has to be made in the other too. Pixel size comes
 * from the window unless SetPixelSize overrides it.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Reflector.h"
#include "engine/input/Pointer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera)

namespace {
// Holds bare pointers in the order of enabling, so both OnDisable and the destructor must take the
// camera out.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
void Forget(Camera* c) { std::erase(Enabled(), c); }
}  // namespace

Camera::~Camera() { Forget(this); }

void Camera::Reflect(Reflector& r) {
    r("projection", m_Projection)("fieldOfView", m_FieldOfView)("orthographicSize", m_OrthographicSize);
    r("nearClipPlane", m_Near)("farClipPlane", m_Far)("backgroundColor", m_BackgroundColor)("clearMode", m_ClearMode);
    r("depth", m_Depth)("cullingMask", m_CullingMask)("fog", m_Fog)("fogColor", m_FogColor)("fogStart", m_FogStart);
    r("fogEnd", m_FogEnd)("fitWidth", m_FitWidth)("referenceAspect", m_ReferenceAspect);
}

void Camera::OnEnable() {
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Camera::OnDisable() { Forget(this); }

Camera* Camera::Main() {
    const Scene* scene = Scene::Current();
    Camera* first = nullptr;
    for (Camera* c : Enabled()) {
        if (&c->GetScene() != scene || !c->IsActiveAndEnabled()) continue;
        // A tagged camera ends the search; otherwise the one enabled first is returned, or null
        // when none qualifies.
        if (c->GetSceneObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::EnabledCameras(const Scene& i_Scene, std::vector<Camera*>& o_Cameras) {
    for (Camera* c : Enabled())
        if (&c->GetScene() == &i_Scene && c->IsActiveAndEnabled()) o_Cameras.push_back(c);
}

void Camera::SetClipPlanes(float i_Near, float i_Far) {
    m_Near = i_Near;
    m_Far = i_Far;
}

void Camera::SetFogRange(float i_Start, float i_End) {
    m_FogStart = i_Start;
    m_FogEnd = i_End;
}

void Camera::SetPixelSize(int i_Width, int i_Height) {
    m_PixelWidth = i_Width;
    m_PixelHeight = i_Height;
}

int Camera::PixelWidth() const { return m_PixelWidth > 0 ? m_PixelWidth : Pointer::ScreenWidth(); }
int Camera::PixelHeight() const { return m_PixelHeight > 0 ? m_PixelHeight : Pointer::ScreenHeight(); }

float Camera::Aspect() const {
    const int h = PixelHeight();
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

float Camera::EffectiveFieldOfView(float i_Aspect) const {
    if (!m_FitWidth || i_Aspect >= m_ReferenceAspect || i_Aspect <= 0) return m_FieldOfView;
    // Same horizontal extent as at the reference aspect.
    const float halfV = std::tan(m_FieldOfView * 0.5f * math::kDeg2Rad) * m_ReferenceAspect / i_Aspect;
    // The tangent is scaled, not the angle: 60 degrees at aspect 0.45 against 0.5625 gives tan 30
    // * 1.25 = 0.722, or about 71.6 degrees. The cap stays below 180, where the half angle's
    // tangent has no finite value.
    return std::min(2.0f * std::atan(halfV) * math::kRad2Deg, 179.0f);
}

float Camera::EffectiveOrthographicSize(float i_Aspect) const {
    if (!m_FitWidth || i_Aspect >= m_ReferenceAspect || i_Aspect <= 0) return m_OrthographicSize;
    // Size 5 at aspect 0.45 becomes 6.25, so the half width stays 6.25 * 0.45 = 5 * 0.5625 =
    // 2.8125.
    return m_OrthographicSize * m_ReferenceAspect / i_Aspect;
}

Mat4 Camera::ViewMatrix() const {
    // The view space of the GPU looks along -Z: mirror Z so the camera's +Z is forward.
    const Mat4 world = math::TRS(GetTransform().Position(), GetTransform().Rotation(), Vec3(1));
    // The world matrix is built with scale 1, so a scaled camera object does not distort the view.
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(world);
}

Mat4 Camera::ProjectionMatrix(float i_Aspect) const {
    if (IsOrthographic()) {
        const float h = EffectiveOrthographicSize(i_Aspect), w = h * i_Aspect;
        return glm::ortho(-w, w, -h, h, m_Near, m_Far);
    }
    return glm::perspective(EffectiveFieldOfView(i_Aspect) * math::kDeg2Rad, i_Aspect, m_Near, m_Far);
}

ViewPoint Camera::GetViewPoint() const {
    const Transform& t = GetTransform();
    return ViewPoint{t.Position(), t.Forward(), t.Right(), t.Up(), IsOrthographic()};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& i_World) const {
    const Mat4 view = ViewMatrix();
    const Vec4 v = view * Vec4(i_World, 1);
    const Vec4 clip = ProjectionMatrix() * v;
    // Under perspective w is zero in the camera's own plane. Points behind the camera still get an
    // x and y, so check first that the returned z is positive.
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const float nx = clip.x / w, ny = clip.y / w;
    return {(nx * 0.5f + 0.5f) * static_cast<float>(PixelWidth()), (0.5f - ny * 0.5f) * static_cast<float>(PixelHeight()),
            -v.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& i_Screen) const {
    const float aspect = Aspect();
    const float nx = i_Screen.x / static_cast<float>(std::max(1, PixelWidth())) * 2 - 1;
    const float ny = 1 - i_Screen.y / static_cast<float>(std::max(1, PixelHeight())) * 2;
    const float depth = i_Screen.z;
    Vec3 local;
    if (IsOrthographic()) {
        const float h = EffectiveOrthographicSize(aspect);
        local = {nx * h * aspect, ny * h, depth};
    } else {
        const float t = std::tan(EffectiveFieldOfView(aspect) * 0.5f * math::kDeg2Rad);
        // Depth runs along the forward axis, not along the ray: at 60 degrees and depth 10 the
        // view reaches 10 * tan 30 = 5.77 up. At depth 0 every pixel lands on the camera itself.
        local = {nx * depth * t * aspect, ny * depth * t, depth};
    }
    // Local axes of the camera: +X right, +Y up, +Z forward.
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Ray Camera::ScreenPointToRay(const Vec2& i_Screen) const {
    const Vec3 nearPoint = ScreenToWorldPoint(Vec3(i_Screen, m_Near));
    if (IsOrthographic()) return Ray{nearPoint, GetTransform().Forward()};
    // Aims through the near plane because depth 0 would give no direction; the near distance must
    // therefore be above zero.
    return Ray{nearPoint, math::SafeNormalize(nearPoint - GetTransform().Position())};
}

}  // namespace engine
