#pragma once
// The computer opponent: on its turn it takes the next weapon of its own shuffled list, decides by
// chance between the arena's exact shot and a random throw, winds up showing its aiming line and
// throws. It does not look at the player.
#include <vector>

#include "combat/Character.h"

class ItemData;

class AI : public Character {
    ENGINE_COMPONENT(AI)
public:
    void AIVisibility(bool i_Visible);
    void SetCorrectShotAngles(float i_Force, float i_Angle);
    void SetWeaponList();
    void RandomThrow();
    void Willing();

    // Read access for the turn flow, tests and tools.
    const std::vector<eWeaponType>& PresentWeaponList() const { return m_PresentWeaponList; }
    bool IsCorrectShot() const { return m_CorrectShot; }
    float WindUpTime() const { return m_Timer; }
    // This turn's launch velocity.
    engine::Vec3 LaunchVelocity() const;

    void OnDisable() override;
    void Update() override;
    void KillCharacter() override;
    void SpawnThrowable(ePoolType i_Type) override;
    void Throw() override;
    void SetupWeapon(eWeaponType i_Type) override;

    void Reflect(engine::Reflector& r) override;

private:
    float m_Timer = 0;
    bool m_CorrectShot = false;
    float m_CorrectAngle = 130;
    float m_CorrectForce = 7;
    engine::Vec3 m_RandomDir{0};
    float m_RandomForce = 0;
    bool m_WillingToSpawn = false;
    bool m_WeaponChosen = false;  // the last SetupWeapon found a weapon in the list
    std::vector<eWeaponType> m_PresentWeaponList;
    std::vector<const ItemData*> m_ShopWeapons;  // kept to shuffle without allocating each attempt
};
