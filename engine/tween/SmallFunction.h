/*
 * Holds one callable behind a fixed signature, either in a buffer inside the object or through a
 * heap pointer kept in that buffer. A static table per stored type knows how to call, copy, move
 * and destroy the content, so the type is not needed after construction. m_Ops points to that
 * table and is null exactly when the object is empty; code that fills or empties the buffer must
 * keep the two in step.
 */
#pragma once
// A copyable callable with inline storage. Callables that fit the buffer (a lambda capturing a few
// pointers, a function pointer, even a std::function) are stored in place, so setting a tween
// callback allocates nothing; larger ones fall back to the heap.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity = 32>
class SmallFunction;

template <class R, class... A, std::size_t Capacity>
class SmallFunction<R(A...), Capacity> {
public:
    SmallFunction() noexcept = default;
    SmallFunction(std::nullptr_t) noexcept {}

    // SmallFunction itself is excluded, or copying a non-const object would choose this
    // constructor and wrap one function inside another.
    template <class F, class D = std::decay_t<F>>
        requires(!std::is_same_v<D, SmallFunction> && std::is_invocable_r_v<R, D&, A...>)
    SmallFunction(F&& i_Callable) {
        // Null function pointers and empty std::functions stay empty.
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> ||
                      (std::is_class_v<D> && std::is_constructible_v<bool, const D&> &&
                       !std::is_convertible_v<const D&, bool>)) {
            // Classes are tested only when their bool conversion is explicit. A captureless lambda
            // converts implicitly through its function pointer, so it skips the test.
            if (!static_cast<bool>(i_Callable)) return;
        }
        if constexpr (kFitsInline<D>) {
            ::new (static_cast<void*>(m_Buffer)) D(std::forward<F>(i_Callable));
            m_Ops = &kInlineOps<D>;
        } else {
            D* heap = new D(std::forward<F>(i_Callable));
            ::new (static_cast<void*>(m_Buffer)) D*(heap);
            m_Ops = &kHeapOps<D>;
        }
    }

    SmallFunction(const SmallFunction& o) {
        if (o.m_Ops) {
            o.m_Ops->copy(m_Buffer, o.m_Buffer);
            m_Ops = o.m_Ops;
        }
    }
    SmallFunction(SmallFunction&& o) noexcept {
        if (o.m_Ops) {
            // The move entry also ends the source's hold on the content, so the source must become
            // empty or its destructor would destroy the same content again.
            o.m_Ops->move(m_Buffer, o.m_Buffer);
            m_Ops = o.m_Ops;
            o.m_Ops = nullptr;
        }
    }
    SmallFunction& operator=(const SmallFunction& o) {
        if (this != &o) {
            // The copy is made first: if it throws, the old callable is still in place.
            SmallFunction copy(o);
            *this = std::move(copy);
        }
        return *this;
    }
    SmallFunction& operator=(SmallFunction&& o) noexcept {
        // Without this test a self-move would destroy the callable before moving it.
        if (this != &o) {
            Reset();
            if (o.m_Ops) {
                o.m_Ops->move(m_Buffer, o.m_Buffer);
                m_Ops = o.m_Ops;
                o.m_Ops = nullptr;
            }
        }
        return *this;
    }
    SmallFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    ~SmallFunction() { Reset(); }

    explicit operator bool() const noexcept { return m_Ops != nullptr; }

    // Calling an empty function is a programming error; callers test first.
    R operator()(A... i_Args) const {
        // The cast lets a const SmallFunction run a callable that changes its own state, such as a
        // mutable lambda.
        return m_Ops->invoke(const_cast<unsigned char*>(m_Buffer), std::forward<A>(i_Args)...);
    }

    void Reset() noexcept {
        if (m_Ops) {
            m_Ops->destroy(m_Buffer);
            m_Ops = nullptr;
        }
    }

    // Whether a callable of type F would be stored without a heap allocation.
    template <class F>
    static constexpr bool StoresInline() {
        return kFitsInline<std::decay_t<F>>;
    }

private:
    struct Ops {
        R (*invoke)(void*, A&&...);
        void (*copy)(void* dst, const void* src);
        void (*move)(void* dst, void* src) noexcept;
        void (*destroy)(void*) noexcept;
    };

    // A type whose move may throw goes to the heap, where a move only hands over a pointer; this
    // is what allows the noexcept moves. Types aligned more strictly than a pointer go there too,
    // since the buffer cannot hold them.
    template <class D>
    static constexpr bool kFitsInline = sizeof(D) <= Capacity && alignof(D) <= alignof(void*) &&
                                        std::is_nothrow_move_constructible_v<D>;

    template <class D>
    static constexpr Ops kInlineOps{
        // The cast to R lets a void signature drop the callable's result.
        [](void* s, A&&... a) -> R { return static_cast<R>((*static_cast<D*>(s))(std::forward<A>(a)...)); },
        [](void* d, const void* s) { ::new (d) D(*static_cast<const D*>(s)); },
        [](void* d, void* s) noexcept {
            ::new (d) D(std::move(*static_cast<D*>(s)));
            static_cast<D*>(s)->~D();
        },
        [](void* s) noexcept { static_cast<D*>(s)->~D(); },
    };

    template <class D>
    static constexpr Ops kHeapOps{
        // The buffer holds a D* here, hence the double indirection. A copy clones the object,
        // while a move passes the pointer on and leaves nothing to destroy.
        [](void* s, A&&... a) -> R { return static_cast<R>((**static_cast<D**>(s))(std::forward<A>(a)...)); },
        [](void* d, const void* s) { ::new (d) D*(new D(**static_cast<D* const*>(s))); },
        [](void* d, void* s) noexcept { ::new (d) D*(*static_cast<D**>(s)); },
        [](void* s) noexcept { delete *static_cast<D**>(s); },
    };

    // Left uninitialized while m_Ops is null, so it must not be read then.
    alignas(void*) unsigned char m_Buffer[Capacity];
    const Ops* m_Ops = nullptr;
};

}  // namespace engine
