/*
 * Plays a short pop on a text and puts it back as it was. Awake records the resting scale and
 * rotation, and ResetPopText restores both before an animation and again at its end. m_Sequence
 * holds the running animation, so a new play, a reset or a disable can kill it.
 */
#include "screens/PopText.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/GameConfig.h"

ENGINE_REGISTER_COMPONENT(PopText)

namespace {
const PopUpTextParameters& PopTextParameters() {
    static const PopUpTextParameters defaults;
    const CorvaneSDKSlim::GameConfig* config = CorvaneSDKSlim::GameConfig::Instance();
    return config ? config->Menus.PopUpTextParameters : defaults;
}
}  // namespace

void PopText::Awake() {
    m_Text = GetComponent<engine::Text>();
    m_InitialScale = GetTransform().LocalScale();
    m_InitialRotation = GetTransform().LocalRotation();
}

// The sequence animates this transform and its last callback captures this, so it is killed when
// the component is disabled.
void PopText::OnDisable() { m_Sequence.Kill(false); }

void PopText::ChangeText(std::string_view i_Text) {
    if (m_Text) m_Text->SetText(i_Text);
}

void PopText::ChangeTextColor() {
    const auto& colors = PopTextParameters().PopColors;
    if (!m_Text || colors.empty()) return;
    // Relies on Range leaving out its upper bound: with three colours the index runs from 0 to 2.
    m_Text->SetColor(colors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))]);
}

void PopText::RandomRotation() {
    const auto& angles = PopTextParameters().Rotation;
    if (angles.empty()) return;
    const int z = angles[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(angles.size())))];
    GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(z)});
}

void PopText::ResetPopText() {
    m_Sequence.Kill(false);
    PopTextVisibility(false);
    GetTransform().SetLocalScale(m_InitialScale);
    GetTransform().SetLocalRotation(m_InitialRotation);
}

void PopText::PopTextVisibility(bool i_Visible) {
    if (m_Text) m_Text->SetEnabled(i_Visible);
}

bool PopText::IsShown() const { return m_Text && m_Text->IsEnabled() && GetSceneObject().ActiveInHierarchy(); }

void PopText::PlayAnimation() {
    const PopUpTextParameters& p = PopTextParameters();
    if (!p.UsePopText) return;
    // Resetting first stops a running pop, so the punch starts from the resting scale. It must
    // precede RandomRotation, whose tilt it would undo.
    ResetPopText();
    if (p.ShouldRotate) RandomRotation();
    PopTextVisibility(true);
    engine::Transform& t = GetTransform();
    m_Sequence = engine::Tweens::CreateSequence();
    m_Sequence.Append(engine::Tweens::PunchScale(t, engine::Vec3(p.PunchLength), p.PunchDuration, p.PunchVibrator,
                                                 p.PunchElasticity));
    m_Sequence.Append(engine::Tweens::Scale(t, engine::Vec3(0), p.ReturnDuration).SetEase(p.ReturnEase));
    // The shrink ends at scale 0, so the reset hides the text and brings back the resting scale
    // for the next play.
    m_Sequence.AppendCallback([this] { ResetPopText(); });
}
