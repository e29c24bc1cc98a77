// Interface frame cost on a shop-like screen of a few hundred elements (sliced panels, icons,
// outlined labels, buttons in a scrolling list): an idle frame (layout checks, events, draw list
// rebuilt from cached geometry), a frame where the list scrolls and a counter changes, and a frame
// with a tap. Allocations per frame are reported as a counter; an idle frame should make none.
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "engine/app/Application.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {
using engine::SceneObject;
using engine::Vec2;

// Builds a shop-like screen, warms it up, and measures the cost of whole application frames on it
// while it is idle, scrolling or tapped. The constructor lays out a header with a coin counter and
// a scrolling list of rows, keeping pointers to the scroll view and the counter so that a
// benchmark can change them between frames. Each benchmark builds its own screen, reads the
// allocation counter only after that, and passes the difference to Report. The clock and pointer
// are global, so construction resets them to give each run the same start.
struct Screen {
    engine::Scene scene;
    // Takes a reference to the scene, so it must stay declared after it.
    engine::Application app{scene};
    // Held by pointer so that it can be created in the constructor's body, after the pointer state
    // and screen size are set.
    std::unique_ptr<engine::UiSystem> ui;
    engine::ScrollRect* scroll = nullptr;
    engine::Text* coins = nullptr;
    // Counts what Element creates, so the canvas itself is left out: 5 fixed elements plus 5 per
    // row, or 305 for 60 rows.
    size_t elements = 0;

    // Position and size are relative to the anchors. Where the anchors span the parent, the size
    // is added to that span: the header's -40 on a 1080 wide canvas makes it 1040 wide.
    SceneObject* Element(const std::string& i_Name, SceneObject* i_Parent, Vec2 i_AnchorMin, Vec2 i_AnchorMax, Vec2 i_Pos,
                         Vec2 i_Size) {
        SceneObject* o = scene.CreateObject(i_Name, i_Parent);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->SetAnchors(i_AnchorMin, i_AnchorMax);
        rt->SetAnchoredPosition(i_Pos);
        rt->SetSizeDelta(i_Size);
        ++elements;
        return o;
    }
    engine::Image* Picture(SceneObject* o, const char* i_Sprite, engine::Image::Type i_Type = engine::Image::Type::Simple) {
        auto* image = o->AddComponent<engine::Image>();
        image->SetSprite(i_Sprite);
        image->SetType(i_Type);
        return image;
    }
    engine::Text* Label(SceneObject* o, const std::string& i_Text, int i_Size) {
        auto* t = o->AddComponent<engine::Text>();
        t->SetText(i_Text);
        t->SetFontSize(i_Size);
        t->SetAlignment(engine::TextAlign::MiddleCenter);
        t->SetOutlineWidth(2);
        // Labels cover much of a row; if they took raycasts, they could catch a tap meant for the
        // button beneath them.
        t->SetRaycastTarget(false);
        return t;
    }

    explicit Screen(int i_Rows) {
        engine::Time::Reset();
        engine::Pointer::Reset();
        engine::Pointer::SetScreen(1080, 1920, 400);
        ui = std::make_unique<engine::UiSystem>(app);
        SceneObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->SetMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // Equal to the screen size set above, so the canvas scale is 1 and the numbers below are
        // screen pixels.
        scaler->SetReferenceResolution({1080, 1920});
        scaler->SetMatchWidthOrHeight(0.5f);
        SceneObject* header = Element("Header", canvas, {0, 0}, {1, 0}, {0, 100}, {-40, 160});
        Picture(header, "UI/RoundedRect", engine::Image::Type::Sliced);
        Picture(Element("Coin", header, {0, 0.5f}, {0, 0.5f}, {80, 0}, {90, 90}), "Icon/Coin");
        coins = Label(Element("Coins", header, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "12345", 56);
        SceneObject* list = Element("List", canvas, {0, 0}, {1, 1}, {0, 120}, {-40, -400});
        Picture(list, "UI/White")->SetColor({0, 0, 0, 0.2f});
        list->AddComponent<engine::RectMask>();
        scroll = list->AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        SceneObject* content = Element("Content", list, {0, 0}, {1, 0}, {0, 0}, {0, 0});
        // Anchors and pivot share y = 0, so that edge stays put while the layout group changes the
        // height.
        content->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0});
        auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
        layout->SetSpacing(12);
        // The content is created with zero height and gets it from its rows: 60 rows of 150 with
        // 59 gaps of 12 make 9708 before any padding, far more than the list's 1520, so there is
        // plenty to scroll.
        layout->SetFitContent(true);
        scroll->SetContent(content->GetComponent<engine::RectTransform>());
        for (int i = 0; i < i_Rows; ++i) {
            // The zero position is a placeholder, as the vertical layout group places the rows.
            SceneObject* row = Element("Row" + std::to_string(i), content, {0, 0}, {0, 0}, {0, 0}, {1000, 150});
            Picture(row, "UI/Button", engine::Image::Type::Sliced);
            row->AddComponent<engine::Button>();
            Picture(Element("Icon", row, {0, 0.5f}, {0, 0.5f}, {90, 0}, {110, 110}), i % 2 ? "Icon/Star" : "Icon/Lock");
            Label(Element("Name", row, {0, 0}, {0.6f, 1}, {120, 0}, {-120, 0}), "Weapon " + std::to_string(i), 44);
            Label(Element("Price", row, {0.6f, 0}, {1, 1}, {0, 0}, {0, 0}), std::to_string(100 * (i + 1)), 44);
            auto* bar = Picture(Element("Bar", row, {0.3f, 1}, {0.9f, 1}, {0, -20}, {0, 12}), "UI/Pill", engine::Image::Type::Filled);
            // Cycles through ten fill levels from 0 to 0.9, so the bars differ in geometry: row 17
            // gets 0.7.
            bar->SetFillAmount(static_cast<float>(i % 10) / 10.0f);
        }
        // Done here so that these one-time costs fall before the caller reads the allocation
        // counter.
        app.StepFrames(5);  // layout, glyphs, buffers
    }
};

void Report(benchmark::State& state, long i_Allocations, const Screen& s) {
    // Given the total for the run, kAvgIterations divides it by the iterations: 300 allocations
    // over 100 frames show as 3.
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(i_Allocations), benchmark::Counter::kAvgIterations);
    state.counters["elements"] = static_cast<double>(s.elements);
    state.counters["vertices"] = static_cast<double>(s.ui->DrawList().Vertices().size());
}

// Nothing is changed between frames, so any allocation counted comes from the frame itself and not
// from the benchmark's input.
void BM_UiIdleFrame(benchmark::State& state) {
    Screen s(static_cast<int>(state.range(0)));
    const long before = bench::Allocations();
    for (auto _ : state) s.app.StepFrame();
    Report(state, bench::Allocations() - before, s);
}
BENCHMARK(BM_UiIdleFrame)->Arg(60)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_UiScrollingFrame(benchmark::State& state) {
    Screen s(static_cast<int>(state.range(0)));
    int frame = 0;
    std::string text;
    const long before = bench::Allocations();
    // The position swings between 0.1 and 0.9, so the list never reaches either end, and repeats
    // about every 126 frames.
    for (auto _ : state) {
        // The list glides (every row moves) and the coin counter counts up.
        s.scroll->SetVerticalNormalizedPosition(0.5f + 0.4f * std::sin(static_cast<float>(frame) * 0.05f));
        // The frame number is raised only after the scroll position has used it, so both match:
        // the first frame has position 0.5 and text 1000.
        text = std::to_string(1000 + frame++);
        s.coins->SetText(text);
        s.app.StepFrame();
    }
    Report(state, bench::Allocations() - before, s);
}
BENCHMARK(BM_UiScrollingFrame)->Arg(60)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_UiTapFrame(benchmark::State& state) {
    Screen s(static_cast<int>(state.range(0)));
    // The two events differ only in type; with no movement between them they form a tap and not a
    // drag.
    engine::PointerEvent down{engine::PointerEvent::Type::Down, 1, {540, 900}, 0};
    engine::PointerEvent up{engine::PointerEvent::Type::Up, 1, {540, 900}, 0};
    const long before = bench::Allocations();
    for (auto _ : state) {
        // Both are queued before the step, so a single frame handles the whole tap and no press is
        // left held for the next iteration.
        engine::Pointer::Push(down);
        engine::Pointer::Push(up);
        s.app.StepFrame();
    }
    Report(state, bench::Allocations() - before, s);
}
BENCHMARK(BM_UiTapFrame)->Arg(60)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
