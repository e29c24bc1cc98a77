#pragma once
// Internal: the storage and the playback of every tween. The public faces (TweenEngine, the
// handles, the factories) forward here.
//
// Slots live in fixed blocks, so a slot's address never changes while callbacks add tweens.
// Re-entrancy: callbacks may create, kill or control any tween, the running one included. A
// killed slot goes stale at once but is recycled only when no operation is on the stack, so code
// that is still running inside it (a callback, an iteration) never meets reused memory.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenLinkIndex.h"
#include "engine/tween/TweenSlot.h"

namespace engine {

class Scene;

class TweenPool {
public:
    static TweenPool& Get();

    // --- storage ---
    // A new alive slot with default settings; top-level ones join the normal update list.
    uint32_t Allocate(TweenKind i_Kind, bool i_TopLevel = true);
    TweenSlot& At(uint32_t i_Index) { return m_Blocks[i_Index >> kBlockShift][i_Index & kBlockMask]; }
    // The slot a handle names, or null when the handle is stale.
    TweenSlot* Resolve(const TweenHandle& i_Handle);
    uint32_t IndexOf(const TweenHandle& i_Handle) const { return i_Handle.m_Index; }
    TweenHandle HandleOf(uint32_t i_Index) { return TweenHandle(i_Index, At(i_Index).generation); }
    void Reserve(size_t i_Tweens);
    size_t Capacity() const { return m_Blocks.size() * kBlockSize; }
    size_t AliveTopLevel() const { return m_AliveTopLevel; }
    Ease DefaultEase() const { return m_DefaultEase; }
    void SetDefaultEase(Ease i_Ease) { m_DefaultEase = i_Ease; }

    // --- settings ---
    void SetUpdate(uint32_t i_Index, TweenUpdate i_Kind);
    void SetLink(uint32_t i_Index, SceneObject* i_Object);
    void From(uint32_t i_Index, bool i_Relative);

    // --- sequences ---
    enum class Place { Append, Join, Prepend, At };
    void Insert(const TweenHandle& i_Sequence, Place i_Place, float i_Time, const TweenHandle& i_Child);
    void InsertCallback(const TweenHandle& i_Sequence, Place i_Place, float i_Time, TweenCallback i_Callback);
    void InsertInterval(const TweenHandle& i_Sequence, bool i_Prepend, float i_Seconds);

    // --- control (indices of alive slots) ---
    void Kill(uint32_t i_Index, bool i_Complete);
    void Complete(uint32_t i_Index, bool i_InternalCallbacks = true);
    void Pause(uint32_t i_Index);
    void Play(uint32_t i_Index);
    void Restart(uint32_t i_Index, bool i_IncludeDelay);
    void Goto(uint32_t i_Index, float i_Time, bool i_AndPlay);

    // Visits every alive top-level tween that existed when the visit began; the visitor may kill
    // or create tweens. Returns how many the visitor accepted (returned true for).
    template <class F>
    int ForEachTopLevel(F&& i_Visit);

    void Update(TweenUpdate i_Kind, float i_ScaledDelta, float i_UnscaledDelta);

    float FullDuration(const TweenSlot& i_Slot) const;

    // Keeps recycling off while an operation that may call out is running.
    class BusyScope {
    public:
        explicit BusyScope(TweenPool& i_Pool) : m_Pool(i_Pool) { ++m_Pool.m_Depth; }
        ~BusyScope() {
            if (--m_Pool.m_Depth == 0) m_Pool.Recycle();
        }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        TweenPool& m_Pool;
    };

private:
    static constexpr uint32_t kBlockShift = 8;
    static constexpr uint32_t kBlockSize = 1u << kBlockShift;
    static constexpr uint32_t kBlockMask = kBlockSize - 1;
    static constexpr size_t kKinds = 4;

    struct ListEntry {
        uint32_t index;
        uint32_t ticket;
    };

    TweenPool();
    void Grow();
    void ListAdd(uint32_t i_Index);
    bool IsListed(const ListEntry& i_Entry, TweenUpdate i_Kind);
    void Compact(bool i_Force);
    void Recycle();
    void Destroy(uint32_t i_Index);
    void Unlink(uint32_t i_Index);
    void Detach(uint32_t i_Index);
    void WatchScene(Scene& i_Scene);
    void OnObjectDestroyed(SceneObject& i_Object);
    void OnSceneDestroyed(Scene& i_Scene);
    bool Alive(uint32_t i_Index, uint32_t i_Generation) { return At(i_Index).generation == i_Generation; }
    TweenSlot* OpenSequence(const TweenHandle& i_Handle, uint32_t& o_Index);  // null unless it may still change
    void AddChild(uint32_t i_Sequence, uint32_t i_Child, float i_Time);

    // Playback (TweenPlayback.cpp).
    bool Fire(uint32_t i_Index, TweenCallback TweenSlot::*i_Callback);
    bool FirePayload(uint32_t i_Index);
    void Startup(TweenSlot& s);
    void Apply(TweenSlot& s);
    Vec4 Read(TweenSlot& s);
    void Write(TweenSlot& s, const Vec4& v);
    float EaseAt(TweenSlot& s, float i_Time);
    float SequenceTime(TweenSlot& s, int i_Loop, float i_Position);
    void Advance(uint32_t i_Index, float i_Delta);
    void AdvanceTween(uint32_t i_Index, float i_Delta);
    void AdvanceSequence(uint32_t i_Index, float i_Delta);
    void Finish(uint32_t i_Index);
    void RenderTimeline(uint32_t i_Sequence, float i_To, bool i_Callbacks);
    void RenderChild(uint32_t i_Child, float i_Local, bool i_Callbacks, bool i_Forward);
    void MoveNestedSequence(uint32_t i_Child, int i_Loop, float i_Position, bool i_Callbacks, bool i_Forward);

    std::vector<std::unique_ptr<TweenSlot[]>> m_Blocks;
    std::vector<uint32_t> m_Free;     // recyclable now
    std::vector<uint32_t> m_Pending;  // dead, recycled when nothing is running
    std::array<std::vector<ListEntry>, kKinds> m_Lists;
    std::array<bool, kKinds> m_Updating{};
    TweenLinkIndex m_Links;
    std::vector<Scene*> m_Scenes;  // scenes whose destroyed objects we follow
    size_t m_AliveTopLevel = 0;
    size_t m_ListedCount = 0;  // entries across the lists, stale ones included
    int m_Depth = 0;
    Ease m_DefaultEase = Ease::OutQuad;
};

template <class F>
int TweenPool::ForEachTopLevel(F&& i_Visit) {
    BusyScope busy(*this);
    int accepted = 0;
    for (size_t k = 0; k < kKinds; ++k) {
        const size_t n = m_Lists[k].size();
        for (size_t i = 0; i < n; ++i) {
            const ListEntry e = m_Lists[k][i];
            if (!IsListed(e, static_cast<TweenUpdate>(k))) continue;
            if (i_Visit(e.index)) ++accepted;
        }
    }
    return accepted;
}

}  // namespace engine
