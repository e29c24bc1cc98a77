#pragma once
// A thrown animal: flies unresolved for up to 2.5 s; reaching the opponent's body it is swapped
// for a pooled stuck animal that latches on and bites (and ends the turn itself); otherwise it
// bursts like a small bomb when its time is up. The base Action does nothing: each animal says
// what its contacts do.
#include <array>

#include "weapons/Throwables.h"

class AnimalStickable;

class AnimalHitter : public Throwables {
    ENGINE_COMPONENT(AnimalHitter)
public:
    static constexpr float kBurstTime = 2.5f;

    void Reset(Character* i_Thrower) override;
    void ActionPerformed() override;

    void Update() override;
    void OnCollisionEnter(const engine::Collision& i_Collision) override;
    virtual void Action(const engine::Collision& i_Collision);
    virtual void ExplodeAnimal();
    // Takes a stuck animal from m_Stickable at i_Point facing i_Direction and latches it onto
    // i_Part. Returns the stuck animal that took over, if any.
    virtual AnimalStickable* StickObject(const engine::Vec3& i_Point, const engine::Vec3& i_Direction,
                                         engine::SceneObject* i_Parent, DismemberedBodyPart* i_Part);

    ePoolType Stickable() const { return m_Stickable; }
    float Timer() const { return m_Timeer; }
    void Reflect(engine::Reflector& r) override;

protected:
    // Push of the burst's blast.
    virtual float BurstPushForce() const;
    // The opponent reached: the stuck animal takes over, or, when none could, the turn ends here
    // so a duel never waits on a bite that cannot come.
    void HandOver(AnimalStickable* i_Stuck);
    bool IsOpponent(const engine::SceneObject& i_Object) const;
    // Chicken and shark on the opponent: the fighter is knocked over and held down, and a stuck
    // animal latches on where it was struck. Returns the stuck animal, if any.
    AnimalStickable* KnockAndHold(const engine::Collision& i_Collision);
    // Counts the flight and bursts when it has lasted too long.
    void CountFlight();
    // On ground or obstacle: a wall (normal with a Z part) turns the animal to look along it.
    void LookAlongWall(const engine::Vec3& i_Normal);
    // A stuck animal from the pool at i_Point, looking along i_Direction.
    engine::SceneObject* TakeStuckAnimal(const engine::Vec3& i_Point, const engine::Vec3& i_Direction);

    ePoolType m_Stickable = ePoolType::ChickenStickable;
    int m_HitLayer = kBodyPartMask;
    float m_Timeer = 0;
    std::array<engine::Collider*, 2> m_DummyColliders{};
};
