/*
 * Offers a rewarded video and pays a random whole number of coins for it. Awake finds the label,
 * button and sender; OnEnable sets up the button and writes the range. After the reward, the
 * amount is drawn and handed to the sender, and the button becomes clickable again when the send
 * finishes or cannot start.
 */
#include "economy/RandomCashButton.h"

#include <algorithm>

#include "economy/CollectableSender.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton_RV.h"

ENGINE_REGISTER_COMPONENT(RandomCashButton)

void RandomCashButton::Reflect(engine::Reflector& r) {
    r("m_MinRewardNumber", m_MinRewardNumber)("m_MaxRewardNumber", m_MaxRewardNumber);
}

void RandomCashButton::Awake() {
    m_RangeText = CorvaneSDKSlim::ChildRefs::Require<engine::Text>(*this, "Range Text");
    m_RewardButton = GetSceneObject().GetComponent<CorvaneSDKSlim::ExtendedButton_RV>();
    m_CollectableSender = GetSceneObject().GetComponent<CollectableSender>();
}

std::string RandomCashButton::RangeText(int i_Min, int i_Max) { return std::to_string(i_Min) + "-" + std::to_string(i_Max) + "$"; }

void RandomCashButton::OnEnable() {
    if (m_RewardButton) m_RewardButton->Setup([](CorvaneSDKSlim::eRewardVideoCallResult) {}, [this] { OnRewarded(); }, [] {}, kPlacement);
    if (m_RangeText) m_RangeText->SetText(RangeText(m_MinRewardNumber, m_MaxRewardNumber));
}

void RandomCashButton::OnRewarded() {
    // Ordering the two limits lets them be entered either way round; 100 and 50 still draw from 50
    // to 100.
    const int low = std::min(m_MinRewardNumber, m_MaxRewardNumber);
    const int high = std::max(m_MinRewardNumber, m_MaxRewardNumber);
    m_LastReward = engine::Random::Range(low, high + 1);  // the upper end is included
    auto again = [this] {
        if (m_RewardButton) m_RewardButton->SetInteractable(true);
    };
    // Without a sender no flight will call back, so the button is re-enabled directly.
    if (!m_CollectableSender) return again();
    m_CollectableSender->Set(m_LastReward);
    // A refused send is treated as never calling back, so the button is freed here instead of
    // staying disabled.
    if (!m_CollectableSender->Send(again)) again();
}
