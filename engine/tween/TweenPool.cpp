/*
 * Stores tweens in numbered slots and runs their lifetime: allocation, updates, death, links to
 * scene objects and the assembly of sequences. Handles name a slot by index and generation, update
 * lists by index and ticket, so bumping either number makes old references stale without a search.
 * Update advances the entries of one list that still match, while tweens inside a sequence are
 * left to their parent. Destroy marks a slot dead and queues it, and Recycle frees it for reuse
 * once the outermost BusyScope closes. Sequences can change only until they start, and keep their
 * children sorted by start time.
 */
#include "engine/tween/TweenPool.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

TweenPool& TweenPool::Get() {
    // Never freed: scenes destroyed during static teardown still report their objects here.
    static TweenPool* s_Pool = new TweenPool();
    return *s_Pool;
}

TweenPool::TweenPool() {
    for (auto& list : m_Lists) list.reserve(kBlockSize);
    m_Scenes.reserve(8);
    Scene::OnSceneDestroyed().Subscribe(this, [this](Scene& i_Scene) { OnSceneDestroyed(i_Scene); });
}

// --- storage ---

void TweenPool::Grow() {
    // The first new index equals the old capacity, so this must be read before the block is added.
    // With two blocks of 256 in place, the third covers 512 to 767.
    const uint32_t base = static_cast<uint32_t>(m_Blocks.size()) * kBlockSize;
    m_Blocks.push_back(std::make_unique<TweenSlot[]>(kBlockSize));
    // Every slot may sit in the free or pending list at once: reserve for all so recycling never
    // allocates.
    m_Free.reserve(Capacity());
    m_Pending.reserve(Capacity());
    // Pushed from high to low because Allocate takes from the back, so the lowest index of the
    // block is handed out first.
    for (uint32_t i = kBlockSize; i-- > 0;) m_Free.push_back(base + i);
}

void TweenPool::Reserve(size_t i_Tweens) {
    while (Capacity() < i_Tweens) Grow();
    for (auto& list : m_Lists) list.reserve(i_Tweens);
    m_Links.Reserve(i_Tweens);
}

uint32_t TweenPool::Allocate(TweenKind i_Kind, bool i_TopLevel) {
    if (m_Free.empty()) Grow();
    const uint32_t index = m_Free.back();
    m_Free.pop_back();
    TweenSlot& s = At(index);
    s.state = TweenSlotState::Alive;
    s.kind = i_Kind;
    s.ease = i_Kind == TweenKind::Sequence ? Ease::Linear : m_DefaultEase;
    // A slot that is not top-level is neither counted nor listed. The caller must give it a
    // parent, as InsertCallback does through AddChild, because Destroy lowers the top-level count
    // for a slot without one.
    if (i_TopLevel) {
        ++m_AliveTopLevel;
        ListAdd(index);
    }
    return index;
}

TweenSlot* TweenPool::Resolve(const TweenHandle& i_Handle) {
    // At does no bounds check, so the index has to be tested before the slot is touched.
    if (i_Handle.m_Index >= Capacity()) return nullptr;
    TweenSlot& s = At(i_Handle.m_Index);
    return s.generation == i_Handle.m_Generation && s.state == TweenSlotState::Alive ? &s : nullptr;
}

float TweenPool::FullDuration(const TweenSlot& i_Slot) const {
    // A negative loop count means endless, whatever the duration. The delay is not part of the
    // result.
    if (i_Slot.loops < 0) return std::numeric_limits<float>::infinity();
    return i_Slot.duration * static_cast<float>(i_Slot.loops);
}

// --- update lists ---

void TweenPool::ListAdd(uint32_t i_Index) {
    TweenSlot& s = At(i_Index);
    // A new ticket disowns earlier entries for this slot, so at most one entry in the lists
    // matches it.
    ++s.ticket;
    m_Lists[static_cast<size_t>(s.update)].push_back(ListEntry{i_Index, s.ticket});
    ++m_ListedCount;
}

bool TweenPool::IsListed(const ListEntry& i_Entry, TweenUpdate i_Kind) {
    const TweenSlot& s = At(i_Entry.index);
    return s.ticket == i_Entry.ticket && s.state == TweenSlotState::Alive && s.parent == kNoSlot &&
           s.update == i_Kind;
}

void TweenPool::Compact(bool i_Force) {
    for (size_t k = 0; k < kKinds; ++k) {
        // An update pass walks its list by position up to a size taken at the start. Erasing
        // entries under it would shift the rest and leave that size too large.
        if (m_Updating[k] && !i_Force) continue;
        auto& list = m_Lists[k];
        const size_t before = list.size();
        std::erase_if(list, [&](const ListEntry& e) { return !IsListed(e, static_cast<TweenUpdate>(k)); });
        m_ListedCount -= before - list.size();
    }
}

void TweenPool::SetUpdate(uint32_t i_Index, TweenUpdate i_Kind) {
    TweenSlot& s = At(i_Index);
    // Switching away and back before a cleanup leaves two entries in the same list. Only the
    // ticket tells them apart; without it the tween would advance twice per pass.
    if (s.update == i_Kind) return;
    s.update = i_Kind;
    // The old entry goes stale with the new ticket.
    if (s.parent == kNoSlot && s.state == TweenSlotState::Alive) ListAdd(i_Index);
}

void TweenPool::Update(TweenUpdate i_Kind, float i_ScaledDelta, float i_UnscaledDelta) {
    const size_t k = static_cast<size_t>(i_Kind);
    if (k >= kKinds) return;
    // The guard is per kind: a callback may run an update of another kind inside this one, but not
    // the same kind again.
    if (m_Updating[k]) {
        log::Warn("tween update of a kind that is already updating was ignored");
        return;
    }
    BusyScope busy(*this);
    m_Updating[k] = true;
    // Tweens created during the pass are appended and wait for the next one.
    const size_t n = m_Lists[k].size();
    for (size_t i = 0; i < n; ++i) {
        // Copied, not referenced, because a callback that creates a tween may reallocate the list.
        // The check on the next line is made at each step since an earlier tween may have killed
        // or moved this one.
        const ListEntry e = m_Lists[k][i];
        if (!IsListed(e, i_Kind)) continue;
        Advance(e.index, At(e.index).unscaled ? i_UnscaledDelta : i_ScaledDelta);
    }
    m_Updating[k] = false;
    // Depth 1 means that only this call is on the stack. Deeper down, an outer ForEachTopLevel may
    // be walking the same list by position, so stale entries then stay for a later cleanup.
    if (m_Depth == 1) {
        auto& list = m_Lists[k];
        const size_t before = list.size();
        std::erase_if(list, [&](const ListEntry& e) { return !IsListed(e, i_Kind); });
        m_ListedCount -= before - list.size();
    }
}

// --- death and recycling ---

void TweenPool::Kill(uint32_t i_Index, bool i_Complete) {
    TweenSlot& s = At(i_Index);
    if (s.state != TweenSlotState::Alive) return;
    if (i_Complete && s.finishing) {
        // Completion is under way: let OnComplete run, then the tween dies.
        s.killWhenFinished = true;
        return;
    }
    BusyScope busy(*this);
    // Only a top-level tween is completed first; one inside a sequence goes straight to Destroy.
    if (i_Complete && s.parent == kNoSlot && !s.complete) {
        // Completing may run callbacks that kill this tween. The busy scope keeps the slot from
        // being reused meanwhile, so a changed generation can only mean that it died.
        const uint32_t generation = s.generation;
        Complete(i_Index, true);
        if (!Alive(i_Index, generation)) return;  // auto-kill already took it
    }
    Destroy(i_Index);
}

void TweenPool::Destroy(uint32_t i_Index) {
    TweenSlot& s = At(i_Index);
    if (s.state != TweenSlotState::Alive) return;
    BusyScope busy(*this);
    // Marked dead before anything else, so a second Kill or Destroy reached from a callback
    // returns at once.
    s.state = TweenSlotState::Dead;
    ++s.generation;
    ++s.ticket;
    s.playing = false;
    if (s.link) Unlink(i_Index);
    if (s.parent != kNoSlot) Detach(i_Index);
    else --m_AliveTopLevel;
    m_Pending.push_back(i_Index);
    // Children die with their sequence; each keeps its sibling links so a walk standing on it
    // can still move on.
    for (uint32_t c = s.firstChild; c != kNoSlot;) {
        // Read before the call, since Destroy detaches the child from this sequence.
        const uint32_t next = At(c).nextSibling;
        Destroy(c);
        c = next;
    }
    // Runs last: the children have fired their own onKill by now, and handles to this tween no
    // longer resolve inside the callback.
    Fire(i_Index, &TweenSlot::onKill);
}

void TweenPool::Recycle() {
    // Resetting a slot destroys its callables, whose captures may call back in: stay busy.
    ++m_Depth;
    while (!m_Pending.empty()) {
        const uint32_t index = m_Pending.back();
        // Popped before the reset, because callables destroyed by it may kill more tweens and push
        // to this list. The loop picks those up as well.
        m_Pending.pop_back();
        TweenSlot& s = At(index);
        TweenSlot blank;
        // Generation and ticket carry over the reset. Starting them again would let an old handle
        // or a leftover list entry match the next tween in this slot.
        blank.generation = s.generation;
        blank.ticket = s.ticket;
        blank.jumps = s.jumps;
        s = std::move(blank);
        // Freed only after the reset, so a tween created while the old callables are destroyed
        // cannot take this slot half cleared.
        m_Free.push_back(index);
    }
    // Stale entries are tolerated up to a margin, so the lists are not scanned at each recycle.
    // With 10 live top-level tweens, compaction starts above 1044 entries.
    if (m_ListedCount > 2 * m_AliveTopLevel + 1024) Compact(false);
    --m_Depth;
}

// --- links to scene objects ---

void TweenPool::SetLink(uint32_t i_Index, SceneObject* i_Object) {
    TweenSlot& s = At(i_Index);
    if (s.link == i_Object) return;
    // A slot has one pair of link fields, so it must leave the old object's chain before joining
    // another.
    if (s.link) Unlink(i_Index);
    if (!i_Object || s.state != TweenSlotState::Alive) return;
    WatchScene(i_Object->GetScene());
    s.link = i_Object;
    // Tweens of one object form a chain through their slots, and the index stores only its head.
    // The new tween goes in front, which needs no walk.
    const uint32_t head = m_Links.Find(i_Object);
    s.linkPrev = kNoSlot;
    s.linkNext = head;
    if (head != kNoSlot) At(head).linkPrev = i_Index;
    m_Links.Set(i_Object, i_Index);
}

void TweenPool::Unlink(uint32_t i_Index) {
    TweenSlot& s = At(i_Index);
    // Three cases: with a predecessor the chain is closed around the slot, a head hands its place
    // to the next tween, and the last tween removes the object from the index. The link is cleared
    // afterwards because it is the key for those index calls.
    const uint32_t prev = s.linkPrev, next = s.linkNext;
    if (prev != kNoSlot) At(prev).linkNext = next;
    else if (next != kNoSlot) m_Links.Set(s.link, next);
    else m_Links.Erase(s.link);
    if (next != kNoSlot) At(next).linkPrev = prev;
    s.link = nullptr;
    s.linkPrev = s.linkNext = kNoSlot;
}

void TweenPool::WatchScene(Scene& i_Scene) {
    // One subscription per scene is enough, however many of its objects have linked tweens.
    if (std::find(m_Scenes.begin(), m_Scenes.end(), &i_Scene) != m_Scenes.end()) return;
    m_Scenes.push_back(&i_Scene);
    i_Scene.OnObjectDestroyed.Subscribe(this, [this](SceneObject& i_Object) { OnObjectDestroyed(i_Object); });
}

void TweenPool::OnObjectDestroyed(SceneObject& i_Object) {
    if (m_Links.Find(&i_Object) == kNoSlot) return;
    BusyScope busy(*this);
    // Each death unlinks the tween, so the head moves on. The bound only guards against OnKill
    // callbacks that keep linking new tweens to the dying object.
    for (int guard = 0; guard < (1 << 20); ++guard) {
        const uint32_t head = m_Links.Find(&i_Object);
        if (head == kNoSlot) return;
        Destroy(head);
    }
}

// Forgetting the pointer matters because a later scene may get the same address and must be
// subscribed afresh.
void TweenPool::OnSceneDestroyed(Scene& i_Scene) { std::erase(m_Scenes, &i_Scene); }

// --- sequences ---

TweenSlot* TweenPool::OpenSequence(const TweenHandle& i_Handle, uint32_t& o_Index) {
    TweenSlot* s = Resolve(i_Handle);
    if (!s) return nullptr;
    if (s->kind != TweenKind::Sequence) {
        log::Warn("tween {} is not a sequence: nothing inserted", i_Handle.m_Index);
        return nullptr;
    }
    if (s->started) {
        log::Warn("sequence {} has started: it can no longer change", i_Handle.m_Index);
        return nullptr;
    }
    // Written only on success; callers must check the returned pointer before using the index.
    o_Index = i_Handle.m_Index;
    return s;
}

void TweenPool::AddChild(uint32_t i_Sequence, uint32_t i_Child, float i_Time) {
    TweenSlot& q = At(i_Sequence);
    TweenSlot& c = At(i_Child);
    c.parent = i_Sequence;
    c.seqStart = i_Time;
    // After every child that starts no later, so equal starts keep their insertion order.
    uint32_t after = kNoSlot;
    // Searches from the end, so appending takes one step. With starts 0, 1, 1, 2, a new child at 1
    // lands after the second 1.
    for (uint32_t k = q.lastChild; k != kNoSlot; k = At(k).prevSibling)
        if (At(k).seqStart <= i_Time) {
            after = k;
            break;
        }
    c.prevSibling = after;
    c.nextSibling = after == kNoSlot ? q.firstChild : At(after).nextSibling;
    if (c.nextSibling != kNoSlot) At(c.nextSibling).prevSibling = i_Child;
    else q.lastChild = i_Child;
    if (after != kNoSlot) At(after).nextSibling = i_Child;
    else q.firstChild = i_Child;
    // Reads the child's span, which callers must set beforehand. A child at 3 with span 2
    // stretches a duration of 4 to 5, while one that ends earlier changes nothing.
    q.duration = std::max(q.duration, i_Time + c.seqSpan);
}

void TweenPool::Detach(uint32_t i_Index) {
    TweenSlot& c = At(i_Index);
    TweenSlot& q = At(c.parent);
    if (c.prevSibling != kNoSlot) At(c.prevSibling).nextSibling = c.nextSibling;
    else q.firstChild = c.nextSibling;
    if (c.nextSibling != kNoSlot) At(c.nextSibling).prevSibling = c.prevSibling;
    else q.lastChild = c.prevSibling;
    // The duration of the sequence is left as it was, so a killed child leaves a gap and later
    // children keep their times.
    c.parent = kNoSlot;
}

void TweenPool::Insert(const TweenHandle& i_Sequence, Place i_Place, float i_Time, const TweenHandle& i_Child) {
    uint32_t q = kNoSlot;
    TweenSlot* seq = OpenSequence(i_Sequence, q);
    if (!seq) return;
    TweenSlot* child = Resolve(i_Child);
    if (!child) {
        log::Warn("sequence {}: the tween to insert is no longer active", q);
        return;
    }
    const uint32_t c = i_Child.m_Index;
    if (child->parent != kNoSlot) {
        log::Warn("sequence {}: tween {} is already in a sequence", q, c);
        return;
    }
    // Climbs from the target to its outermost parent, which catches indirect cycles as well as a
    // sequence inserted into itself.
    for (uint32_t p = q; p != kNoSlot; p = At(p).parent)
        if (p == c) {
            log::Warn("sequence {}: a sequence cannot contain itself", q);
            return;
        }
    // An endless tween counts as one loop here, which keeps the span finite. For a finite one,
    // delay 0.5, duration 2 and 3 loops give a span of 6.5.
    const int loops = child->loops < 0 ? 1 : child->loops;
    const float span = std::max(0.0f, child->delay) + child->duration * static_cast<float>(loops);
    float at = 0;
    switch (i_Place) {
        case Place::Append:
            at = seq->duration;
            // Join reads this start, so a tween joined after an append begins together with it.
            // Place::At leaves it unchanged.
            seq->seqLastInsert = at;
            break;
        case Place::Join: at = seq->seqLastInsert; break;
        case Place::Prepend:
            // Makes room at the front: with a span of 1.5, a child at 2 moves to 3.5 and a
            // duration of 4 becomes 5.5.
            for (uint32_t k = seq->firstChild; k != kNoSlot; k = At(k).nextSibling) At(k).seqStart += span;
            seq->duration += span;
            seq->seqLastInsert = 0;
            at = 0;
            break;
        case Place::At: at = std::max(0.0f, i_Time); break;
    }
    // It leaves its update list: from now on the sequence drives it.
    --m_AliveTopLevel;
    ++child->ticket;
    child->seqSpan = span;
    // AddChild would put the tween behind others that start at 0, which exist when its span is 0
    // and nothing was shifted.
    if (i_Place == Place::Prepend) {
        // First on the timeline, ahead of anything else that starts at 0.
        child->parent = q;
        child->seqStart = 0;
        child->prevSibling = kNoSlot;
        child->nextSibling = seq->firstChild;
        if (seq->firstChild != kNoSlot) At(seq->firstChild).prevSibling = c;
        else seq->lastChild = c;
        seq->firstChild = c;
        seq->duration = std::max(seq->duration, span);
    } else {
        AddChild(q, c, at);
    }
}

void TweenPool::InsertCallback(const TweenHandle& i_Sequence, Place i_Place, float i_Time, TweenCallback i_Callback) {
    uint32_t q = kNoSlot;
    TweenSlot* seq = OpenSequence(i_Sequence, q);
    if (!seq || !i_Callback) return;
    const uint32_t c = Allocate(TweenKind::SequenceCallback, false);
    At(c).access = std::move(i_Callback);
    // A callback takes no time, so appending one leaves the duration unchanged and the next append
    // starts at the same moment.
    At(c).seqSpan = 0;
    seq = &At(q);
    float at = 0;
    switch (i_Place) {
        case Place::Append:
            at = seq->duration;
            seq->seqLastInsert = at;
            break;
        case Place::Join: at = seq->seqLastInsert; break;
        case Place::Prepend: at = 0; break;
        case Place::At: at = std::max(0.0f, i_Time); break;
    }
    AddChild(q, c, at);
}

void TweenPool::InsertInterval(const TweenHandle& i_Sequence, bool i_Prepend, float i_Seconds) {
    uint32_t q = kNoSlot;
    TweenSlot* seq = OpenSequence(i_Sequence, q);
    if (!seq) return;
    const float d = std::max(0.0f, i_Seconds);
    if (i_Prepend) {
        for (uint32_t k = seq->firstChild; k != kNoSlot; k = At(k).nextSibling) At(k).seqStart += d;
        seq->seqLastInsert = 0;
    } else {
        // An interval has no slot of its own; it is only added duration. Appending 1 second to a
        // duration of 4 makes the next Append start at 5, while a Join starts at 4, along with the
        // interval.
        seq->seqLastInsert = seq->duration;
    }
    seq->duration += d;
}

}  // namespace engine
