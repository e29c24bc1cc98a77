#pragma once
// A sprite (or a plain colour) drawn in its rectangle: stretched (Simple), nine-sliced so rounded
// corners keep their size (Sliced), or partly filled for bars and timers (Filled: horizontal,
// vertical or radial around the centre).
#include <memory>

#include "engine/assets/EnumNames.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
    ENGINE_COMPONENT(Image)
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values per method.
    enum OriginHorizontal { kOriginLeft = 0, kOriginRight = 1 };
    enum OriginVertical { kOriginBottom = 0, kOriginTop = 1 };
    enum Origin360 { k360Bottom = 0, k360Right = 1, k360Top = 2, k360Left = 3 };

    void Reflect(Reflector& r) override;
    void Awake() override;

    // The sprite; none draws the plain colour.
    const std::shared_ptr<const Sprite>& GetSprite();
    void SetSprite(std::shared_ptr<const Sprite> i_Sprite);
    // By registered name; an unknown name logs once and leaves no sprite.
    void SetSprite(const std::string& i_Name);

    Type GetType() const { return m_Type; }
    void SetType(Type i_Type) { Change(m_Type, i_Type); }
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod i_Method) { Change(m_FillMethod, i_Method); }
    // Clamped to 0..1, as bars pass health values below zero.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float i_Amount);
    int FillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int i_Origin) { Change(m_FillOrigin, i_Origin); }
    bool FillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool i_Value) { Change(m_FillClockwise, i_Value); }
    bool FillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool i_Value) { Change(m_FillCenter, i_Value); }
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool i_Value) { Change(m_PreserveAspect, i_Value); }
    // Scales the sliced borders: 2 halves the corners' size on screen.
    float PixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float i_Value) { Change(m_PixelsPerUnitMultiplier, i_Value); }

    // The sprite's size in units (pixels over pixels-per-unit), or 0 without a sprite.
    Vec2 NativeSize();
    void SetNativeSize();

protected:
    void RebuildMesh(Mesh& o_Mesh, const engine::Rect& i_LocalRect, float i_CanvasScale) override;

private:
    template <class T>
    void Change(T& io_Field, const T& i_Value) {
        if (io_Field != i_Value) io_Field = i_Value, SetGeometryDirty();
    }
    void BuildSimple(Mesh& o_Mesh, const engine::Rect& r, const Sprite* s);
    void BuildSliced(Mesh& o_Mesh, const engine::Rect& r, const Sprite& s);
    void BuildFilled(Mesh& o_Mesh, const engine::Rect& r, const Sprite* s);
    void BuildRadial(Mesh& o_Mesh, const engine::Rect& r, const Vec2& i_UvMin, const Vec2& i_UvMax);
    engine::Rect AspectRect(const engine::Rect& r, const Sprite* s);

    SpriteRef m_SpriteRef;
    std::shared_ptr<const Sprite> m_Sprite;
    bool m_SpriteResolved = false;
    Type m_Type = Type::Simple;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    float m_FillAmount = 1;
    int m_FillOrigin = 0;
    bool m_FillClockwise = true;
    bool m_FillCenter = true;
    bool m_PreserveAspect = false;
    float m_PixelsPerUnitMultiplier = 1;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Image::Type, Simple, Sliced, Filled)
ENGINE_ENUM_NAMES(engine::Image::FillMethod, Horizontal, Vertical, Radial360)
