#pragma once
// The turn banner ("PLAYER TURN" / "ENEMY TURN"): when asked to play it resets, optionally tilts,
// shows with a punch of its scale, then shrinks away and resets (hidden, resting scale and tilt).
// With the banner switched off in the configuration it never shows, though its text still changes.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Text;
}

class PopText : public engine::Component {
    ENGINE_COMPONENT(PopText)
public:
    void ChangeText(std::string_view i_Text);
    // A random colour of the configured ones (none configured: unchanged).
    void ChangeTextColor();
    void RandomRotation();
    void PlayAnimation();
    void ResetPopText();
    void PopTextVisibility(bool i_Visible);

    engine::Text* GetText() const { return m_Text; }
    bool IsShown() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Text* m_Text = nullptr;
    engine::Vec3 m_InitialScale{1};
    engine::Quat m_InitialRotation{1, 0, 0, 0};
    engine::Sequence m_Sequence;
};
