/*
 * Gives animation code integer hashes in place of strings, and keeps shared property names and
 * screen texts in one place. Each animator string must match the spelling used in the animator,
 * since a different spelling would generally hash to another number and find nothing.
 */
#pragma once
// Animator names the fighters use, hashed once, plus the material property names and the
// interface texts that live in the same table.
#include "engine/animation/Animator.h"

// Static inline members give the whole program one copy of each hash, however many sources include
// this header, and no instance is needed to read them.
struct StaticString {
    // Base layer states.
    static inline const int Idle = engine::Animator::StringToHash("Idle");
    static inline const int Dance = engine::Animator::StringToHash("Dance");
    static inline const int Victory = engine::Animator::StringToHash("Victory");
    static inline const int Tap = engine::Animator::StringToHash("Tap");
    static inline const int Drag = engine::Animator::StringToHash("Drag");
    static inline const int Scream = engine::Animator::StringToHash("Scream");
    // This animator name contains a space, unlike its identifier, so it cannot be derived from the
    // member's name.
    static inline const int AnimalHit = engine::Animator::StringToHash("Animal Hit");
    static inline const int GetUpFront = engine::Animator::StringToHash("GetUpFront");
    static inline const int GetUpBack = engine::Animator::StringToHash("GetUpBack");
    // Parameters.
    static inline const int WeaponType = engine::Animator::StringToHash("WeaponType");
    static inline const int DanceType = engine::Animator::StringToHash("DanceType");
    // It hashes the same text as the Dance state above, so both hold the same number. The two
    // members keep the parameter and the state apart where they are used.
    static inline const int DanceTrigger = engine::Animator::StringToHash("Dance");
    static inline const int Attack = engine::Animator::StringToHash("Attack");
    static inline const int Fly = engine::Animator::StringToHash("Fly");
    static inline const int Walk = engine::Animator::StringToHash("Walk");
    static inline const int Throw = engine::Animator::StringToHash("Throw");

    // Material properties stay plain strings, not animator hashes; RandomHappyFace passes this one
    // to SetTexture.
    static constexpr const char* BaseMap = "_BaseMap";
    static constexpr const char* OutlineSize = "_OutlineSize";

    static constexpr const char* FindingOpponent = "FINDING OPPONENT";
    static constexpr const char* OpponentFound = "OPPONENT FOUND";
    static constexpr const char* TapToSelect = "Tap to select";
    static constexpr const char* DragAndRelease = "Drag and release";
};
