/*
 * Fills one opponent panel with random picks from the configuration and keeps the chosen look for
 * MatchMaking to read when the list stops here. An empty settings list leaves that part of the
 * panel as it was.
 */
#include "screens/MatchMakingItem.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameConfig.h"
#include "ui/ChildRefs.h"

ENGINE_REGISTER_COMPONENT(MatchMakingItem)

using CorvaneSDKSlim::ChildRefs;

namespace {
// Range excludes its upper bound for integers, so five entries give indexes 0 to 4. The result
// points into the list and is valid only while the list is unchanged.
template <class T>
const T* Pick(const std::vector<T>& i_List) {
    if (i_List.empty()) return nullptr;
    return &i_List[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i_List.size())))];
}
}  // namespace

void MatchMakingItem::Awake() {
    m_CharacterImage = ChildRefs::Require<engine::Image>(*this, "Character Image");
    m_NameText = ChildRefs::Require<engine::Text>(*this, "Name Text");
    m_RankText = ChildRefs::Require<engine::Text>(*this, "Rank Text");
    m_FlagIcon = ChildRefs::Require<engine::Image>(*this, "Flag Icon");
}

void MatchMakingItem::Randomize() {
    const CorvaneSDKSlim::GameConfig* config = CorvaneSDKSlim::GameConfig::Instance();
    if (!config) return;
    const MatchMakingParameter& p = config->GamePlay.MatchMakingParameters;
    if (const CharacterProperties* look = Pick(p.CharacterProperties)) {
        // Copied, so the look outlives the pointer into the settings.
        m_Prop = *look;
        if (m_CharacterImage) m_CharacterImage->SetSprite(look->Icon.name);
    }
    if (const std::string* name = Pick(p.m_Names); name && m_NameText) m_NameText->SetText(*name);
    if (const engine::AssetRef* flag = Pick(p.Flags); flag && m_FlagIcon) m_FlagIcon->SetSprite(flag->name);
    // The added 1 makes 99 reachable: Range(2, 100) yields 2 to 99.
    const int rank = engine::Random::Range(kMinRank, kMaxRank + 1);
    if (m_RankText) m_RankText->SetText(std::to_string(rank));
}
