/*
 * Starts the game on a damaged copy of its shipped content and checks that it refuses with one
 * short line naming the fault. For each case the fixture copies the whole asset tree to a
 * temporary directory, one file in it is changed, and the game is constructed on that directory;
 * the startup error's text is then searched for the expected fragments. The changes match exact
 * text in the shipped files, so editing those files can require editing a case too. A change that
 * no longer applies fails the test instead of passing quietly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/assets/AssetDatabase.h"
#include "framework/DuelGame.h"

namespace {

namespace fs = std::filesystem;

// One damaged copy of the shipped content: the file changed, how, and what the one-line refusal
// must name (the file and the field or fault).
struct BadContentCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores. It also names the temporary directory.
    const char* name;
    // Relative to the asset root.
    const char* file;
    // Takes the whole text of the file and returns the damaged text, which must differ.
    std::function<std::string(const std::string&)> mutate;
    // Every fragment must occur in the message, in any order. The file named can be another than
    // the one changed: the missing HUD child is reported against the scene that needs it.
    std::vector<std::string> mentions;
};

std::string ReplaceFirstInBadContent(const std::string& i_Text, const std::string& i_From, const std::string& i_To) {
    const size_t at = i_Text.find(i_From);
    if (at == std::string::npos) return i_Text;  // the case's own check below then fails
    // Only the first match changes: replacing "b" by "x" in "abcb" gives "axcb".
    return i_Text.substr(0, at) + i_To + i_Text.substr(at + i_From.size());
}

std::function<std::string(const std::string&)> BadContentReplace(std::string i_From, std::string i_To) {
    // The strings are captured by copy, because the returned function is stored in a case and runs
    // long after the parameters are gone.
    return [=](const std::string& t) { return ReplaceFirstInBadContent(t, i_From, i_To); };
}

// For text that must vanish from the file altogether, where one remaining occurrence would still
// satisfy the game. i_From must not be empty, or the search would match at every position and not
// end.
std::function<std::string(const std::string&)> BadContentReplaceAll(std::string i_From, std::string i_To) {
    return [=](const std::string& t) {
        std::string out = t;
        // The search resumes behind the inserted text, so a replacement that contains i_From is
        // not replaced again: "a" to "aa" turns "aba" into "aabaa".
        for (size_t at = out.find(i_From); at != std::string::npos; at = out.find(i_From, at + i_To.size()))
            out.replace(at, i_From.size(), i_To);
        return out;
    };
}

std::function<std::string(const std::string&)> BadContentTruncate() {
    // Half of a JSON object lacks at least its closing brace, so the parser has to fail on it.
    return [](const std::string& t) { return t.substr(0, t.size() / 2); };
}

// GoogleTest finds this through the argument's namespace, so it must stay beside the type. Without
// it a failure would print the case as raw bytes.
void PrintTo(const BadContentCase& c, std::ostream* os) { *os << c.name; }

class BadContentTest : public ::testing::TestWithParam<BadContentCase> {
protected:
    void SetUp() override {
        // The process id and case name give each test its own directory, so tests running in
        // parallel do not damage each other's copy.
        m_Root = fs::temp_directory_path() / ("bad-content-" + std::to_string(::getpid()) + "-" + GetParam().name);
        // A directory left by an earlier run would make the copy fail, since existing files are
        // not overwritten by default.
        fs::remove_all(m_Root);
        // The whole tree is copied so that the one changed file is the only thing wrong with the
        // content.
        fs::copy(engine::AssetDatabase::DefaultRoot(), m_Root, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(m_Root); }

    // Applies the case's change; the changed text must differ, or the case tests nothing.
    void Damage() {
        const fs::path file = m_Root / GetParam().file;
        // Binary mode here and on writing leaves line endings alone, so nothing but the case's own
        // change differs.
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        std::stringstream text;
        text << in.rdbuf();
        in.close();
        const std::string changed = GetParam().mutate(text.str());
        ASSERT_NE(changed, text.str()) << "the mutation does not apply to " << file;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the game reads it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << changed;
    }

    fs::path m_Root;
};

// Every fault is refused while the game starts, as bad content: never later inside a frame (an
// exception there ends the process), never as a crash or a hang.
TEST_P(BadContentTest, IsRefusedAtStartWithOneLineNamingTheFileAndTheField) {
    // Must come before the game is constructed, as the content is expected to be refused in the
    // constructor.
    Damage();
    CorvaneSDKSlim::DuelGameOptions options;
    options.AssetsDir = m_Root;
    options.InMemoryPrefs = true;
    std::string message;
    try {
        CorvaneSDKSlim::DuelGame game(options);
        game.App().StepFrames(120);  // a fault that slipped through shows in the first frames of a level
        // This also leaves the test, so the checks on the message do not run on an empty string.
        FAIL() << "the damaged content was accepted";
    } catch (const CorvaneSDKSlim::StartupError& e) {
        // Other exception types are not caught here, so content refused in any other way fails the
        // test.
        message = e.what();
    }
    // The enum case puts a real newline into a value, which the message has to show as \x0A to
    // stay on one line.
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    // The template name of 5000 letters would break this limit if it were quoted in full. The
    // failure text is cut to 200 characters for the same reason.
    EXPECT_LT(message.size(), 500u) << "a refusal is a line, not a page: " << message.substr(0, 200);
    for (const std::string& m : GetParam().mentions) EXPECT_NE(message.find(m), std::string::npos) << "no \"" << m << "\" in: " << message;
}

// The brackets balance, so this is well-formed JSON and only a limit on depth can refuse it.
const std::string kBadContentDeepNesting = std::string(100000, '[') + std::string(100000, ']');

// Many replacements keep the JSON well-formed, so that the check on the field has to catch the
// fault and not the parser. Similar cases aim at different checks: a quantity of 1000000000 still
// fits an int and must fail the allowed range, while 99999999999 exceeds 2147483647 and must fail
// the conversion. Likewise 1e400 is valid syntax but beyond a double's maximum of about 1.8e308. A
// scale given as the single number 1e6 is reported as scale[0], the first of its components.
INSTANTIATE_TEST_SUITE_P(
    ShippedContent, BadContentTest,
    ::testing::Values(
        BadContentCase{"number_beyond_double_range", "config/GameConfig.json", BadContentReplace("\"Damage\": 32", "\"Damage\": 1e400"),
                       {"config/GameConfig.json", "number overflow"}},
        BadContentCase{"nesting_far_too_deep", "templates/weapons/MolotovFire.json",
                       BadContentReplace("\"name\": \"MolotovFire\"", "\"#deep\": " + kBadContentDeepNesting + ", \"name\": \"MolotovFire\""),
                       {"templates/weapons/MolotovFire.json", "nested more than"}},
        BadContentCase{"pool_template_scale_not_a_number", "templates/weapons/MolotovFire.json",
                       BadContentReplace("\"name\": \"MolotovFire\"", "\"name\": \"MolotovFire\", \"scale\": [1, \"x\", 1]"),
                       {"templates/weapons/MolotovFire.json", "MolotovFire.scale[1]"}},
        BadContentCase{"pool_template_position_too_short", "templates/weapons/MolotovFire.json",
                       BadContentReplace("\"name\": \"MolotovFire\"", "\"name\": \"MolotovFire\", \"position\": [1, 2]"),
                       {"templates/weapons/MolotovFire.json", "MolotovFire.position"}},
        BadContentCase{"pool_names_an_unknown_template", "templates/scenes/GameScene.json",
                       BadContentReplace("\"Template\": \"MolotovFire\"", "\"Template\": \"NoSuchTemplate\""),
                       {"templates/scenes/GameScene.json", "PoolItemsDefinition", ".Template", "NoSuchTemplate"}},
        BadContentCase{"pool_of_a_billion", "templates/scenes/GameScene.json",
                       BadContentReplace("\"InitialQuantity\": 10 }", "\"InitialQuantity\": 1000000000 }"),
                       {"templates/scenes/GameScene.json", "InitialQuantity", "must be from 0 to"}},
        BadContentCase{"count_beyond_int_range", "templates/scenes/GameScene.json",
                       BadContentReplace("\"InitialQuantity\": 10 }", "\"InitialQuantity\": 99999999999 }"),
                       {"templates/scenes/GameScene.json", "InitialQuantity", "number out of range"}},
        BadContentCase{"weapon_that_heals", "config/GameConfig.json", BadContentReplace("\"Damage\": 32", "\"Damage\": -5"),
                       {"config/GameConfig.json", "WeaponStats", "Damage", "must be from 0"}},
        BadContentCase{"weightless_weapon", "config/GameConfig.json", BadContentReplace("\"WeaponMass\": 1", "\"WeaponMass\": 0"),
                       {"config/GameConfig.json", "WeaponMass"}},
        BadContentCase{"clip_cut_short", "animation/clips/Drag.json", BadContentTruncate(), {"animation/clips/Drag.json", "malformed JSON"}},
        BadContentCase{"clip_names_an_undeclared_bone", "animation/clips/Drag.json",
                       BadContentReplace("\"bone\": \"Spine\"", "\"bone\": \"Tail\""), {"animation/clips/Drag.json", "tracks[0].bone", "Tail"}},
        BadContentCase{"controller_cut_short", "animation/fighter_controller.json", BadContentTruncate(), {"animation/fighter_controller.json"}},
        BadContentCase{"controller_names_an_unknown_clip", "animation/fighter_controller.json",
                       BadContentReplace("\"Drag\"", "\"NoSuchClip\""), {"animation/fighter_controller.json", "NoSuchClip"}},
        BadContentCase{"rig_cut_short", "animation/humanoid_rig.json", BadContentTruncate(), {"animation/humanoid_rig.json"}},
        BadContentCase{"arena_position_not_a_number", "templates/arenas/Level_Structure_1.json",
                       BadContentReplace("\"position\": [", "\"position\": [\"q\", "), {"templates/arenas/Level_Structure_1.json", ".position"}},
        // Found by tools/fuzz: values quoted into the line as they stood, a transform far outside
        // any arena.
        BadContentCase{"enum_name_with_a_newline", "templates/weapons/BananaThrowable.json",
                       BadContentReplace("\"m_WeaponType\": \"Banana\"", "\"m_WeaponType\": \"Ba\\nnana\""),
                       {"templates/weapons/BananaThrowable.json", "m_WeaponType", "Ba\\x0Anana"}},
        BadContentCase{"template_name_thousands_of_letters_long", "templates/arenas/Level_Structure_13.json",
                       BadContentReplace("\"Obstacle_StaticGlass\"", "\"" + std::string(5000, 'a') + "\""),
                       {"templates/arenas/Level_Structure_13.json", ".template", "unknown template"}},
        BadContentCase{"token_thousands_of_brackets_long", "animation/clips/Drag.json",
                       BadContentReplace("\"tracks\": [", "\"tracks\": " + std::string(100000, '[') + "x"),
                       {"animation/clips/Drag.json", "malformed JSON"}},
        BadContentCase{"fighter_placed_two_billion_metres_up", "templates/arenas/Level_Structure_7.json",
                       BadContentReplace("0.488", "2147483647"), {"templates/arenas/Level_Structure_7.json", ".position[1]", "must be from -1000 to 1000"}},
        BadContentCase{"pool_template_scaled_a_million_times", "templates/weapons/MolotovFire.json",
                       BadContentReplace("\"name\": \"MolotovFire\"", "\"name\": \"MolotovFire\", \"scale\": 1e6"),
                       {"templates/weapons/MolotovFire.json", "MolotovFire.scale[0]", "must be from -1000 to 1000"}},
        BadContentCase{"bone_offset_beyond_any_fighter", "animation/humanoid_rig.json", BadContentReplace("\"position\": [0, 0.12, 0]", "\"position\": [0, 1e30, 0]"),
                       {"animation/humanoid_rig.json", "bones[1].position[1]", "must be from -10 to 10"}},
        BadContentCase{"scene_missing_a_child", "templates/ui/HUD.json", BadContentReplaceAll("\"name\": \"Flag Icon\"", "\"name\": \"Flag Gone\""),
                       {"templates/scenes/GameScene.json", "Flag Icon", "more)"}}),
    [](const ::testing::TestParamInfo<BadContentCase>& i) { return std::string(i.param.name); });

}  // namespace
