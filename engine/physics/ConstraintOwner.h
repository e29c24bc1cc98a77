#pragma once
// Something that holds native constraints between bodies (a joint, a ragdoll rig). Native
// constraints point at native bodies, so the owner is told before a body leaves the simulation
// or changes its shape (its centre of mass may move), and is asked to build what is missing
// once pending changes are applied.
namespace engine {

class Rigidbody;

class ConstraintOwner {
public:
    virtual ~ConstraintOwner() = default;
    // Remove and delete every native constraint that involves this body, now.
    virtual void DropConstraints(Rigidbody& i_Body) = 0;
    // Build missing constraints whose bodies are all simulated (called after pending changes).
    virtual void BuildConstraints() = 0;
    // The body component is going away: forget it (its constraints were dropped already).
    virtual void OnBodyDestroyed(Rigidbody& i_Body) = 0;
    // The world went away with its scene (constraints were dropped): forget it.
    virtual void OnWorldDestroyed() {}
};

}  // namespace engine
