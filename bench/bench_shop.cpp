// Interface cost of the real game's shop screen, booted headless from the real content at a late
// level (every tab full) with the weapon shop open: the interface's own frame work while the
// list scrolls its whole length and back, and the whole game frame while the shop sits open and
// while it scrolls, with the allocations each makes once warm.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "AllocationCounter.h"
#include "economy/Screen_Shop.h"
#include "economy/ShopManager.h"
#include "engine/app/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "framework/DuelGame.h"
#include "screens/TutorialManager.h"
#include "services/StorageManager.h"
#include "ui/MenuManager.h"

namespace {

constexpr float kShopSettledSeconds = 20.0f;
constexpr int kScrollFrames = 240;  // one sweep down the list and back

std::unique_ptr<CorvaneSDKSlim::DuelGame> BootWithShop() {
    CorvaneSDKSlim::DuelGameOptions o;
    o.InMemoryPrefs = true;
    auto game = std::make_unique<CorvaneSDKSlim::DuelGame>(o);
    engine::PlayerPrefs::SetInt(TutorialManager::k_IsTutorialActiveKey, 1);  // the tour would lock the list
    CorvaneSDKSlim::StorageManager::Instance()->SetCurrentLevel(40);
    CorvaneSDKSlim::MenuManager::Instance()->OpenWelcomeScreen();
    game->App().StepSeconds(1.0f);
    ShopManager::Instance()->OpenShop(eItemType::Weapon);
    // Fades done, glyphs and buffers warm, the launch's delayed set-up (ads) over.
    game->App().StepSeconds(kShopSettledSeconds);
    return game;
}

engine::ScrollRect& ShopList() {
    return *CorvaneSDKSlim::MenuManager::Instance()->GetMenuScreen<CorvaneSDKSlim::Screen_Shop>()->ScrollList();
}

// Top to bottom and back over kScrollFrames frames.
void ScrollTo(engine::ScrollRect& i_List, long i_Frame) {
    const float phase = static_cast<float>(i_Frame % kScrollFrames) / kScrollFrames;
    i_List.SetVerticalNormalizedPosition(0.5f + 0.5f * std::cos(phase * 6.2831853f));
}

void Report(benchmark::State& state, long i_Allocations, CorvaneSDKSlim::DuelGame& i_Game) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(i_Allocations), benchmark::Counter::kAvgIterations);
    state.counters["drawn"] = static_cast<double>(i_Game.Ui().DrawnGraphics());
    state.counters["shop_open"] = CorvaneSDKSlim::MenuManager::Instance()->IsScreenOpened("Screen_Shop") ? 1 : 0;
}

void BM_ShopScrollUiFrame(benchmark::State& state) {
    auto game = BootWithShop();
    engine::UiSystem& ui = game->Ui();
    engine::ScrollRect& list = ShopList();
    const float dt = engine::Application::kDefaultFrameTime;
    long frame = 0;
    for (int i = 0; i < kScrollFrames; ++i) {  // one sweep to warm every slot's glyphs
        ScrollTo(list, frame++);
        ui.RunInput();
        ui.RunRender();
    }
    const long before = bench::Allocations();
    for (auto _ : state) {
        ScrollTo(list, frame++);
        ui.RunInput();
        engine::TweenEngine::Get().Update(engine::TweenUpdate::Normal, dt, dt);
        ui.RunRender();
    }
    Report(state, bench::Allocations() - before, *game);
}
BENCHMARK(BM_ShopScrollUiFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ShopIdleGameFrame(benchmark::State& state) {
    auto game = BootWithShop();
    const long before = bench::Allocations();
    for (auto _ : state) game->App().StepFrame();
    Report(state, bench::Allocations() - before, *game);
}
BENCHMARK(BM_ShopIdleGameFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ShopScrollGameFrame(benchmark::State& state) {
    auto game = BootWithShop();
    engine::ScrollRect& list = ShopList();
    long frame = 0;
    for (int i = 0; i < kScrollFrames; ++i) {
        ScrollTo(list, frame++);
        game->App().StepFrame();
    }
    const long before = bench::Allocations();
    for (auto _ : state) {
        ScrollTo(list, frame++);
        game->App().StepFrame();
    }
    Report(state, bench::Allocations() - before, *game);
}
BENCHMARK(BM_ShopScrollGameFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
