/*
 * Pairs each match-making setting with the string key a Reflector sees it under.
 */
#include "screens/MatchMakingParameter.h"

void MatchMakingParameter::Reflect(engine::Reflector& r) {
    r("MinMaxVelocity", MinMaxVelocity);
    r("StartGameDelay", StartGameDelay);
    r("CharacterProperties", CharacterProperties);
    r("m_Names", m_Names);
    r("Flags", Flags);
}
