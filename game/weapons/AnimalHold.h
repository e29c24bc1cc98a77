#pragma once
// What an animal's grip does to the fighter it holds: while a chicken or a shark holds it, the
// fighter cannot get up and loses balance with the animal set of hit reactions; letting go
// gives both back. Every step tolerates a part without a fighter or a fighter without a rig.
#include <string_view>

#include "engine/core/Math.h"

class DismemberedBodyPart;
namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

class AnimalHold {
public:
    static constexpr float kCrossFade = 0.05f;

    // The victim may not get up and plays the animal hit reactions when it loses balance.
    static void Pin(DismemberedBodyPart* i_Part);
    // The victim may get up again and plays the normal hit reactions.
    static void Free(DismemberedBodyPart* i_Part);
    // The victim shows the bite face.
    static void BiteFace(DismemberedBodyPart* i_Part);
    // The victim's animator cross-fades to i_State in the animals' fade time.
    static void CrossFade(DismemberedBodyPart* i_Part, std::string_view i_State);
    // Health lost directly, without knocking the victim over.
    static void Health(DismemberedBodyPart* i_Part, float i_Damage, bool i_ChangeFace);
    // The whole victim is knocked along i_Velocity and loses i_Damage.
    static void Push(DismemberedBodyPart* i_Part, const engine::Vec3& i_Velocity, float i_Damage, bool i_ChangeFace);
    // Where a biting dog is attached on the victim; null when the fighter has no such point.
    static engine::SceneObject* SpawnAnimal(DismemberedBodyPart* i_Part);
    static engine::Rigidbody* PartBody(DismemberedBodyPart* i_Part);
};
