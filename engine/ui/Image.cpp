/*
 * Turns a sprite, or a plain colour, into the mesh that Graphic draws. The sprite is looked up by
 * name on first need and cached, and changes to it or to the fill settings mark the geometry
 * dirty. At the next rebuild RebuildMesh picks a builder by image type, and each builder opens one
 * batch and adds quads, or a triangle fan for a partial radial fill. Positions and texture
 * coordinates are cut by the same fractions, so a partly filled image is cropped rather than
 * squeezed.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflector.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"

namespace engine {

void Image::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r("sprite", m_SpriteRef)("imageType", m_Type)("fillMethod", m_FillMethod)("fillAmount", m_FillAmount)(
        "fillOrigin", m_FillOrigin)("fillClockwise", m_FillClockwise)("fillCenter", m_FillCenter)(
        "preserveAspect", m_PreserveAspect)("pixelsPerUnitMultiplier", m_PixelsPerUnitMultiplier);
    // Reading writes the fields directly, past the setters, so the clamp, the sprite lookup and
    // the dirty flag have to be redone here.
    if (r.IsReading()) {
        m_FillAmount = math::Clamp01(m_FillAmount);
        m_SpriteResolved = false;
        SetGeometryDirty();
    }
}

void Image::Awake() {
    Graphic::Awake();
    GetSprite();
}

const std::shared_ptr<const Sprite>& Image::GetSprite() {
    if (!m_SpriteResolved) {
        // Set before the lookup and kept even when it fails, so a missing sprite is logged once
        // per lookup request and not at every draw.
        m_SpriteResolved = true;
        m_Sprite = m_SpriteRef.IsSet() ? SpriteRegistry::Find(m_SpriteRef.name) : nullptr;
        if (m_SpriteRef.IsSet() && !m_Sprite)
            log::Error("interface: image \"{}\" names sprite \"{}\", which is not registered; drawing its colour",
                       Name(), m_SpriteRef.name);
        SetGeometryDirty();
    }
    return m_Sprite;
}

void Image::SetSprite(std::shared_ptr<const Sprite> i_Sprite) {
    // The given sprite counts as resolved, so it need not be in the registry; its name is still
    // stored for Reflect.
    m_SpriteResolved = true;
    m_SpriteRef.name = i_Sprite ? i_Sprite->Name() : std::string();
    if (i_Sprite != m_Sprite) {
        m_Sprite = std::move(i_Sprite);
        SetGeometryDirty();
    }
}

void Image::SetSprite(const std::string& i_Name) {
    m_SpriteRef.name = i_Name;
    m_SpriteResolved = false;
    GetSprite();
}

void Image::SetFillAmount(float i_Amount) { Change(m_FillAmount, math::Clamp01(i_Amount)); }

Vec2 Image::NativeSize() {
    const auto& s = GetSprite();
    // For example, 64 pixels at 100 pixels per unit give 0.64 units.
    return s ? s->Size() / s->PixelsPerUnit() : Vec2(0);
}

void Image::SetNativeSize() {
    const Vec2 size = NativeSize();
    // A zero size means there is no sprite to measure, and the rectangle keeps its size.
    if (size == Vec2(0)) return;
    RectTransform& rt = GetRectTransform();
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

void Image::RebuildMesh(Mesh& o_Mesh, const engine::Rect& i_LocalRect, float) {
    const Sprite* s = GetSprite().get();
    // An empty rectangle leaves the mesh without batches, so nothing is drawn. It also protects
    // the divisions by width and height in AspectRect and BuildRadial.
    if (i_LocalRect.w <= 0 || i_LocalRect.h <= 0) return;
    switch (m_Type) {
        case Type::Simple: BuildSimple(o_Mesh, i_LocalRect, s); break;
        case Type::Sliced:
            // Without a border there is nothing to slice, so the image is stretched, and only then
            // does the preserve-aspect setting apply to this type.
            if (s && s->HasBorder()) BuildSliced(o_Mesh, i_LocalRect, *s);
            else BuildSimple(o_Mesh, i_LocalRect, s);
            break;
        case Type::Filled: BuildFilled(o_Mesh, i_LocalRect, s); break;
    }
}

engine::Rect Image::AspectRect(const engine::Rect& r, const Sprite* s) {
    if (!m_PreserveAspect || !s || s->Size().x <= 0 || s->Size().y <= 0) return r;
    const Vec2 pivot = GetRectTransform().Pivot();
    const float spriteAspect = s->Size().x / s->Size().y;
    engine::Rect out = r;
    // The sprite is relatively wider than the rectangle, so width limits it and the spare height
    // is shared out by the pivot. A 200x100 sprite in a 100x100 rectangle becomes 100x50, moved
    // down by 25 when pivot.y is 0.5.
    if (spriteAspect > r.w / r.h) {
        out.h = r.w / spriteAspect;
        out.y = r.y + (r.h - out.h) * pivot.y;
    } else {
        out.w = r.h * spriteAspect;
        out.x = r.x + (r.w - out.w) * pivot.x;
    }
    return out;
}

void Image::BuildSimple(Mesh& o_Mesh, const engine::Rect& i_Rect, const Sprite* s) {
    const engine::Rect r = AspectRect(i_Rect, s);
    o_Mesh.Begin(s ? s->Texture() : 0, false);
    o_Mesh.AddQuad({r.x, r.y}, {r.x + r.w, r.y + r.h}, s ? s->UvMin() : Vec2(0), s ? s->UvMax() : Vec2(1));
}

void Image::BuildSliced(Mesh& o_Mesh, const engine::Rect& r, const Sprite& s) {
    const Vec4 bp = s.Border();  // pixels: left, top, right, bottom
    // The lower bound keeps a zero or negative multiplier from dividing by zero or flipping the
    // borders. A 20 pixel border at 100 pixels per unit and multiplier 2 is 0.1 units wide.
    const float unit = s.PixelsPerUnit() * std::max(m_PixelsPerUnitMultiplier, 1e-4f);
    float l = bp.x / unit, t = bp.y / unit, rr = bp.z / unit, b = bp.w / unit;
    // Borders wider than the rectangle shrink together, so small buttons stay round.
    if (l + rr > r.w && l + rr > 0) {
        // Borders of 20 and 20 in a width of 30 give k = 0.75, so both become 15 and the middle
        // column has no width left.
        const float k = r.w / (l + rr);
        l *= k, rr *= k;
    }
    if (t + b > r.h && t + b > 0) {
        const float k = r.h / (t + b);
        t *= k, b *= k;
    }
    const float xs[4] = {r.x, r.x + l, r.x + r.w - rr, r.x + r.w};
    const float ys[4] = {r.y, r.y + t, r.y + r.h - b, r.y + r.h};
    const Vec2 size = s.Size();
    // Texture cuts stay at the full border widths in sprite pixels even when the borders on screen
    // were shrunk, so corners are scaled and not cropped.
    const float us[4] = {0, bp.x, size.x - bp.z, size.x};
    const float vs[4] = {0, bp.y, size.y - bp.w, size.y};
    o_Mesh.Begin(s.Texture(), false);
    for (int iy = 0; iy < 3; ++iy)
        for (int ix = 0; ix < 3; ++ix) {
            if (ix == 1 && iy == 1 && !m_FillCenter) continue;
            // Skips cells with no area, such as the sides of a missing border or a middle squeezed
            // out above.
            if (xs[ix + 1] - xs[ix] <= 0 || ys[iy + 1] - ys[iy] <= 0) continue;
            o_Mesh.AddQuad({xs[ix], ys[iy]}, {xs[ix + 1], ys[iy + 1]}, s.UvAt({us[ix], vs[iy]}),
                           s.UvAt({us[ix + 1], vs[iy + 1]}));
        }
}

void Image::BuildFilled(Mesh& o_Mesh, const engine::Rect& i_Rect, const Sprite* s) {
    // Returns before Begin, so an empty bar adds no batch at all.
    if (m_FillAmount <= 0) return;
    const engine::Rect r = AspectRect(i_Rect, s);
    const Vec2 uv0 = s ? s->UvMin() : Vec2(0), uv1 = s ? s->UvMax() : Vec2(1);
    const float a = m_FillAmount;
    o_Mesh.Begin(s ? s->Texture() : 0, false);
    Vec2 p0{r.x, r.y}, p1{r.x + r.w, r.y + r.h};
    Vec2 t0 = uv0, t1 = uv1;
    switch (m_FillMethod) {
        case FillMethod::Horizontal:
            if (m_FillOrigin == kOriginRight) {
                // The edge opposite the origin moves. With a = 0.25 and a width of 200, the left
                // edge ends up 50 before the right one and the texture starts at three quarters of
                // its range.
                p0.x = p1.x - a * r.w;
                t0.x = uv1.x - a * (uv1.x - uv0.x);
            } else {
                p1.x = p0.x + a * r.w;
                t1.x = uv0.x + a * (uv1.x - uv0.x);
            }
            break;
        case FillMethod::Vertical:
            // Screen y grows downwards: the bottom edge is the larger y.
            if (m_FillOrigin == kOriginTop) {
                p1.y = p0.y + a * r.h;
                t1.y = uv0.y + a * (uv1.y - uv0.y);
            } else {
                p0.y = p1.y - a * r.h;
                t0.y = uv1.y - a * (uv1.y - uv0.y);
            }
            break;
        case FillMethod::Radial360:
            // A full circle is drawn as the plain quad below, since the start and end of the fan
            // would fall on the same point.
            if (a < 1) {
                BuildRadial(o_Mesh, r, uv0, uv1);
                return;
            }
            break;
    }
    o_Mesh.AddQuad(p0, p1, t0, t1);
}

// A fan from the centre over the part of the rectangle swept from the origin direction.
void Image::BuildRadial(Mesh& o_Mesh, const engine::Rect& r, const Vec2& i_UvMin, const Vec2& i_UvMax) {
    const Vec2 c{r.x + 0.5f * r.w, r.y + 0.5f * r.h};
    const Vec2 half{0.5f * r.w, 0.5f * r.h};
    // Directions in screen space (y down): a growing angle turns clockwise on screen.
    float start = 0;
    switch (m_FillOrigin) {
        case k360Bottom: start = 0.5f * math::kPi; break;
        case k360Right: start = 0; break;
        case k360Top: start = -0.5f * math::kPi; break;
        case k360Left: start = math::kPi; break;
        default: start = 0.5f * math::kPi; break;
    }
    const float dir = m_FillClockwise ? 1.0f : -1.0f;
    const float sweep = m_FillAmount * 2 * math::kPi;
    // Follows the direction from the centre until it meets the nearer pair of sides. A component
    // close to zero never reaches its sides, so a huge distance stands in for the division.
    auto onEdge = [&](float angle) {
        const Vec2 d{std::cos(angle), std::sin(angle)};
        const float tx = std::fabs(d.x) > 1e-7f ? half.x / std::fabs(d.x) : 1e30f;
        const float ty = std::fabs(d.y) > 1e-7f ? half.y / std::fabs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    auto uvAt = [&](const Vec2& p) {
        const Vec2 f{(p.x - r.x) / r.w, (p.y - r.y) / r.h};
        return i_UvMin + (i_UvMax - i_UvMin) * f;
    };
    // Corners that fall strictly inside the sweep, in sweep order.
    struct Corner {
        float along;
        Vec2 p;
    } corners[4];
    int n = 0;
    const Vec2 cs[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    for (const Vec2& p : cs) {
        // Angle from the start to the corner, measured in the fill direction and wrapped to one
        // turn, so it can be compared with the sweep. A corner on either end of the sweep is left
        // out because the fan already has a vertex there.
        float along = (std::atan2(p.y - c.y, p.x - c.x) - start) * dir;
        along = math::Repeat(along, 2 * math::kPi);
        if (along > 1e-6f && along < sweep - 1e-6f) corners[n++] = {along, p};
    }
    std::sort(corners, corners + n, [](const Corner& a, const Corner& b) { return a.along < b.along; });
    // BuildFilled has already opened the batch these vertices go into. On a square filled to 0.25
    // clockwise from the bottom, the fan runs from the bottom middle over the bottom left corner
    // to the left middle: one corner, two triangles.
    const uint32_t centre = o_Mesh.AddVertex(c, uvAt(c));
    uint32_t prev = o_Mesh.AddVertex(onEdge(start), uvAt(onEdge(start)));
    for (int i = 0; i < n; ++i) {
        const uint32_t v = o_Mesh.AddVertex(corners[i].p, uvAt(corners[i].p));
        o_Mesh.AddTriangle(centre, prev, v);
        prev = v;
    }
    const Vec2 end = onEdge(start + dir * sweep);
    const uint32_t last = o_Mesh.AddVertex(end, uvAt(end));
    o_Mesh.AddTriangle(centre, prev, last);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Image)
