#pragma once
// Internal: the pooled record behind every tween handle. Only the tween engine's own sources
// include it. Fields read every step come first; the callables, touched rarely, come last.
#include <cstdint>
#include <limits>
#include <variant>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEnums.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Transform;
class SceneObject;

enum class TweenSlotState : uint8_t { Free, Alive, Dead };

enum class TweenKind : uint8_t {
    Tween,             // moves a value
    Sequence,          // a timeline of children
    Call,              // a delayed call: its payload runs at the end of each loop
    SequenceCallback,  // a point on a sequence's timeline: its payload runs when crossed
};

// What is moved, and where it is read and written.
enum class TweenValue : uint8_t {
    None, Float, Vec2, Vec3, Color, Alpha,                        // through the getter and setter
    Position, LocalPosition, LocalScale, Rotation, LocalRotation,  // on the transform
};

enum class TweenShape : uint8_t { Lerp, Punch, Shake };

// How a rotation is interpolated, fixed when the tween starts.
enum class RotationStyle : uint8_t {
    Slerp,     // start and end are quaternions
    Euler,     // start is Euler angles, change the angles to add
    LocalAdd,  // start is a quaternion, change angles applied about its own axes
    WorldAdd,  // start is a quaternion, change angles applied about the world axes
};

struct FloatAccess {
    SmallFunction<float()> get;
    SmallFunction<void(float)> set;
};
struct Vec2Access {
    SmallFunction<Vec2()> get;
    SmallFunction<void(Vec2)> set;
};
struct Vec3Access {
    SmallFunction<Vec3()> get;
    SmallFunction<void(Vec3)> set;
};
struct ColorAccess {
    SmallFunction<Color()> get;
    SmallFunction<void(Color)> set;
};
// The getter and setter of a value tween, or the payload of a call.
using TweenAccess = std::variant<std::monostate, FloatAccess, Vec2Access, Vec3Access, ColorAccess, TweenCallback>;

constexpr uint32_t kNoSlot = 0xFFFFFFFFu;

struct TweenSlot {
    // Identity. The generation changes when the tween dies, so handles go stale; the ticket
    // changes whenever the slot leaves or joins an update list, so old list entries go stale.
    uint32_t generation = 1;
    uint32_t ticket = 0;
    uint32_t jumps = 0;  // counts Goto, Restart and Complete, so a step notices a callback took over
    TweenSlotState state = TweenSlotState::Free;
    TweenKind kind = TweenKind::Tween;
    TweenValue value = TweenValue::None;
    TweenShape shape = TweenShape::Lerp;
    RotationStyle rotation = RotationStyle::Slerp;
    RotateMode rotateMode = RotateMode::Fast;
    TweenUpdate update = TweenUpdate::Normal;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;

    bool unscaled = false;
    bool autoKill = true;
    bool playing = true;
    bool started = false;     // start values captured
    bool playedOnce = false;  // OnStart has fired
    bool delayDone = false;
    bool complete = false;
    bool relative = false;
    bool startFixed = false;  // start and end were set up front (From, value tweens)
    bool quatTarget = false;  // the rotation target is a quaternion rather than Euler angles
    bool fadeOut = true;      // shake strength decays
    bool hasId = false;
    bool fresh = false;       // a sequence at the start of a pass: callbacks at its start time fire
    bool zeroAtEnd = false;   // a zero-length tween shows its end value (else its start value)
    bool finishing = false;   // its completion callbacks are running
    bool killWhenFinished = false;  // killed with completion while finishing: dies once they ran

    int id = 0;
    int loops = 1;      // -1 infinite
    int loopIndex = 0;  // loop being played, from 0
    int vibrato = 10;
    float duration = 0;  // one loop; a sequence's timeline length
    float delay = 0;
    float delayElapsed = 0;
    float position = 0;  // time within the current loop
    float easeParam1 = std::numeric_limits<float>::quiet_NaN();  // NaN: the curve's default
    float easeParam2 = std::numeric_limits<float>::quiet_NaN();
    float shapeParam = 0;  // punch elasticity or shake randomness (degrees)

    Transform* transform = nullptr;
    Vec4 start{0};
    Vec4 end{0};  // before the start: the target as given
    Vec4 change{0};
    Vec3 strength{0};
    uint64_t seed = 0;

    const void* target = nullptr;
    SceneObject* link = nullptr;
    uint32_t linkPrev = kNoSlot;
    uint32_t linkNext = kNoSlot;

    // Sequence tree: children are kept sorted by start time.
    uint32_t parent = kNoSlot;
    uint32_t firstChild = kNoSlot;
    uint32_t lastChild = kNoSlot;
    uint32_t prevSibling = kNoSlot;
    uint32_t nextSibling = kNoSlot;
    float seqStart = 0;       // as a child: place on the parent's timeline
    float seqSpan = 0;        // as a child: delay plus all loops
    float seqTime = 0;        // as a sequence: the eased timeline time last rendered
    float seqLastInsert = 0;  // as a sequence: where Join places the next child


    EaseFunction customEase;
    TweenAccess access;
    TweenCallback onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill;
};

}  // namespace engine
