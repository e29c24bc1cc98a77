/*
 * Drains SDL's event queue and routes each event to the keyboard, pointer, text input or app
 * lifecycle, while size changes and quit requests go back to the caller in the Result. Pointer and
 * key events are only queued here, so they take effect at the next BeginFrame of Pointer and
 * Keyboard. Fingers keep their slots in a global table between calls, because one touch usually
 * spans many pumps. The mouse is pointer 0 and fingers are 1 to 10.
 */
#include "engine/input/SdlEventPump.h"

#include <SDL.h>

#include <array>

#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/input/TextInput.h"
#include "engine/platform/AppLifecycle.h"

namespace engine {
namespace {

constexpr int kMaxFingers = 10;
// Pointer id n + 1 is held by the finger in slot n.
struct Finger {
    // Meaningful only while used is true; a released slot keeps its old id.
    SDL_FingerID id = 0;
    bool used = false;
};
std::array<Finger, kMaxFingers> g_Fingers;

// Returns the pointer id for a new touch, taking the lowest free slot. A finger already in the
// table keeps its id, so a repeated down does not occupy a second slot.
int FingerDown(SDL_FingerID i_Id) {
    for (int i = 0; i < kMaxFingers; ++i)
        if (g_Fingers[i].used && g_Fingers[i].id == i_Id) return i + 1;
    for (int i = 0; i < kMaxFingers; ++i)
        if (!g_Fingers[i].used) {
            g_Fingers[i] = {i_Id, true};
            return i + 1;
        }
    // All ten slots are taken. The caller drops this touch, and its later motion and release find
    // no slot either.
    return -1;
}

// Looks up without claiming a slot, so motion or release of an untracked finger cannot start a
// touch.
int FingerPointer(SDL_FingerID i_Id) {
    for (int i = 0; i < kMaxFingers; ++i)
        if (g_Fingers[i].used && g_Fingers[i].id == i_Id) return i + 1;
    return -1;
}

Key MapKey(SDL_Keycode k) {
    // Works by offset, so Key must list letters, digits and function keys consecutively in SDL's
    // order: SDLK_c is 2 past SDLK_a and becomes Key::C.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_INSERT: return Key::Insert;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftCtrl;
        case SDLK_RCTRL: return Key::RightCtrl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        case SDLK_MINUS: return Key::Minus;
        case SDLK_EQUALS: return Key::Equals;
        case SDLK_LEFTBRACKET: return Key::LeftBracket;
        case SDLK_RIGHTBRACKET: return Key::RightBracket;
        case SDLK_COMMA: return Key::Comma;
        case SDLK_PERIOD: return Key::Period;
        case SDLK_SLASH: return Key::Slash;
        // Keyboard::Push discards Unknown, so unmapped keys have no effect.
        default: return Key::Unknown;
    }
}

void PushPointer(PointerEvent::Type i_Type, int i_Id, float i_X, float i_Y) {
    PointerEvent e;
    e.type = i_Type;
    e.pointerId = i_Id;
    e.position = {i_X, i_Y};
    Pointer::Push(e);
}

void WindowEvent(const SDL_WindowEvent& w, SdlEventPump::Result& r) {
    switch (w.event) {
        // SDL sends this for resizes by the user and by the program alike. The new size also
        // scales finger events later in the same pump.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            r.resized = true;
            r.width = w.data1;
            r.height = w.data2;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            AppLifecycle::SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            AppLifecycle::SetFocus(false);
            break;
        // Pausing follows visibility, not focus: a window that is visible but unfocused is not
        // paused from here.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            AppLifecycle::SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            AppLifecycle::SetPaused(false);
            break;
        default:
            break;
    }
}

}  // namespace

SdlEventPump::Result SdlEventPump::Pump(int i_Width, int i_Height) {
    Result r;
    // Starts from the caller's size, so the result holds a valid size even when no resize arrives.
    r.width = i_Width;
    r.height = i_Height;
    // Text events only flow while the interface wants text (also shows on-screen keyboards).
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        const bool wanted = TextInput::IsActive();
        // Compared first so that SDL is called only when the wish changes, not on every pump.
        if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
            if (wanted) SDL_StartTextInput();
            else SDL_StopTextInput();
        }
    }
    SDL_Event e;
    // Loops until the queue is empty, so one call handles everything that is pending, in order.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                r.quit = true;
                break;
            case SDL_WINDOWEVENT:
                WindowEvent(e.window, r);
                break;
            // Mobile systems report leaving and returning through these app events, which drive
            // the same pause state as the window events.
            case SDL_APP_WILLENTERBACKGROUND:
                AppLifecycle::SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                AppLifecycle::SetPaused(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches also arrive as touch events; their mouse copies are dropped.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                PushPointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up, 0,
                            static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEMOTION:
                // Without this check a moving finger would also move pointer 0.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                PushPointer(PointerEvent::Type::Move, 0, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                break;
            case SDL_FINGERDOWN: {
                // SDL gives touch positions as fractions of the window, so they are scaled to
                // pixels to match the mouse: x = 0.5 in a 540-wide window becomes 270.
                const int id = FingerDown(e.tfinger.fingerId);
                if (id > 0)
                    PushPointer(PointerEvent::Type::Down, id, e.tfinger.x * static_cast<float>(r.width),
                                e.tfinger.y * static_cast<float>(r.height));
                break;
            }
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const int id = FingerPointer(e.tfinger.fingerId);
                if (id <= 0) break;
                const bool up = e.type == SDL_FINGERUP;
                PushPointer(up ? PointerEvent::Type::Up : PointerEvent::Type::Move, id,
                            e.tfinger.x * static_cast<float>(r.width), e.tfinger.y * static_cast<float>(r.height));
                // Frees the slot for the next touch. If the first of two fingers lifts, a new one
                // takes id 1 while the other keeps id 2.
                if (up) g_Fingers[id - 1].used = false;
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                Keyboard::Push(MapKey(e.key.keysym.sym), e.type == SDL_KEYDOWN, e.key.repeat != 0);
                break;
            case SDL_TEXTINPUT:
                TextInput::Push(e.text.text);
                break;
            default:
                break;
        }
    }
    return r;
}

// Forgets all touches without sending Up events. A finger still on the screen is then ignored
// until it goes down again.
void SdlEventPump::ResetFingers() { g_Fingers = {}; }

}  // namespace engine
