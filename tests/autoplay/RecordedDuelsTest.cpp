// The duels kept as regression recordings (tests/data/duels, made by scripts/record-duels.sh)
// each stand for one behaviour. Their replays (ctest duel.recorded.*) show that the behaviour has
// not changed; this shows that each recording still exercises it: recorded again after a change
// to the weapons' data, a duel whose banana no longer bursts would replay fine and check nothing.
// Each replay is watched frame by frame for the behaviour's own objects, live in the scene, and
// for the opponent losing health while they are.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "autoplay/AutoplaySession.h"
#include "combat/AI.h"
#include "damage/DismembermentManager.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "framework/DuelGame.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "weapons/AnimalStickable.h"
#include "weapons/GasPoison.h"
#include "weapons/HolyGrenadeFragement.h"
#include "weapons/MolotovFireDamage.h"
#include "weapons/ThorHammerHoming.h"

namespace {

struct Behaviour {
    const char* Recording;  // tests/data/duels/NAME.json
    const char* What;
    // Whether a live component is one of the behaviour's objects at work.
    std::function<bool(const engine::Component&)> IsAtWork;
    int MinAtOnce;  // at least this many at work in one frame
    int MinHits;    // frames in which the opponent lost health while one was at work
};

void PrintTo(const Behaviour& i_Behaviour, std::ostream* o_Out) { *o_Out << i_Behaviour.Recording; }

struct Watched {
    int MostAtOnce = 0;
    int Hits = 0;
    AutoplaySession::eOutcome Outcome = AutoplaySession::eOutcome::Completed;
    std::string Problem;
};

float OpponentHealth() {
    const Level* level = LevelManager::IsInstanceNull() ? nullptr : LevelManager::Instance()->CurrentLevelStructure();
    const AI* opponent = level ? level->AI() : nullptr;
    return opponent && opponent->DismemberedManager() ? opponent->DismemberedManager()->BodyHealth() : -1;
}

Watched Replay(const Behaviour& i_Behaviour) {
    const DuelRecord record = DuelRecord::Load(std::string(DUEL_TEST_DATA_DIR) + "/duels/" + i_Behaviour.Recording + ".json");
    AutoplaySession session(AutoplayOptions{}, record);
    Watched watched;
    float lastHealth = -1;
    std::vector<engine::Component*> live;
    session.Game().App().AddHook(engine::FrameStage::EndOfFrame, [&](float) {
        live.clear();
        session.Game().Scene().FindComponents(live);
        int atWork = 0;
        for (const engine::Component* c : live) atWork += i_Behaviour.IsAtWork(*c) ? 1 : 0;
        watched.MostAtOnce = std::max(watched.MostAtOnce, atWork);
        const float health = OpponentHealth();
        if (atWork > 0 && lastHealth > 0 && health >= 0 && health < lastHealth) ++watched.Hits;
        lastHealth = health;
    });
    watched.Outcome = session.Run({});
    watched.Problem = session.Problem();
    return watched;
}

template <class T>
bool Is(const engine::Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
}

class RecordedDuelsTest : public ::testing::TestWithParam<Behaviour> {};

TEST_P(RecordedDuelsTest, ReplaysAndExercisesItsBehaviour) {
    const Behaviour& b = GetParam();
    const Watched w = Replay(b);
    EXPECT_NE(w.Outcome, AutoplaySession::eOutcome::Diverged) << w.Problem;
    EXPECT_GE(w.MostAtOnce, b.MinAtOnce) << b.What;
    EXPECT_GE(w.Hits, b.MinHits) << b.What;
}

INSTANTIATE_TEST_SUITE_P(
    Kept, RecordedDuelsTest,
    ::testing::Values(
        Behaviour{"fragment-burst", "the holy grenade bursts into fragments that hurt the opponent",
                  Is<HolyGrenadeFragement>, 3, 1},
        Behaviour{"homing-lock", "Thor's hammer locks onto the opponent and strikes while locked",
                  [](const engine::Component& c) {
                      const auto* hammer = dynamic_cast<const ThorHammerHoming*>(&c);
                      return hammer && hammer->Target();
                  },
                  1, 1},
        Behaviour{"fire-spread", "the molotov's fire spreads to several patches that burn the opponent",
                  Is<MolotovFireDamage>, 2, 1},
        Behaviour{"gas-ticks", "the poison flask's cloud hurts the opponent tick after tick", Is<GasPoison>, 1, 2},
        Behaviour{"animal-bite", "the chicken latches onto the opponent and bites",
                  [](const engine::Component& c) {
                      const auto* animal = dynamic_cast<const AnimalStickable*>(&c);
                      return animal && animal->HasVictim();
                  },
                  1, 1}),
    [](const ::testing::TestParamInfo<Behaviour>& i_Info) {
        std::string name = i_Info.param.Recording;
        std::erase(name, '-');
        return name;
    });

}  // namespace
