#pragma once
// One panel of the match-making list: a fake opponent's portrait, name, rank and flag, and the
// look (fighter tint) the opponent takes when the list stops on it.
#include "combat/CharacterProperties.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class MatchMakingItem : public engine::Component {
    ENGINE_COMPONENT(MatchMakingItem)
public:
    static constexpr int kMinRank = 2;
    static constexpr int kMaxRank = 99;

    // A random look, name, flag and rank (2 to 99) from the match-making settings.
    void Randomize();

    const CharacterProperties& Prop() const { return m_Prop; }
    engine::Image* CharacterImage() const { return m_CharacterImage; }
    engine::Text* NameText() const { return m_NameText; }
    engine::Text* RankText() const { return m_RankText; }
    engine::Image* FlagIcon() const { return m_FlagIcon; }

protected:
    void Awake() override;

private:
    engine::Image* m_CharacterImage = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::Text* m_RankText = nullptr;
    engine::Image* m_FlagIcon = nullptr;
    CharacterProperties m_Prop;
};
