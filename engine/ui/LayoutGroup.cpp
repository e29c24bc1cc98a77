/*
 * Apply lists the active children that have a rectangle, compares a hash of their state with the
 * one from the last layout, and stops there if nothing is dirty and the hash agrees. Otherwise it
 * measures each child, divides the axis between them and writes anchors, size and position into
 * their RectTransforms. PreferredSizeOf and Apply call each other, so nested groups are laid out
 * before their parent measures them. Signature reads the child list that Apply has just filled.
 */
#include "engine/ui/LayoutGroup.h"

#include <cstring>

#include "engine/assets/Reflector.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    template <class T>
    void Add(const T& v) {
        // Hashes the raw bytes in order, so swapping two children changes the result, and T must
        // be trivially copyable with no padding bytes.
        unsigned char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        for (unsigned char c : b) h = (h ^ c) * 1099511628211ull;
    }
};
}  // namespace

LayoutGroup::~LayoutGroup() {
    if (RectTransform* rt = FindRect()) rt->ClearCompanion(this);
}

void LayoutGroup::Reflect(Reflector& r) {
    r("padding", m_Padding)("spacing", m_Spacing)("childAlignment", m_ChildAlignment)("controlChildWidth", m_ControlWidth)(
        "controlChildHeight", m_ControlHeight)("childForceExpandWidth", m_ExpandWidth)(
        "childForceExpandHeight", m_ExpandHeight)("fitContent", m_FitContent);
    // Reading writes the fields directly, past the setters that would mark the group dirty.
    if (r.IsReading()) SetDirty();
}

void LayoutGroup::Awake() {
    RectTransform& rt = GetRectTransform();
    // The first group on an object keeps the slot. ClearCompanion compares identity, so a later
    // group that never got the slot cannot empty it when destroyed.
    if (!rt.GetLayoutGroup()) rt.SetCompanion(this);
}

void LayoutGroup::OnEnable() { SetDirty(); }

void LayoutGroup::OnDestroy() {
    if (RectTransform* rt = FindRect()) rt->ClearCompanion(this);
}

Vec2 LayoutGroup::PreferredSizeOf(RectTransform& i_Rect) {
    SceneObject& o = i_Rect.GetSceneObject();
    if (LayoutGroup* g = i_Rect.GetLayoutGroup(); g && g->IsEnabled()) {
        // Apply has to come first, because ContentSize only holds the result of the last layout.
        g->Apply();
        return g->ContentSize();
    }
    if (Text* t = o.GetComponent<Text>(); t && t->IsEnabled()) return {t->PreferredWidth(), t->PreferredHeight()};
    return i_Rect.Size();
}

uint64_t LayoutGroup::Signature() {
    Hasher h;
    h.Add(GetRectTransform().Size());
    h.Add(m_Children.size());
    // Preferred sizes matter only if the group controls a dimension; asking for them also lays out
    // nested groups.
    const bool control = m_ControlWidth || m_ControlHeight;
    for (RectTransform* c : m_Children) {
        h.Add(c);
        h.Add(c->Pivot());
        h.Add(control ? PreferredSizeOf(*c) : c->Size());
    }
    return h.h;
}

void LayoutGroup::Apply() {
    SceneObject& o = GetSceneObject();
    m_Children.clear();
    for (size_t i = 0; i < o.ChildCount(); ++i)
        if (SceneObject* c = o.GetChild(i); c->ActiveSelf())
            if (RectTransform* rt = c->GetComponent<RectTransform>()) m_Children.push_back(rt);
    if (!m_Dirty && Signature() == m_Signature) return;

    RectTransform& self = GetRectTransform();
    const int a = m_Axis == Axis::Horizontal ? 0 : 1, b = 1 - a;
    const bool control[2] = {m_ControlWidth, m_ControlHeight};
    const bool expand[2] = {m_ExpandWidth, m_ExpandHeight};
    // The alignment value is read as row * 3 + column: 5 gives column 2 and row 1, so the
    // fractions are 1 (right) and 0.5 (middle).
    const int column = static_cast<int>(m_ChildAlignment) % 3, row = static_cast<int>(m_ChildAlignment) / 3;
    const Vec2 frac{0.5f * static_cast<float>(column), 0.5f * static_cast<float>(row)};
    const Vec2 padMin{m_Padding.x, m_Padding.y}, padMax{m_Padding.z, m_Padding.w};
    const size_t n = m_Children.size();

    m_Sizes.resize(n);
    float total = n > 1 ? m_Spacing * static_cast<float>(n - 1) : 0;
    float crossMax = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 current = m_Children[i]->Size();
        const Vec2 preferred = (control[0] || control[1]) ? PreferredSizeOf(*m_Children[i]) : current;
        m_Sizes[i] = {control[0] ? preferred.x : current.x, control[1] ? preferred.y : current.y};
        total += m_Sizes[i][a];
        crossMax = std::max(crossMax, m_Sizes[i][b]);
    }
    // The resize must precede the reading of avail. Children of 50 and 70 with spacing 10 and
    // padding 5 + 5 total 130, so the group becomes 140 and no free space is left.
    if (m_FitContent)
        self.SetSizeWithCurrentAnchors(a == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                       total + padMin[a] + padMax[a]);
    const Vec2 avail = self.Size() - padMin - padMax;

    // Free space along the axis goes to the children (forced expansion) or to the alignment.
    const float extra = expand[a] && n > 0 && avail[a] > total ? (avail[a] - total) / static_cast<float>(n) : 0;
    // With 300 available and two children of 100 at spacing 20, total is 220, each child gets 40
    // extra and used is 300. Without expansion the remainder, negative on overflow, is placed by
    // the alignment fraction.
    const float used = total + extra * static_cast<float>(n);
    float cursor = padMin[a] + (avail[a] - used) * frac[a];
    for (size_t i = 0; i < n; ++i) {
        Vec2 s = m_Sizes[i];
        float slot = s[a];
        if (extra > 0) {
            // A controlled child grows into its slot; another keeps its size and is aligned inside
            // the wider slot.
            if (control[a]) s[a] += extra;
            slot += extra;
        }
        if (control[b] && expand[b]) s[b] = avail[b];
        Vec2 corner;
        corner[a] = cursor + (slot - s[a]) * frac[a];
        corner[b] = padMin[b] + (avail[b] - s[b]) * frac[b];
        RectTransform& c = *m_Children[i];
        // With both anchors on the parent's top-left corner, sizeDelta is the size itself and the
        // position is the corner plus the pivot's share of the size.
        c.SetAnchors(Vec2(0), Vec2(0));
        c.SetSizeDelta(s);
        c.SetAnchoredPosition(corner + s * c.Pivot());
        cursor += slot + m_Spacing;
    }
    Vec2 content;
    content[a] = used + padMin[a] + padMax[a];
    content[b] = crossMax + padMin[b] + padMax[b];
    m_ContentSize = content;
    m_Dirty = false;
    // Taken again after placing, since the layout may have changed the sizes that go into the
    // hash; the earlier value would trigger another layout next time.
    m_Signature = Signature();
}

}  // namespace engine
