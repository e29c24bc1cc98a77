/*
 * Checks how SDL events become pointer, keyboard, text and app lifecycle state. A test queues
 * synthetic events with the helpers, then calls Pump, which drains them through SdlEventPump and
 * begins a new frame in the input classes, and finally reads that frame's state. The input classes
 * and the pump's finger table are static, so SetUp resets them and flushes SDL's queue before a
 * test. Events queued before one Pump count as one frame.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/input/SdlEventPump.h"
#include "engine/input/TextInput.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/time/Time.h"

using engine::Key;
using engine::Keyboard;
using engine::Pointer;
using engine::PointerEvent;

namespace {

// Feeds synthetic system events through SDL's own queue (no window needed).
class SdlEventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) GTEST_SKIP() << SDL_GetError();
        // Starting the subsystem may leave events of its own in the queue; they would be counted
        // with the test's.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Pointer::Reset();
        Keyboard::Reset();
        engine::TextInput::Reset();
        engine::AppLifecycle::Reset();
        engine::SdlEventPump::ResetFingers();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // SDL_PushEvent copies the event into the queue, so a caller may change and reuse its own. It
    // returns 1 when queued, 0 when a filter dropped it and a negative number on error.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so only the member that matches the type may be filled: motion for
        // moves, button for presses and releases.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.which = which;
            e.button.button = button;
        }
        Push(e);
    }
    // Finger positions are fractions of the window from 0 to 1, unlike the mouse's pixels.
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    static void KeyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        Push(e);
    }
    // The two numbers matter for size changes, where they are the new width and height.
    static void WindowEvent(Uint8 what, int a = 0, int b = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.data1 = a;
        e.window.data2 = b;
        Push(e);
    }
    static engine::SdlEventPump::Result Pump() {
        // The window is taken as 540 by 960, which the expected finger pixels rely on. Pumping
        // comes first because BeginFrame turns the input gathered so far into the frame the tests
        // read; the other way round, events would show up one frame late.
        auto r = engine::SdlEventPump::Pump(540, 960);
        Pointer::BeginFrame();
        Keyboard::BeginFrame();
        engine::TextInput::BeginFrame();
        return r;
    }
};

TEST_F(SdlEventPumpTest, MouseIsPointerZeroAndFingersTakeTheLowestFreeIdFromOne) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_TOUCH_MOUSEID);  // a touch's mouse copy: dropped
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, 0, SDL_BUTTON_RIGHT);  // only the left button presses
    Finger(SDL_FINGERDOWN, 555, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 777, 0.1f, 0.9f);
    Pump();
    // Five events went in and three came out: the left press and the two fingers.
    ASSERT_EQ(Pointer::FrameEvents().size(), 3u);
    EXPECT_TRUE(Pointer::WentDown(0));
    EXPECT_EQ(Pointer::Position(0), engine::Vec2(10, 20));
    // 0.5 * 540 = 270 and 0.25 * 960 = 240. The second finger's y below is 0.9 * 960 = 864,
    // compared with a tolerance because 0.9 is not exact in a float.
    EXPECT_EQ(Pointer::Position(1), engine::Vec2(270, 240));  // fractions of the window become pixels
    EXPECT_NEAR(Pointer::Position(2).y, 864, 1e-3f);
    EXPECT_EQ(Pointer::TouchCount(), 3);

    Finger(SDL_FINGERMOTION, 777, 0.2f, 0.9f);
    Finger(SDL_FINGERUP, 555, 0.5f, 0.3f);
    Mouse(SDL_MOUSEMOTION, 30, 40);
    Mouse(SDL_MOUSEBUTTONUP, 30, 40);
    Pump();
    EXPECT_TRUE(Pointer::WentUp(1));
    EXPECT_TRUE(Pointer::WentUp(0));
    // Finger 777 keeps id 2 although finger 555, with id 1, lifted in the same frame: 0.2 * 540 =
    // 108. It is the one touch left.
    EXPECT_NEAR(Pointer::Position(2).x, 108, 1e-3f);
    EXPECT_EQ(Pointer::TouchCount(), 1);

    // The freed id 1 goes to the next finger; an unknown finger's motion is ignored.
    Finger(SDL_FINGERDOWN, 999, 0.0f, 0.0f);
    Finger(SDL_FINGERMOTION, 12345, 0.7f, 0.7f);
    Pump();
    ASSERT_EQ(Pointer::FrameEvents().size(), 1u);
    // Id 1 is the lowest free one, as 0 is kept for the mouse and 2 is still held by finger 777.
    EXPECT_EQ(Pointer::FrameEvents()[0].pointerId, 1);
    EXPECT_EQ(Pointer::FrameEvents()[0].type, PointerEvent::Type::Down);
}

TEST_F(SdlEventPumpTest, KeysRepeatsAndTypedText) {
    KeyEvent(SDL_KEYDOWN, SDLK_F5);
    KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE);
    KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK);  // not a key the game knows
    Pump();
    EXPECT_TRUE(Keyboard::WentDown(Key::F5));
    EXPECT_TRUE(Keyboard::IsDown(Key::Backspace));
    KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE, true);
    Pump();
    EXPECT_FALSE(Keyboard::WentDown(Key::Backspace));
    EXPECT_TRUE(Keyboard::Pressed(Key::Backspace));  // auto-repeat counts for editing
    // F5 is still held from the first frame but had no new press or repeat, so Pressed is false
    // where IsDown would be true.
    EXPECT_FALSE(Keyboard::Pressed(Key::F5));
    KeyEvent(SDL_KEYUP, SDLK_F5);
    Pump();
    EXPECT_TRUE(Keyboard::WentUp(Key::F5));
    EXPECT_FALSE(Keyboard::IsDown(Key::F5));

    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    std::strcpy(t.text.text, "ignored");
    Push(t);
    Pump();
    EXPECT_TRUE(engine::TextInput::FrameText().empty());  // no field asked for text
    engine::TextInput::Start();
    // Text arrives in two events within one frame and must be joined in order, with the bytes
    // outside ASCII passed on unchanged.
    std::strcpy(t.text.text, "h\xc3\xa9");
    Push(t);
    std::strcpy(t.text.text, "!");
    Push(t);
    Pump();
    EXPECT_EQ(engine::TextInput::FrameText(), "h\xc3\xa9!");
    // With nothing typed, the next frame starts empty, so text is not delivered twice.
    Pump();
    EXPECT_TRUE(engine::TextInput::FrameText().empty());
}

TEST_F(SdlEventPumpTest, WindowEventsReachQuitResizePauseAndFocus) {
    // Only the address of token matters: it identifies the subscriber, so the same pointer can end
    // both subscriptions.
    int token = 0;
    std::vector<std::string> log;
    engine::AppLifecycle::OnPause.Subscribe(&token, [&](bool p) { log.push_back(p ? "pause" : "resume"); });
    engine::AppLifecycle::OnFocus.Subscribe(&token, [&](bool f) { log.push_back(f ? "focus" : "blur"); });
    // Focus and pause are reported separately and in queue order, so this frame logs blur, then
    // pause, and HIDDEN adds nothing.
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    WindowEvent(SDL_WINDOWEVENT_HIDDEN);  // already paused: no second event
    WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 600, 800);
    auto r = Pump();
    EXPECT_TRUE(r.resized);
    EXPECT_EQ(r.width, 600);
    EXPECT_EQ(r.height, 800);
    EXPECT_FALSE(r.quit);
    EXPECT_TRUE(engine::AppLifecycle::IsPaused());
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event q{};
    q.type = SDL_QUIT;
    Push(q);
    r = Pump();
    EXPECT_TRUE(r.quit);
    // The result describes one pump only: the earlier resize must not be reported again.
    EXPECT_FALSE(r.resized);
    // The handlers capture log by reference and the events are static, so they must be removed
    // before log and token go out of scope.
    engine::AppLifecycle::OnPause.Unsubscribe(&token);
    engine::AppLifecycle::OnFocus.Unsubscribe(&token);
    EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

}  // namespace
