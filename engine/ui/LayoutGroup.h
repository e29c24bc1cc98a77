#pragma once
// Lines up the active children of its object along one axis with padding and spacing, places them
// across the other axis by the child alignment, and optionally gives them their preferred sizes
// (texts: their text size; nested groups: their content) or shares out the free space. With
// fitContent the group's own rectangle grows or shrinks along its axis to hold the children
// (scroll contents). It lays out again only when something it depends on changed.
#include <cstdint>
#include <vector>

#include "engine/assets/EnumNames.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class RectTransform;

class LayoutGroup : public UiBehaviour {
public:
    enum class Axis { Horizontal, Vertical };

    ~LayoutGroup() override;
    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    Axis GetAxis() const { return m_Axis; }
    // left, top, right, bottom
    const Vec4& Padding() const { return m_Padding; }
    void SetPadding(const Vec4& v) { m_Padding = v, SetDirty(); }
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float v) { m_Spacing = v, SetDirty(); }
    TextAlign ChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAlign v) { m_ChildAlignment = v, SetDirty(); }
    void SetControlChildSize(bool i_Width, bool i_Height) { m_ControlWidth = i_Width, m_ControlHeight = i_Height, SetDirty(); }
    void SetChildForceExpand(bool i_Width, bool i_Height) { m_ExpandWidth = i_Width, m_ExpandHeight = i_Height, SetDirty(); }
    void SetFitContent(bool v) { m_FitContent = v, SetDirty(); }

    void SetDirty() { m_Dirty = true; }
    // Lays the children out if anything changed since the last time.
    void Apply();
    // Space the children take with padding (after the last Apply).
    const Vec2& ContentSize() const { return m_ContentSize; }

    // Preferred size of an element: a text's text, a group's content, else its current size.
    static Vec2 PreferredSizeOf(RectTransform& i_Rect);

protected:
    explicit LayoutGroup(Axis i_Axis) : m_Axis(i_Axis) {}

private:
    uint64_t Signature();

    Axis m_Axis;
    Vec4 m_Padding{0};
    float m_Spacing = 0;
    TextAlign m_ChildAlignment = TextAlign::UpperLeft;
    bool m_ControlWidth = false, m_ControlHeight = false;
    bool m_ExpandWidth = false, m_ExpandHeight = false;
    bool m_FitContent = false;

    bool m_Dirty = true;
    uint64_t m_Signature = 0;
    Vec2 m_ContentSize{0};
    std::vector<RectTransform*> m_Children;
    std::vector<Vec2> m_Sizes;
};

}  // namespace engine
