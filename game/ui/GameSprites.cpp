/*
 * Draws the game's weapon icons, flags and portraits in code and registers them as sprites under
 * "Weapon/", "Flag/" and "Portrait/" names. Pictures are lists of shapes with signed distances,
 * negative inside; a painter turns such a list into the colour of one point, with y growing
 * downwards. Weapons and portraits go through Drawing, which adds the outline and light, while
 * flags have a painter of their own. Create hands the painters to a SpriteFactory and builds them
 * once. The name lists read the same tables as Create, so a new table row yields both a sprite and
 * its name.
 */
#include "ui/GameSprites.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/ui/SpriteFactory.h"
#include "engine/ui/SpriteRegistry.h"
#include "weapons/eWeaponType.h"

namespace {
using engine::Color;
using engine::SpriteFactory;
using engine::Vec2;

// --- a small drawing language: shapes painted in order over a dark outline of their union ---

struct Shape {
    // Kind decides which of the fields below Distance reads: a polygon uses only its points, a
    // circle only a and r. The rest keep their defaults.
    enum class Kind { Circle, Ellipse, Box, Segment, Polygon, Ring };
    Kind kind = Kind::Circle;
    Vec2 a{0}, b{0};  // centre / first point, half size / second point
    float r = 0;      // radius, corner radius, half width or ring radius
    float t = 0;      // ring thickness
    float angle = 0;  // degrees, boxes and ellipses
    std::vector<Vec2> points;
    Color color;
    bool outlined = true;  // takes part in the outline

    // Signed distance from p to the shape's edge, below zero inside. Drawing relies on the sign
    // for filling and on the size for the outline.
    float Distance(const Vec2& p) const {
        switch (kind) {
            case Kind::Circle: return SpriteFactory::Circle(p, a, r);
            case Kind::Ellipse: {
                const Vec2 q = Local(p) / b;
                // Scaled by the shorter half axis, this is exact on the edge but too small along
                // the long axis. With half sizes 50 and 20, a point 10 past the long end gives (60
                // / 50 - 1) * 20 = 4, the same as a point 4 past the short side, so the outline
                // there is 10 wide instead of 4. Neither half size may be zero.
                return (glm::length(q) - 1) * std::min(b.x, b.y);
            }
            // Local returns a point relative to the centre, while RoundedBox is given the centre
            // as well, so a is added back.
            case Kind::Box: return SpriteFactory::RoundedBox(Local(p) + a, a, b, r);
            case Kind::Segment: return SpriteFactory::Segment(p, a, b, r);
            case Kind::Polygon: return SpriteFactory::Polygon(p, points.data(), static_cast<int>(points.size()));
            // The thickness lies half on each side of the radius: r 9 with t 4 covers 7 to 11 from
            // the centre.
            case Kind::Ring: return std::fabs(glm::length(p - a) - r) - 0.5f * t;
        }
        // A kind with no case counts as far away, so it paints nothing and does not affect the
        // outline.
        return 1e9f;
    }
    // The point in the shape's own unrotated frame, relative to its centre.
    Vec2 Local(const Vec2& p) const {
        // The point is turned back by the negative angle instead of turning the shape. At 90
        // degrees a point 10 below the centre becomes (10, 0), so the shape's right side points
        // down: positive angles turn clockwise on screen.
        const float rad = -angle * engine::math::kDeg2Rad, c = std::cos(rad), s = std::sin(rad);
        const Vec2 d = p - a;
        return {c * d.x - s * d.y, s * d.x + c * d.y};
    }
};

Color Hex(unsigned rgb) { return Color::Hex(rgb); }

Shape Circle(Vec2 c, float r, unsigned col) {
    Shape s;
    s.kind = Shape::Kind::Circle, s.a = c, s.r = r, s.color = Hex(col);
    return s;
}
// Both half sizes must be above zero, because Distance divides by them.
Shape Ellipse(Vec2 c, Vec2 half, float angle, unsigned col) {
    Shape s;
    s.kind = Shape::Kind::Ellipse, s.a = c, s.b = half, s.angle = angle, s.color = Hex(col);
    return s;
}
// The corner radius comes before the angle: "10, 12" means corners of 10 on a box turned by 12
// degrees about its own centre.
Shape Box(Vec2 c, Vec2 half, float radius, float angle, unsigned col) {
    Shape s;
    s.kind = Shape::Kind::Box, s.a = c, s.b = half, s.r = radius, s.angle = angle, s.color = Hex(col);
    return s;
}
// halfWidth is measured from the centre line, so 9 gives a bar 18 wide.
Shape Seg(Vec2 a, Vec2 b, float halfWidth, unsigned col) {
    Shape s;
    s.kind = Shape::Kind::Segment, s.a = a, s.b = b, s.r = halfWidth, s.color = Hex(col);
    return s;
}
// The points are copied into the shape, so the temporary list at the call may go away.
Shape Poly(std::initializer_list<Vec2> pts, unsigned col) {
    Shape s;
    s.kind = Shape::Kind::Polygon, s.points = pts, s.color = Hex(col);
    return s;
}
Shape Ring(Vec2 c, float r, float thickness, unsigned col) {
    Shape s;
    s.kind = Shape::Kind::Ring, s.a = c, s.r = r, s.t = thickness, s.color = Hex(col);
    return s;
}
// Details drawn on top that do not widen the outline.
Shape Inner(Shape s) {
    // Drawing still paints the shape and leaves it out of the union only, so a detail reaching
    // past the silhouette has no dark edge there.
    s.outlined = false;
    return s;
}

// The outline grows outwards by this much, so outlined shapes need that margin to the picture's
// border. The portrait disc uses it up exactly: centre 64 plus radius 60 plus 4 is 128.
constexpr float kOutline = 4;
const Color kOutlineColor = Color::Hex(0x23262E);

// Builds a painter that computes one point at a time. i_Height is the picture's height, which must
// not be zero because the light is scaled by it.
SpriteFactory::Painter Drawing(std::vector<Shape> i_Shapes, float i_Height) {
    // The list moves into the closure, so the painter owns its shapes and can be called after this
    // function has returned.
    return [shapes = std::move(i_Shapes), i_Height](const Vec2& p) {
        // The smallest distance is that of the union of the shapes. With no outlined shape it
        // stays huge and no outline is drawn.
        float union_ = 1e9f;
        for (const Shape& s : shapes)
            if (s.outlined) union_ = std::min(union_, s.Distance(p));
        // Painted first and filled right through, so the shapes cover all but the rim. As the
        // distance is that of the union, overlapping shapes get no dark line between them.
        Color out = SpriteFactory::Over(Color::Clear(), kOutlineColor, SpriteFactory::Coverage(union_ - kOutline));
        // A soft light from above: the top of every shape a little brighter than its foot.
        const float light = 1.1f - 0.2f * (p.y / i_Height);
        // Later shapes cover earlier ones, so the order in each list matters: bodies first,
        // details after.
        for (const Shape& s : shapes) {
            const float cover = SpriteFactory::Coverage(s.Distance(p));
            if (cover <= 0) continue;
            Color c = s.color;
            // The light factor runs from 1.1 at y 0 to 0.9 at full height, measured over the whole
            // picture. In the upper half it can push a channel past 1, so each is capped; alpha is
            // left alone.
            c.r = std::min(1.0f, c.r * light), c.g = std::min(1.0f, c.g * light), c.b = std::min(1.0f, c.b * light);
            out = SpriteFactory::Over(out, c, cover);
        }
        return out;
    };
}

// Points evenly spaced on a circle, alternating radii (stars, spikes).
std::vector<Vec2> StarPoints(Vec2 c, int tips, float outer, float inner, float startDeg) {
    // Gives 2 * tips points, 180 / tips degrees apart: 5 tips make 10 points with steps of 36
    // degrees. Even indices are tips and odd ones the notches between them. As y grows downwards,
    // a start of -90 puts the first tip at the top.
    std::vector<Vec2> pts;
    for (int i = 0; i < tips * 2; ++i) {
        const float ang = (startDeg + 180.0f * static_cast<float>(i) / static_cast<float>(tips)) * engine::math::kDeg2Rad;
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back(c + Vec2(std::cos(ang), std::sin(ang)) * r);
    }
    return pts;
}
Shape Star(Vec2 c, int tips, float outer, float inner, float startDeg, unsigned col) {
    Shape s;
    s.kind = Shape::Kind::Polygon, s.points = StarPoints(c, tips, outer, inner, startDeg), s.color = Hex(col);
    return s;
}

// Palette shared by the icons.
constexpr unsigned kSteel = 0xD3DCE6, kSteelDark = 0x8795A5, kWood = 0xB07038, kWoodDark = 0x7A4A22, kRed = 0xE5483F,
                   kGreen = 0x58B368, kGreenDark = 0x357A43, kYellow = 0xFFD23F, kBlack = 0x3A3F4B, kGold = 0xF2C14E,
                   kGoldDark = 0xC8912B, kOrange = 0xFF8F2E, kWhite = 0xFAFAFA, kPurple = 0x8E5BC4, kCyan = 0x6CF6FF;

// Coordinates are for a 128 x 128 picture, the size Create registers. A type without a case leaves
// the switch and gets the plain disc at the end.
std::vector<Shape> WeaponShapes(eWeaponType i_Type) {
    switch (i_Type) {
        case eWeaponType::Knife:
            return {Seg({24, 104}, {46, 82}, 9, kWood), Seg({36, 74}, {54, 92}, 4, kSteelDark),
                    Poly({{46, 78}, {100, 24}, {106, 22}, {104, 28}, {52, 86}}, kSteel)};
        case eWeaponType::Grenade:
            // The two bars reach 33 from the centre, just inside the body's radius of 34, so they
            // need no outline of their own.
            return {Circle({64, 76}, 34, kGreen), Box({64, 38}, {13, 8}, 2, 0, kSteelDark), Ring({86, 30}, 9, 4, kSteel),
                    Inner(Box({64, 76}, {33, 2.5f}, 1, 0, kGreenDark)), Inner(Box({64, 76}, {2.5f, 33}, 1, 0, kGreenDark))};
        case eWeaponType::TNT:
            // The sticks are 20 wide and 22 apart, which leaves gaps of 2. The outline reaches 4
            // from each side, so it fills them and shows as dark lines between the sticks.
            return {Box({42, 74}, {10, 32}, 4, 0, kRed), Box({64, 74}, {10, 32}, 4, 0, kRed),
                    Box({86, 74}, {10, 32}, 4, 0, kRed), Box({64, 74}, {33, 5}, 1, 0, kBlack),
                    Seg({64, 42}, {76, 22}, 2.5f, kBlack), Star({78, 20}, 5, 11, 5, 0, kYellow)};
        case eWeaponType::MobilePhone:
            // Each box turns about its own centre, so the small circle had to be placed by hand to
            // follow the tilt: 40 below the centre, turned by 12 degrees, lands near (55.7,
            // 103.1).
            return {Box({64, 64}, {28, 46}, 10, 12, 0x2F3440), Inner(Box({64, 60}, {21, 34}, 3, 12, 0x5AB0FF)),
                    Inner(Circle({55, 104}, 4, 0x8C93A3))};
        case eWeaponType::Rock:
            return {Poly({{24, 86}, {34, 50}, {62, 30}, {94, 38}, {108, 72}, {92, 100}, {50, 104}}, 0x9A9A9A),
                    Inner(Poly({{40, 56}, {62, 40}, {86, 46}, {70, 60}}, 0xBDBDBD)),
                    Inner(Circle({80, 82}, 6, 0x7F7F7F))};
        case eWeaponType::BowlingBall:
            return {Circle({64, 64}, 42, 0x3D4A9E), Inner(Circle({56, 44}, 6, 0x1A1F40)), Inner(Circle({73, 42}, 6, 0x1A1F40)),
                    Inner(Circle({66, 58}, 6, 0x1A1F40)), Inner(Circle({44, 80}, 10, 0x5563B8))};
        case eWeaponType::BallWithSpikes:
            // The disc's radius of 31 hides the star's notches at 28, so only separate spikes
            // stick out. The mace's head works the same way with 22 over 20.
            return {Star({64, 64}, 8, 50, 28, -90, kSteelDark), Circle({64, 64}, 31, 0x5B616E),
                    Inner(Circle({54, 54}, 8, 0x7B8290))};
        case eWeaponType::Hammer:
            return {Seg({38, 108}, {72, 50}, 7, kWood), Box({78, 42}, {30, 14}, 3, -32, kSteel),
                    Inner(Box({58, 30}, {6, 13}, 2, -32, kSteelDark))};
        case eWeaponType::Mase:
            return {Seg({32, 110}, {68, 64}, 6, kWood), Star({78, 48}, 7, 34, 20, -90, kSteelDark),
                    Circle({78, 48}, 22, kSteel)};
        case eWeaponType::Football: {
            // With equal radii the star turns into a regular ten-sided patch.
            std::vector<Shape> s = {Circle({64, 64}, 42, kWhite), Inner(Star({64, 64}, 5, 14, 14, -90, kBlack))};
            for (int i = 0; i < 5; ++i) {
                // The five seams start straight up and are 72 degrees apart, so each begins on
                // every second corner of the patch. The first runs from (64, 50) to (64, 24).
                const float a = (-90.0f + 72.0f * static_cast<float>(i)) * engine::math::kDeg2Rad;
                const Vec2 d(std::cos(a), std::sin(a));
                s.push_back(Inner(Seg(Vec2(64) + d * 14.0f, Vec2(64) + d * 40.0f, 2.5f, kBlack)));
            }
            return s;
        }
        case eWeaponType::ClusterGrenade:
            return {Circle({44, 82}, 22, kRed), Circle({86, 82}, 22, kRed), Circle({64, 48}, 22, kRed),
                    Box({64, 24}, {8, 6}, 2, 0, kSteelDark), Inner(Circle({58, 42}, 6, 0xFF8A80))};
        case eWeaponType::HomingMissle:
            // At -45 degrees the long axis of the body points up and to the right. The flames come
            // first in the list so that the body covers their near ends.
            return {Poly({{26, 90}, {16, 112}, {40, 104}}, kOrange), Poly({{30, 78}, {24, 104}, {50, 98}}, kRed),
                    Box({66, 62}, {44, 11}, 11, -45, 0xE8ECF1), Poly({{88, 24}, {104, 24}, {104, 40}, {94, 34}}, kRed),
                    Inner(Circle({70, 58}, 5, 0x5AB0FF))};
        case eWeaponType::RPG:
            return {Box({62, 66}, {50, 9}, 4, -25, 0x6B7B3A), Poly({{98, 36}, {120, 30}, {112, 52}}, 0x4B5727),
                    Ellipse({102, 42}, {16, 11}, -25, 0x8A9A4A), Box({56, 84}, {5, 12}, 2, 10, kBlack)};
        case eWeaponType::Axe:
            return {Seg({40, 112}, {76, 26}, 6, kWood), Poly({{68, 26}, {100, 28}, {110, 60}, {80, 56}}, kSteel),
                    Inner(Seg({72, 32}, {80, 52}, 2, kSteelDark))};
        case eWeaponType::ButcherKnife:
            return {Seg({22, 108}, {42, 88}, 9, kWood), Box({74, 56}, {36, 20}, 3, -45, kSteel),
                    Inner(Circle({88, 42}, 5, kSteelDark))};
        case eWeaponType::ChainSaw:
            // The bar and its inner stripe come before the orange body, which hides their rear
            // ends. An inner detail put later in the list would lie over the body instead.
            return {Box({86, 58}, {34, 9}, 9, -20, kSteel), Inner(Box({86, 58}, {30, 3}, 2, -20, kSteelDark)),
                    Box({44, 76}, {26, 20}, 7, -20, kOrange), Seg({26, 56}, {50, 46}, 5, kBlack),
                    Inner(Circle({40, 80}, 6, kBlack))};
        case eWeaponType::LaserSword:
            return {Seg({52, 80}, {106, 24}, 8, kCyan), Inner(Seg({52, 80}, {104, 26}, 3.5f, kWhite)),
                    Seg({28, 104}, {50, 82}, 7, 0x4A505C), Inner(Seg({40, 94}, {44, 90}, 6, kRed))};
        case eWeaponType::Scissors:
            return {Poly({{58, 68}, {104, 20}, {108, 26}, {66, 74}}, kSteel), Poly({{60, 60}, {104, 104}, {98, 108}, {54, 66}}, kSteel),
                    Ring({40, 52}, 13, 7, kRed), Ring({40, 86}, 13, 7, kRed), Inner(Circle({62, 66}, 3.5f, kSteelDark))};
        case eWeaponType::Sword:
            return {Poly({{50, 70}, {100, 20}, {110, 18}, {108, 28}, {58, 78}}, kSteel), Seg({40, 62}, {66, 88}, 5, kGold),
                    Seg({30, 98}, {46, 82}, 6, kWoodDark), Circle({26, 102}, 7, kGold)};
        case eWeaponType::ThorsHammer:
            // The handle starts at y 62 while the head reaches down to 64, so the head, painted
            // later, covers the joint.
            return {Seg({64, 62}, {64, 114}, 7, kWoodDark), Box({64, 42}, {38, 22}, 4, 0, 0x9AA4B1),
                    Inner(Poly({{66, 26}, {56, 44}, {66, 44}, {60, 58}, {74, 38}, {64, 38}}, kYellow))};
        case eWeaponType::WitchBomb:
            return {Circle({64, 78}, 32, 0x5B2C83), Poly({{40, 50}, {88, 50}, {70, 12}}, 0x3B1C58),
                    Box({64, 50}, {30, 5}, 2, 0, 0x3B1C58), Inner(Box({64, 44}, {14, 3}, 1, 0, kYellow)),
                    Inner(Circle({52, 70}, 8, 0x7E4BB0))};
        case eWeaponType::HolyGrenade:
            return {Circle({64, 78}, 32, kGold), Box({64, 34}, {5, 17}, 2, 0, kGold), Box({64, 30}, {14, 5}, 2, 0, kGold),
                    Inner(Box({64, 60}, {30, 4}, 1, 0, kGoldDark)), Inner(Circle({54, 72}, 7, 0xFFE38A))};
        case eWeaponType::Molotov:
            return {Box({64, 82}, {22, 28}, 10, 0, 0x3FA34D), Box({64, 44}, {8, 14}, 3, 0, 0x3FA34D),
                    Poly({{56, 34}, {72, 34}, {78, 16}, {64, 24}, {54, 12}}, kOrange),
                    Inner(Poly({{60, 32}, {68, 32}, {70, 22}, {64, 26}}, kYellow)),
                    Inner(Box({64, 88}, {16, 12}, 4, 0, 0xE9A23B))};
        case eWeaponType::Banana: {
            // A crescent: a disc with a shifted disc taken out, tipped with brown ends.
            Shape body;
            body.kind = Shape::Kind::Polygon;
            // Walks the outer arc from 200 down to 50 degrees in 17 points. The factor of -52
            // mirrors the direction, so the arc runs from about (118.9, 22.2) through the bottom
            // to about (36.6, 79.8).
            for (int i = 0; i <= 16; ++i) {
                const float ang = (200.0f - 150.0f * static_cast<float>(i) / 16.0f) * engine::math::kDeg2Rad;
                body.points.push_back(Vec2(70, 40) + Vec2(std::cos(ang), -std::sin(ang)) * -52.0f);
            }
            // The inner arc is walked backwards, from 50 degrees up to 200, so that it begins
            // beside the end of the outer one. In the same order as the outer arc, the polygon's
            // edge would cross itself.
            for (int i = 16; i >= 0; --i) {
                const float ang = (200.0f - 150.0f * static_cast<float>(i) / 16.0f) * engine::math::kDeg2Rad;
                body.points.push_back(Vec2(70, 30) + Vec2(std::cos(ang), -std::sin(ang)) * -36.0f);
            }
            body.color = Hex(kYellow);
            // Index 16 is the last point of the outer arc, as the first loop adds 17. It has to
            // change together with the loop's step count.
            return {body, Inner(Circle(body.points.front(), 5, kWoodDark)), Inner(Circle(body.points[16], 4, kWoodDark))};
        }
        case eWeaponType::Shuriken:
            // A start of -45 puts the four tips on the diagonals and the notches straight up,
            // down, left and right.
            return {Star({64, 64}, 4, 50, 14, -45, kSteel), Inner(Circle({64, 64}, 8, kBlack))};
        case eWeaponType::PosionFlask:
            return {Circle({64, 80}, 30, 0x7ED957), Box({64, 42}, {9, 14}, 3, 0, 0xCFE8FF), Box({64, 26}, {11, 6}, 2, 0, kWood),
                    Inner(Circle({54, 74}, 5, kWhite)), Inner(Circle({70, 88}, 4, kWhite)), Inner(Circle({62, 94}, 3, kWhite))};
        case eWeaponType::Skunk:
            return {Ellipse({88, 46}, {18, 30}, 25, kBlack), Ellipse({56, 78}, {34, 22}, 0, kBlack), Circle({28, 82}, 16, kBlack),
                    Inner(Seg({44, 64}, {90, 30}, 5, kWhite)), Inner(Circle({24, 78}, 3, kWhite)), Inner(Circle({16, 88}, 3, 0xFF8FB0))};
        case eWeaponType::Chicken:
            // The legs are listed before the body, which covers their upper ends: they start at y
            // 96 and the body reaches down to 100.
            return {Seg({56, 96}, {52, 114}, 3, kOrange), Seg({70, 96}, {74, 114}, 3, kOrange), Ellipse({60, 74}, {34, 26}, 0, kWhite),
                    Circle({86, 44}, 16, kWhite), Circle({84, 26}, 6, kRed), Circle({94, 28}, 5, kRed),
                    Poly({{100, 42}, {114, 46}, {100, 52}}, kOrange), Inner(Circle({90, 40}, 3, kBlack)),
                    Inner(Ellipse({54, 74}, {18, 10}, -15, 0xE3E3E3))};
        case eWeaponType::Chihuahua:
            // The outer ears go under the head and their pink insides over it, so the insides are
            // listed after the head circle.
            return {Poly({{36, 50}, {26, 12}, {60, 40}}, 0xD9A066), Poly({{92, 50}, {102, 12}, {68, 40}}, 0xD9A066),
                    Circle({64, 70}, 32, 0xD9A066), Inner(Poly({{38, 44}, {32, 22}, {52, 40}}, 0xF5C9A0)),
                    Inner(Poly({{90, 44}, {96, 22}, {76, 40}}, 0xF5C9A0)), Inner(Ellipse({64, 86}, {16, 12}, 0, 0xF5DDBF)),
                    Inner(Circle({50, 66}, 6, kBlack)), Inner(Circle({78, 66}, 6, kBlack)), Inner(Circle({64, 82}, 4, kBlack))};
        case eWeaponType::Shark:
            return {Poly({{14, 58}, {6, 34}, {30, 56}}, 0x6C8EAD), Poly({{58, 46}, {70, 18}, {80, 48}}, 0x6C8EAD),
                    Ellipse({64, 66}, {50, 20}, 0, 0x6C8EAD), Inner(Ellipse({72, 76}, {36, 9}, 0, 0xF0F4F8)),
                    Inner(Circle({96, 60}, 3.5f, kBlack)), Inner(Poly({{98, 72}, {112, 70}, {104, 78}}, kWhite))};
    }
    return {Circle({64, 64}, 40, kSteel)};
}

// --- flags: simple geometric national flags ---

struct FlagDef {
    // Joined to "Flag/" to form the sprite's name, both in Create and in FlagNames.
    const char* name;
    std::vector<Shape> shapes;  // over a white field, 96 x 64
};

// Turns two corners into the centre and half size a box needs: (26, 0) to (40, 64) becomes centre
// (33, 32) and half size (7, 32).
Shape Field(float x0, float y0, float x1, float y1, unsigned col) {
    return Box({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, {(x1 - x0) * 0.5f, (y1 - y0) * 0.5f}, 0, 0, col);
}
std::vector<Shape> Vertical3(unsigned a, unsigned b, unsigned c) {
    return {Field(0, 0, 32, 64, a), Field(32, 0, 64, 64, b), Field(64, 0, 96, 64, c)};
}
std::vector<Shape> Horizontal3(unsigned a, unsigned b, unsigned c) {
    return {Field(0, 0, 96, 22, a), Field(0, 21.5f, 96, 43, b), Field(0, 42.5f, 96, 64, c)};
}
std::vector<Shape> Horizontal2(unsigned a, unsigned b) { return {Field(0, 0, 96, 32, a), Field(0, 32, 96, 64, b)}; }
// The cross is 14 wide and the inner one 6, which leaves an edge of 4 on each side. The inner
// colour counts only with hasInner, since its default of 0 would be painted as black.
std::vector<Shape> Nordic(unsigned field, unsigned cross, unsigned inner = 0, bool hasInner = false) {
    std::vector<Shape> s = {Field(0, 0, 96, 64, field), Field(26, 0, 40, 64, cross), Field(0, 25, 96, 39, cross)};
    if (hasInner) s.push_back(Field(30, 0, 36, 64, inner)), s.push_back(Field(0, 29, 96, 35, inner));
    return s;
}

const std::vector<FlagDef>& Flags() {
    // Built on the first call and kept for good, so references to it stay valid. Create and
    // FlagNames both read it and therefore agree on names and order.
    static const std::vector<FlagDef> flags = {
        {"France", Vertical3(0x1F4FA8, 0xFFFFFF, 0xE0323C)},
        {"Germany", Horizontal3(0x222222, 0xDD2A2A, 0xF7C531)},
        {"Italy", Vertical3(0x1E9650, 0xFFFFFF, 0xD9303A)},
        {"Japan", {Field(0, 0, 96, 64, 0xFFFFFF), Circle({48, 32}, 17, 0xC8283A)}},
        {"Ireland", Vertical3(0x1F9A5A, 0xFFFFFF, 0xF28A30)},
        {"Netherlands", Horizontal3(0xC5283A, 0xFFFFFF, 0x24479B)},
        {"Poland", Horizontal2(0xFFFFFF, 0xDC2F45)},
        {"Ukraine", Horizontal2(0x2F66C4, 0xF7D02F)},
        {"Belgium", Vertical3(0x222222, 0xF7D02F, 0xE0323C)},
        {"Austria", Horizontal3(0xD62F3C, 0xFFFFFF, 0xD62F3C)},
        {"Sweden", Nordic(0x2F6AB5, 0xF9CB2F)},
        {"Denmark", Nordic(0xC9283A, 0xFFFFFF)},
        {"Finland", Nordic(0xFFFFFF, 0x2A4F9B)},
        {"Norway", Nordic(0xC9283A, 0xFFFFFF, 0x2A3F7E, true)},
        {"Switzerland",
         {Field(0, 0, 96, 64, 0xD8283A), Field(43, 16, 53, 48, 0xFFFFFF), Field(32, 27, 64, 37, 0xFFFFFF)}},
        {"Bangladesh", {Field(0, 0, 96, 64, 0x1F7A4A), Circle({42, 32}, 17, 0xE0323C)}},
        {"Indonesia", Horizontal2(0xD8283A, 0xFFFFFF)},
        {"Nigeria", Vertical3(0x1F8A4A, 0xFFFFFF, 0x1F8A4A)},
        {"Estonia", Horizontal3(0x2F6AC4, 0x222222, 0xFFFFFF)},
        {"Hungary", Horizontal3(0xD4363C, 0xFFFFFF, 0x3C8A4E)},
        {"Colombia", {Field(0, 0, 96, 32, 0xF7D02F), Field(0, 32, 96, 48, 0x2A4F9B), Field(0, 48, 96, 64, 0xD8283A)}},
        {"Thailand",
         {Field(0, 0, 96, 64, 0xD8283A), Field(0, 10.5f, 96, 53.5f, 0xFFFFFF), Field(0, 21.5f, 96, 42.5f, 0x2A3F7E)}},
    };
    return flags;
}

SpriteFactory::Painter FlagPainter(const FlagDef& i_Flag) {
    // The closure copies the shapes, so the painter does not depend on the table row it was made
    // from.
    return [shapes = i_Flag.shapes](const Vec2& p) {
        // The flag fills a rounded card with a thin dark rim.
        const float card = SpriteFactory::RoundedBox(p, {48, 32}, {46, 30}, 6);
        // Starting from white gives the field that the shapes lie on, so a flag with bare areas
        // shows white there.
        Color c = Color::White();
        for (const Shape& s : shapes) c = SpriteFactory::Over(c, s.color, SpriteFactory::Coverage(s.Distance(p)));
        // This is covered where the card distance lies between -2 and 0: a band 2 wide just inside
        // the edge, which the next step darkens with 35 percent black.
        const float rim = SpriteFactory::Coverage(std::fabs(card + 1.0f) - 1.0f);
        c = SpriteFactory::Over(c, Color{0, 0, 0, 0.35f}, rim);
        // Cutting the alpha last trims stripes and rim alike to the rounded card, which spans 2 to
        // 94 across and 2 to 62 down.
        c.a *= SpriteFactory::Coverage(card);
        return c;
    };
}

// --- portraits: a round head over a coloured disc ---

struct Look {
    std::string name;
    unsigned background, skin, hair;
    // Short, Long and Mask use the hair colour, Bald uses neither, and the other tops use accent.
    // A value in an unused field has no effect on the picture.
    enum class Top { Short, Long, Bald, Cap, Mask, Bandana, Helmet, Hat, Visor } top;
    unsigned accent;
    // Read by PortraitPainter, not by PortraitShapes: it changes the mouth only.
    bool sad = false;
};

std::vector<Shape> PortraitShapes(const Look& k) {
    std::vector<Shape> s;
    // The only outlined shape of a portrait; all that follows is wrapped in Inner, so the dark rim
    // runs around the disc and not around the head.
    s.push_back(Circle({64, 64}, 60, k.background));
    // Long hair needs two parts. This one lies behind the head and shows at its sides, being 40
    // wide from the middle against the head's 32; the switch adds the fringe on top.
    if (k.top == Look::Top::Long) s.push_back(Inner(Ellipse({64, 66}, {40, 44}, 0, k.hair)));
    s.push_back(Inner(Ellipse({64, 70}, {32, 36}, 0, k.skin)));
    s.push_back(Inner(Circle({30, 72}, 7, k.skin)));
    s.push_back(Inner(Circle({98, 72}, 7, k.skin)));
    switch (k.top) {
        case Look::Top::Short: s.push_back(Inner(Ellipse({64, 44}, {34, 16}, 0, k.hair))); break;
        case Look::Top::Long: s.push_back(Inner(Ellipse({64, 42}, {36, 16}, 0, k.hair))); break;
        case Look::Top::Bald: break;
        case Look::Top::Cap:
            s.push_back(Inner(Ellipse({64, 42}, {34, 18}, 0, k.accent)));
            s.push_back(Inner(Box({80, 48}, {22, 4}, 4, 0, k.accent)));
            break;
        case Look::Top::Mask:
            // The hair colour covers the upper face, then a box in the skin colour opens a slot
            // from y 58 to 74, where the eyes at 66 are drawn later.
            s.push_back(Inner(Ellipse({64, 54}, {35, 30}, 0, k.hair)));
            s.push_back(Inner(Box({64, 66}, {28, 8}, 7, 0, k.skin)));
            break;
        case Look::Top::Bandana:
            s.push_back(Inner(Ellipse({64, 44}, {34, 16}, 0, k.accent)));
            s.push_back(Inner(Poly({{92, 44}, {108, 36}, {104, 54}}, k.accent)));
            // The patch takes the place of the right eye, which is left out further down for this
            // top.
            s.push_back(Inner(Circle({78, 70}, 8, 0x23262E)));
            break;
        case Look::Top::Helmet:
            s.push_back(Inner(Ellipse({64, 50}, {36, 30}, 0, k.accent)));
            s.push_back(Inner(Box({64, 68}, {28, 5}, 2, 0, 0x23262E)));
            break;
        case Look::Top::Hat:
            s.push_back(Inner(Box({64, 38}, {44, 5}, 4, 0, k.accent)));
            s.push_back(Inner(Box({64, 26}, {22, 14}, 6, 0, k.accent)));
            break;
        case Look::Top::Visor:
            s.push_back(Inner(Ring({64, 66}, 40, 10, k.accent)));
            s.push_back(Inner(Box({64, 62}, {26, 12}, 8, 0, 0x9FD8FF)));
            break;
    }
    // Eyes are painted after the headgear and would lie on top of a closed helmet or visor, so
    // those two go without.
    if (k.top != Look::Top::Helmet && k.top != Look::Top::Visor) {
        const bool patch = k.top == Look::Top::Bandana;
        s.push_back(Inner(Circle({50, 66}, 5, 0x23262E)));
        if (!patch) s.push_back(Inner(Circle({78, 66}, 5, 0x23262E)));
        s.push_back(Inner(Circle({48, 64}, 1.6f, 0xFFFFFF)));
    }
    s.push_back(Inner(Circle({44, 80}, 5, 0xFF9A9A)));
    s.push_back(Inner(Circle({84, 80}, 5, 0xFF9A9A)));
    return s;
}

// Draws the smile as a real curve: the lower half of a ring under the eyes.
SpriteFactory::Painter PortraitPainter(const Look& i_Look) {
    // The mouth is added over the finished drawing, so it gets neither outline nor light, and it
    // appears on every portrait, whatever the headgear.
    SpriteFactory::Painter base = Drawing(PortraitShapes(i_Look), 128);
    const bool sad = i_Look.sad;
    return [base, sad](const Vec2& p) {
        Color c = base(p);
        // The ring's centre sits above the smile and below the frown. The smile's lowest point is
        // at 76 + 12 = 88, the frown's highest at 96 - 12 = 84.
        const Vec2 mouth = sad ? Vec2(64, 96) : Vec2(64, 76);
        const float ring = std::fabs(glm::length(p - mouth) - 12) - 2;
        // Keeps only the part of the ring more than 6 from its centre line. For a sad face that is
        // the upper arc, despite the variable's name.
        const bool lower = sad ? p.y < mouth.y - 6 : p.y > mouth.y + 6;
        if (lower) c = SpriteFactory::Over(c, Color::Hex(0x23262E), SpriteFactory::Coverage(ring));
        return c;
    };
}

const std::vector<Look>& Looks() {
    using T = Look::Top;
    // The columns follow the fields of Look: name, background, skin, hair, top, accent, sad. Rows
    // whose top does not use accent pass 0. The row order is also the order of PortraitNames.
    static const std::vector<Look> looks = {
        {"Opponent1", 0xFF8A65, 0xF2C8A0, 0x5A3A22, T::Short, 0, false},
        {"Opponent2", 0x64B5F6, 0xE0A878, 0x2B1E16, T::Long, 0, false},
        {"Opponent3", 0x81C784, 0x8D5A3B, 0x1E1410, T::Cap, 0xE5483F, false},
        {"Opponent4", 0xBA68C8, 0xF6D2B5, 0xE8C15A, T::Long, 0, false},
        {"Opponent5", 0xFFD54F, 0xC68A5E, 0x3A2A20, T::Bald, 0, false},
        {"Opponent6", 0x4DB6AC, 0xF2C8A0, 0xB5522E, T::Short, 0, false},
        {"Opponent7", 0xF06292, 0x6D452D, 0x151010, T::Hat, 0x4A3728, false},
        {"Opponent8", 0x90A4AE, 0xE8B894, 0x777777, T::Bandana, 0x3D8BFD, false},
        {"Classic", 0x5C9DF5, 0xF2C8A0, 0x5A3A22, T::Short, 0, false},
        {"Ninja", 0x424B5C, 0xF2C8A0, 0x23262E, T::Mask, 0, false},
        {"Pirate", 0x4FC3F7, 0xE0A878, 0x2B1E16, T::Bandana, 0xE5483F, false},
        {"Robot", 0x78909C, 0xB0BEC5, 0x607D8B, T::Helmet, 0x90A4AE, false},
        {"Knight", 0xA1887F, 0xF2C8A0, 0x5A3A22, T::Helmet, 0xC0C8D2, false},
        {"Cowboy", 0xFFB74D, 0xE0A878, 0x5A3A22, T::Hat, 0x8D5A3B, false},
        {"Astronaut", 0x283593, 0xF2C8A0, 0x5A3A22, T::Visor, 0xECEFF1, false},
        {"Zombie", 0x9CCC65, 0x8BC34A, 0x33691E, T::Short, 0, true},
    };
    return looks;
}
}  // namespace

void GameSprites::Create() {
    // One sprite stands for the whole set, so later calls return at once. The text must match what
    // WeaponSpriteName gives for the knife, or each call would build everything again.
    if (engine::SpriteRegistry::Has("Weapon/Knife")) return;
    SpriteFactory factory;
    // Relies on the enum running without gaps from 0 to Shark. A type added after Shark gets no
    // sprite until this bound moves, and a number without a case in WeaponShapes gets the plain
    // disc.
    for (int i = 0; i <= static_cast<int>(eWeaponType::Shark); ++i)
        factory.Add(WeaponSpriteName(i), 128, 128, Drawing(WeaponShapes(static_cast<eWeaponType>(i)), 128));
    for (const FlagDef& f : Flags()) factory.Add(std::string("Flag/") + f.name, 96, 64, FlagPainter(f));
    for (const Look& k : Looks()) factory.Add("Portrait/" + k.name, 128, 128, PortraitPainter(k));
    // Comes after all three groups have been added, so they are built together.
    factory.Build(1024);
}

// Made once from the flag table and usable before Create has run, though the sprites themselves
// exist only after it. The prefix must stay equal to the one in Create.
const std::vector<std::string>& GameSprites::FlagNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const FlagDef& f : Flags()) out.push_back(std::string("Flag/") + f.name);
        return out;
    }();
    return names;
}

const std::vector<std::string>& GameSprites::PortraitNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Look& k : Looks()) out.push_back("Portrait/" + k.name);
        return out;
    }();
    return names;
}

// Create registers the icons through this same function, so a lookup by type number finds the
// matching key. The number is cast without a range check, so the caller must pass a real weapon
// type.
std::string GameSprites::WeaponSpriteName(int i_WeaponType) {
    return std::string("Weapon/") + std::string(engine::EnumName(static_cast<eWeaponType>(i_WeaponType)));
}
