/*
 * Edits the player's name and flag and keeps them in step with storage. GetFlagAndName loads the
 * stored choice into the field and the list, and StoreInfo writes it back when a level starts
 * while this component is enabled. In between, the list reports each newly centred panel, whose
 * index is kept in m_CenteredIndex and whose picture is copied to the main flag. Loading and
 * storing do nothing when no storage exists.
 */
#include "combat/PlayerInfo.h"

#include "combat/Flag.h"
#include "combat/ScaleAnimation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/SpriteRegistry.h"
#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "services/StorageManager.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton.h"

ENGINE_REGISTER_COMPONENT(PlayerInfo)

using CorvaneSDKSlim::ChildRefs;

namespace {
CorvaneSDKSlim::StorageManager* Storage() {
    return CorvaneSDKSlim::StorageManager::IsInstanceNull() ? nullptr : CorvaneSDKSlim::StorageManager::Instance();
}
}  // namespace

void PlayerInfo::Awake() {
    m_FlagButton = ChildRefs::Require<CorvaneSDKSlim::ExtendedButton>(*this, "Flag Button");
    m_MainFlag = ChildRefs::Require<engine::Image>(*this, "Main Flag");
    m_PlayerNameText = ChildRefs::Require<engine::InputField>(*this, "Name Field");
    m_Snap = ChildRefs::Require<engine::ScrollSnap>(*this, "Flags");
    if (m_Snap) m_Animation = m_Snap->GetComponent<CorvaneSDKSlim::ScaleAnimation>();
    GetSceneObject().GetComponentsInChildren(m_Flags, true);
    // A limit already set on the field is kept; only 0 is replaced.
    if (m_PlayerNameText && m_PlayerNameText->CharacterLimit() == 0) m_PlayerNameText->SetCharacterLimit(kMaxNameLength);
    // Panels the content leaves without a picture show the match-making flag their index names.
    if (const CorvaneSDKSlim::GameConfig* config = CorvaneSDKSlim::GameConfig::Instance()) {
        const auto& sprites = config->GamePlay.MatchMakingParameters.Flags;
        for (Flag* flag : m_Flags) {
            const int index = flag->SpriteIndex();
            // An index outside the configured flags leaves the panel without a picture.
            if (!flag->GetIcon() && index >= 0 && index < static_cast<int>(sprites.size()))
                flag->SetFlag(engine::SpriteRegistry::Find(sprites[static_cast<size_t>(index)].name), index);
        }
    }
    if (m_Snap)
        m_Snap->OnCenteredChanged.Subscribe(this, [this](int i_Index) {
            m_CenteredIndex = i_Index;
            OnCentered();
        });
}

void PlayerInfo::OnDestroy() {
    // The handler is a lambda and cannot be named again, so it is removed by its owner. The list
    // may have been destroyed first, hence the check.
    if (m_Snap && !m_Snap->IsDestroyed()) m_Snap->OnCenteredChanged.UnsubscribeAll(this);
}

void PlayerInfo::OnEnable() {
    if (m_FlagButton) m_FlagButton->Setup([this] { ToggleFlags(); });
    CorvaneSDKSlim::GameManager::OnLevelStarted.Subscribe(this, &PlayerInfo::StoreInfo);
}

void PlayerInfo::OnDisable() {
    CorvaneSDKSlim::GameManager::OnLevelStarted.Unsubscribe(this, &PlayerInfo::StoreInfo);
}

void PlayerInfo::ToggleFlags() {
    m_Clicked = !m_Clicked;
    if (!m_Animation) return;
    // Starting a scale animation does not stop the running one, so a quick second press would
    // leave two sequences driving the same scale.
    m_Animation->KillSequence();
    if (m_Clicked)
        m_Animation->StartScale();
    else
        m_Animation->StartScaleOut();
}

// The panel the list last reported centred: the closed list is scaled to nothing, where its
// geometry can no longer tell which panel is in the middle.
Flag* PlayerInfo::CentredFlag() const {
    engine::SceneObject* centred = m_Snap ? m_Snap->Item(m_CenteredIndex) : nullptr;
    return centred ? centred->GetComponent<Flag>() : nullptr;
}

void PlayerInfo::OnCentered() {
    // A centred panel without a Flag leaves the main picture as it was.
    if (Flag* flag = CentredFlag(); flag && m_MainFlag) m_MainFlag->SetSprite(flag->GetIcon());
}

void PlayerInfo::onReset() {
    if (m_Snap) m_Snap->GetTransform().SetLocalScale(engine::Vec3(0));
    // Cleared together with the scale, so the next press opens the list instead of closing it
    // again.
    m_Clicked = false;
}

void PlayerInfo::GetFlagAndName() {
    CorvaneSDKSlim::StorageManager* storage = Storage();
    if (!storage) return;
    if (m_Snap) {
        // Measured at full size: the closed list's zero scale has no positions to snap by.
        engine::Transform& list = m_Snap->GetTransform();
        const engine::Vec3 scale = list.LocalScale();
        list.SetLocalScale(engine::Vec3(1));
        m_Snap->SnapTo(storage->PlayerFlagIndex(), false);
        // The index is read back and OnCentered called directly, so the main flag is right even if
        // the snap raised no change event. The saved scale is then restored, which keeps a closed
        // list closed.
        m_CenteredIndex = m_Snap->CenteredIndex();
        list.SetLocalScale(scale);
        OnCentered();
    }
    if (m_PlayerNameText) m_PlayerNameText->SetTextWithoutNotify(storage->PlayerName());
}

void PlayerInfo::StoreInfo() {
    CorvaneSDKSlim::StorageManager* storage = Storage();
    if (!storage) return;
    if (m_PlayerNameText) storage->SetPlayerName(m_PlayerNameText->GetText());
    // Panel position and sprite index are stored separately: panel 2 carrying sprite 7 stores 2,
    // which GetFlagAndName snaps to, and 7. With no centred flag, both stored values stay as they
    // were.
    if (Flag* flag = CentredFlag()) {
        storage->SetPlayerFlagIndex(m_CenteredIndex);
        storage->SetPlayerFlagSpiteIndex(flag->SpriteIndex());
    }
}
