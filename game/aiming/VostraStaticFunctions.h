#pragma once
// Small shared helpers of the game: the weapon-to-pool mapping, angle and remap maths, the
// in-place shuffle and an allocation-free component look-up.
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "framework/ePoolType.h"
#include "weapons/eWeaponType.h"

class VostraStaticFunctions {
public:
    // The pool a weapon is taken from; values outside the catalogue map to pool 0.
    static ePoolType GetWeaponPoolTye(eWeaponType i_Type);

    // Degrees to a direction in the duel's vertical plane: (0, sin, cos).
    static engine::Vec3 AngleToVector3(float i_Angle);
    // atan2(y, x), radians.
    static float Vector3ToAngle(float i_X, float i_Y);

    static float InverseLerp(float i_A, float i_B, float i_V);
    static float InverseLerpClamped(float i_A, float i_B, float i_V);
    static float Remap(float i_IMin, float i_IMax, float i_OMin, float i_OMax, float i_V);
    static float RemapClamped(float i_IMin, float i_IMax, float i_OMin, float i_OMax, float i_V);
    static float Lerp(float i_A, float i_B, float i_T);
    static float Clamp01(float i_V);
    static float Eerp(float i_A, float i_B, float i_T);
    static float InverseEerp(float i_A, float i_B, float i_V);
    static engine::Vec3 Vector2To3(const engine::Vec2& i_V) { return {i_V.x, 0, i_V.y}; }

    // In place: for each i up to count - 2, swap i with a uniform pick from [i, count).
    template <class T>
    static void Shuffle2(std::vector<T>& io_List) {
        const int count = static_cast<int>(io_List.size());
        for (int i = 0; i < count - 1; ++i) {
            const int j = engine::Random::Range(i, count);
            std::swap(io_List[static_cast<size_t>(i)], io_List[static_cast<size_t>(j)]);
        }
    }

    // First component of type T on the object, or null. The search buffer is kept between calls,
    // so a warm call allocates nothing.
    template <class T>
    static T* GetComponentNoAlloc(const engine::SceneObject& i_Object) {
        static std::vector<T*> s_Buffer;
        s_Buffer.clear();
        i_Object.GetComponents(s_Buffer);
        T* found = s_Buffer.empty() ? nullptr : s_Buffer.front();
        s_Buffer.clear();
        return found;
    }
};
