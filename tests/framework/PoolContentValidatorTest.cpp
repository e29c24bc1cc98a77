// Content whose pools are incomplete does not start: a pool the game takes from, a pool a
// template names, or a pool without its template stops start-up with the file and the name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Reflector.h"
#include "framework/DuelGame.h"

namespace {

namespace fs = std::filesystem;

// Returns a reference into the given scene, so edits made through it change the document that is
// written back. It looks at direct children only and expects the pool manager to be the first
// component.
engine::Json& PoolDefinitions(engine::Json& i_Scene) {
    for (auto& child : i_Scene["children"])
        if (child.value("name", "") == "PoolManager") return child["components"][0]["PoolItemsDefinition"];
    throw std::runtime_error("the scene has no PoolManager");
}

// Index of a pool in the definition lists.
size_t PoolIndex(engine::Json& i_Defs, const std::string& i_Pool) {
    // The key and value lists run in parallel: the index of a name in one is the index of its
    // definition in the other.
    auto& keys = i_Defs["keyData"];
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == i_Pool) return i;
    throw std::runtime_error("no pool " + i_Pool);
}

// Constructs a game on the given content and returns the start-up error's text. An empty result
// means start-up succeeded, which then fails the caller's searches for the file and the name;
// other exception types pass through.
std::string StartWith(const fs::path& i_Dir) {
    CorvaneSDKSlim::DuelGameOptions o;
    o.InMemoryPrefs = true;
    o.AssetsDir = i_Dir;
    try {
        CorvaneSDKSlim::DuelGame game(o);
    } catch (const CorvaneSDKSlim::StartupError& e) {
        return e.what();
    }
    return {};
}

TEST(PoolContentValidator, AnIncompletePoolStopsStartUpNamingTheFileAndThePool) {
    const struct {
        const char* what;
        const char* file;
        std::function<void(engine::Json&)> spoil;
        const char* named;
    } cases[] = {
        {"a pool the game takes from is not defined", "templates/scenes/GameScene.json",
         [](engine::Json& j) {
             engine::Json& defs = PoolDefinitions(j);
             // The index is looked up once, before either erase, since the name can no longer be
             // found after the first. Both lists must lose the same entry to stay paired.
             const size_t i = PoolIndex(defs, "BloodPop");
             defs["keyData"].erase(i);
             defs["valueData"].erase(i);
         },
         "BloodPop"},
        {"a pool names a template that does not exist", "templates/scenes/GameScene.json",
         [](engine::Json& j) {
             engine::Json& defs = PoolDefinitions(j);
             defs["valueData"][PoolIndex(defs, "HolyGrenadeExplosion")]["Template"] = "NoSuchBurst";
         },
         "NoSuchBurst"},
        {"a template names a pool the scene does not define", "templates/weapons/HolyGrenadeThrowable.json",
         [](engine::Json& j) {
             for (auto& comp : j["components"])
                 if (comp.contains("m_ExplosionVfx")) comp["m_ExplosionVfx"] = "ShopItem";
         },
         "ShopItem"},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The process id and the run number keep parallel processes and successive cases in
        // separate folders; a leftover folder of the same name is deleted before copying.
        const fs::path dir = fs::temp_directory_path() / ("duel-pools-" + std::to_string(::getpid()) + "-" + std::to_string(++run));
        fs::remove_all(dir);
        // Each case spoils its own full copy, so the real content stays intact and one case's
        // fault cannot show up in the next.
        fs::copy(engine::AssetDatabase::DefaultRoot(), dir, fs::copy_options::recursive);
        engine::Json j = engine::Json::parse(std::ifstream(dir / c.file));
        c.spoil(j);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // completely written before the game reads it.
        std::ofstream(dir / c.file) << j.dump(1);
        const std::string message = StartWith(dir);
        fs::remove_all(dir);
        EXPECT_NE(message.find(c.file), std::string::npos) << message;
        // The name must appear in double quotes.
        EXPECT_NE(message.find(std::string("\"") + c.named + "\""), std::string::npos) << message;
    }
    // The copies are deleted by now, so the asset root is set to the default for whatever runs
    // next in this process.
    engine::AssetDatabase::SetRoot(engine::AssetDatabase::DefaultRoot());
}

}  // namespace
