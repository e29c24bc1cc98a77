#pragma once
// The scene's sun: light travels along the object's +Z. The first enabled one lights the scene;
// with none, a soft light from above the camera's left shoulder is used.
#include "engine/scene/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Scene;

class DirectionalLight : public Component {
    ENGINE_COMPONENT(DirectionalLight)
public:
    struct Lighting {
        Vec3 direction{0.35f, -0.8f, 0.45f};  // the way light travels, unit length
        Color color = Color::White();
        float intensity = 1.0f;
        Color ambient = Color::Rgb(0.45f, 0.47f, 0.52f);
    };

    void Reflect(Reflector& r) override;

    // The lighting of a scene: its first enabled light, else the default above.
    static Lighting SceneLighting(const Scene& i_Scene);

    const Color& LightColor() const { return m_Color; }
    void SetLightColor(const Color& i_Color) { m_Color = i_Color; }
    float Intensity() const { return m_Intensity; }
    void SetIntensity(float i_Intensity) { m_Intensity = i_Intensity; }
    const Color& Ambient() const { return m_Ambient; }
    void SetAmbient(const Color& i_Color) { m_Ambient = i_Color; }

private:
    Color m_Color = Color::White();
    float m_Intensity = 1.0f;
    Color m_Ambient = Color::Rgb(0.45f, 0.47f, 0.52f);
};

}  // namespace engine
