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
        Vec3 direction{0.35f, -0.8f, 0.45f};  // the way light travels (normalised when read)
        Color color = Color::White();
        float intensity = 0.8f;
        Color ambient = Color::Rgb(0.42f, 0.44f, 0.5f);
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
    float m_Intensity = 0.8f;
    Color m_Ambient = Color::Rgb(0.42f, 0.44f, 0.5f);
};

}  // namespace engine
