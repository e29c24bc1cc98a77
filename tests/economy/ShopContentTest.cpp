// Shop content that lacks a child the code binds does not start: the screen template without a
// slot's price, a deck slot or a tour hint, and a fighter without the piece of a catalogue skin.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Reflector.h"
#include "framework/DuelGame.h"

namespace {

// Removes the first descendant named i_Name.
bool DropNamed(engine::Json& i_Node, const std::string& i_Name) {
    // Searches depth first: each child's name is tested, then its whole subtree, before the next
    // sibling. The starting node itself is not compared.
    auto it = i_Node.find("children");
    if (it == i_Node.end()) return false;
    for (auto c = it->begin(); c != it->end(); ++c) {
        if (c->value("name", "") == i_Name) {
            // Erasing invalidates the loop's iterators, so the search has to end here.
            it->erase(c);
            return true;
        }
        if (DropNamed(*c, i_Name)) return true;
    }
    return false;
}

TEST(ShopContent, AMissingBoundChildStopsStartUpNamingIt) {
    namespace fs = std::filesystem;
    const struct {
        const char* file;
        const char* drop;
        // Text the error must contain. It differs from the dropped name for the deck slot, where
        // the error gives the number of slots needed.
        const char* named;
    } cases[] = {{"templates/ui/ShopScreen.json", "Price Text", "Price Text"},
                 {"templates/ui/ShopScreen.json", "Deck Slot 3", "8 deck slots"},
                 {"templates/ui/ShopScreen.json", "Hint Deck", "Hint Deck"},
                 {"templates/ui/ShopScreen.json", "Scroll View", "Scroll View"},
                 {"templates/fighters/PlayerFighter.json", "Skin_Pirate", "\"Pirate\""}};
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " without " + c.drop);
        // The process id and the run number keep test processes running side by side out of each
        // other's copies.
        const fs::path dir =
            fs::temp_directory_path() / ("duel-shop-content-" + std::to_string(::getpid()) + "-" + std::to_string(++run));
        fs::remove_all(dir);
        fs::copy(engine::AssetDatabase::DefaultRoot(), dir, fs::copy_options::recursive);
        engine::Json j = engine::Json::parse(std::ifstream(dir / c.file));
        ASSERT_TRUE(DropNamed(j, c.drop));
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the game reads it.
        std::ofstream(dir / c.file) << j.dump(1);
        CorvaneSDKSlim::DuelGameOptions o;
        o.InMemoryPrefs = true;
        o.AssetsDir = dir;
        // Stays empty if the game starts after all, and the search below then fails.
        std::string message;
        try {
            CorvaneSDKSlim::DuelGame game(o);
        } catch (const CorvaneSDKSlim::StartupError& e) {
            message = e.what();
        }
        fs::remove_all(dir);
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
    }
    // The last copy has been deleted, so later tests in this process need the default root again.
    engine::AssetDatabase::SetRoot(engine::AssetDatabase::DefaultRoot());
}

}  // namespace
