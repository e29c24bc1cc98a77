#pragma once
// One shop skin piece on a fighter model: shown or hidden with its extras when the shop's choice
// changes. A piece that follows the skeleton can be moved onto another skeleton's bones.
#include <string>
#include <string_view>
#include <vector>

#include "economy/eItemType.h"
#include "engine/scene/ComponentRegistry.h"

namespace CorvaneSDKSlim::Shop {

class Skin : public engine::Component {
    ENGINE_COMPONENT(Skin)
public:
    const std::string& Name() const { return m_ItemName; }
    eItemType Type() const { return m_Type; }
    void SetType(eItemType i_Type) { m_Type = i_Type; }

    virtual void Activate();
    virtual void Deactivate();
    bool IsItemToActivate(std::string_view i_Name) const { return i_Name == m_ItemName; }
    // Editor action: the piece's bone-following parts move onto the bones of m_TargetSkin.
    void onReassignArmature();

    void Reflect(engine::Reflector& r) override;

private:
    void SetShown(bool i_Shown);

    eItemType m_Type = eItemType::Skin;
    std::string m_ItemName;
    std::vector<std::string> m_Extras;  // names of extra objects shown with the piece
    bool m_IsReassignArmature = false;
    std::string m_TargetSkin;  // the skeleton root the piece follows
};

}  // namespace CorvaneSDKSlim::Shop
