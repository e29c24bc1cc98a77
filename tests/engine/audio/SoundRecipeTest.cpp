// Sounds made from recipes: deterministic, audible, shaped as described, and refused with a
// message naming the fault when a recipe cannot make a sound.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/SoundRecipe.h"

namespace {

using engine::SoundLayer;
using engine::SoundRecipe;
using engine::SoundWave;

// A valid recipe with one layer, which the tests then alter. The layer is filled by position, so
// changing the field order in SoundLayer changes what each test asks for. The name and the gain of
// 0.8 are checked again in the results.
SoundRecipe Recipe(SoundWave i_Wave, float i_From, float i_To, float i_Length) {
    SoundRecipe r;
    r.name = "probe";
    r.gain = 0.8f;
    r.layers.push_back(SoundLayer{i_Wave, i_From, i_To, 0, i_Length, 0.002f, 0, 1});
    return r;
}

// Root mean square over the half-open range from i_From to i_To, which must not be empty because
// the sum is divided by its size. A constant 0.5 gives 0.5. The sum is kept in double so that long
// clips do not lose small terms.
float Rms(const std::vector<float>& i_Samples, size_t i_From, size_t i_To) {
    double sum = 0;
    for (size_t i = i_From; i < i_To; ++i) sum += double(i_Samples[i]) * i_Samples[i];
    return static_cast<float>(std::sqrt(sum / double(i_To - i_From)));
}

// Upward zero crossings per second over a window: the pitch of a plain wave.
float Pitch(const std::vector<float>& i_Samples, size_t i_From, size_t i_To, int i_Rate) {
    // Counts the places where a negative sample is followed by one at or above zero, once per
    // cycle. 22 crossings in 2205 samples at 22050 per second give 220 Hz. One crossing more or
    // less in a tenth of a second shifts the result by 10 Hz, hence the wide tolerances of the
    // callers.
    int crossings = 0;
    for (size_t i = i_From + 1; i < i_To; ++i) crossings += i_Samples[i - 1] < 0 && i_Samples[i] >= 0;
    return static_cast<float>(crossings) * static_cast<float>(i_Rate) / static_cast<float>(i_To - i_From);
}

TEST(SoundRecipe, EveryWaveRendersTheSameSamplesEachTimeAtThePeakAsked) {
    for (SoundWave w : {SoundWave::Sine, SoundWave::Square, SoundWave::Triangle, SoundWave::Saw, SoundWave::Noise}) {
        SoundRecipe r = Recipe(w, 300, 1200, 0.2f);
        r.layers[0].decay = 0.05f;
        // Two renders of one recipe must agree exactly, noise included, so a render may not carry
        // random state over to the next.
        const auto a = r.Render(), b = r.Render();
        ASSERT_EQ(a->Samples(), b->Samples()) << engine::EnumName(w);
        EXPECT_EQ(a->Channels(), 1);
        EXPECT_EQ(a->SampleRate(), SoundRecipe::kDefaultRate);
        EXPECT_NEAR(a->Length(), 0.2f, 0.001f);
        float peak = 0;
        for (float s : a->Samples()) peak = std::max(peak, std::abs(s));
        // The largest sample equals the recipe's gain whatever the wave or decay, so Render has to
        // level the finished sound and not just multiply by 0.8.
        EXPECT_NEAR(peak, 0.8f, 1e-5f) << engine::EnumName(w);
        // A peak alone could come from one stray sample; the mean level shows that the clip as a
        // whole carries sound.
        EXPECT_GT(Rms(a->Samples(), 0, a->Samples().size()), 0.05f) << engine::EnumName(w);
        // The end fades to silence: no click when the clip stops.
        EXPECT_LT(std::abs(a->Samples().back()), 0.01f) << engine::EnumName(w);
    }
}

TEST(SoundRecipe, NoiseFollowsItsSeedAndTheGlideMovesThePitch) {
    SoundRecipe noise = Recipe(SoundWave::Noise, 4000, 4000, 0.05f);
    const auto first = noise.Render();
    // Nothing but the seed changes, so any difference in the samples comes from it.
    noise.seed = 2;
    EXPECT_NE(first->Samples(), noise.Render()->Samples());

    const int rate = SoundRecipe::kDefaultRate;
    const auto sweep = Recipe(SoundWave::Sine, 200, 800, 1.0f).Render();
    const size_t tenth = static_cast<size_t>(rate / 10);
    // The glide covers equal ratios in equal times, from 200 to 800 Hz, a factor of 4. The middle
    // of the first tenth lies at 5% of the way: 200 * 4^0.05 is about 214 Hz. The last tenth is
    // centred on 95%, about 746 Hz.
    EXPECT_NEAR(Pitch(sweep->Samples(), 0, tenth, rate), 200 * std::pow(4.0f, 0.05f), 15.0f);
    EXPECT_NEAR(Pitch(sweep->Samples(), 9 * tenth, 10 * tenth, rate), 200 * std::pow(4.0f, 0.95f), 25.0f);
}

TEST(SoundRecipe, DecayAndStartShapeTheSound) {
    SoundRecipe r = Recipe(SoundWave::Sine, 440, 440, 0.5f);
    r.layers[0].decay = 0.05f;
    r.layers[0].start = 0.1f;
    // A rate of 10000 makes indexes easy to read as time: sample 1000 is 0.1 s, where the layer
    // starts.
    const auto clip = r.Render(10000);
    const auto& s = clip->Samples();
    // The clip runs to the end of the layer, start plus length: 0.1 + 0.5 = 0.6 s.
    EXPECT_NEAR(clip->Length(), 0.6f, 0.001f);
    EXPECT_EQ(Rms(s, 0, 1000), 0.0f);                    // nothing before the start
    EXPECT_GT(Rms(s, 1000, 1500), 10 * Rms(s, 3000, 3500));  // five time constants later: far quieter
}

TEST(SoundRecipe, UnusableRecipesAreRefusedByName) {
    // One way to break a valid recipe. The text in what is both the label and the words the error
    // message must contain.
    struct Case {
        const char* what;
        std::function<void(SoundRecipe&)> spoil;
    };
    const Case cases[] = {
        {"no layers", [](SoundRecipe& r) { r.layers.clear(); }},
        {"gain", [](SoundRecipe& r) { r.gain = 1.5f; }},
        {"frequencies", [](SoundRecipe& r) { r.layers[0].to = 0; }},
        {"length", [](SoundRecipe& r) { r.layers[0].length = 0; }},
        {"negative", [](SoundRecipe& r) { r.layers[0].decay = -1; }},
        {"gain must be positive", [](SoundRecipe& r) { r.layers[0].gain = 0; }},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh valid recipe, so the refusal is due to the one field it
        // spoils.
        SoundRecipe r = Recipe(SoundWave::Sine, 440, 440, 0.1f);
        c.spoil(r);
        try {
            r.Render();
            ADD_FAILURE() << c.what << " accepted";
        } catch (const std::invalid_argument& e) {
            // The message must name the recipe as well as the fault, so that a bad sound can be
            // found among many.
            EXPECT_NE(std::string(e.what()).find("sound \"probe\""), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
    }
}

// Points the asset root at a temporary folder for one test. The root and the clip library are
// shared static state, so both are put back afterwards.
class SoundFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Root = std::filesystem::temp_directory_path() / ("duel-sounds-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Root / "sounds");
        // The old root has to be read before SetRoot replaces it.
        m_OldRoot = engine::AssetDatabase::Root();
        engine::AssetDatabase::SetRoot(m_Root);
        engine::AudioClipLibrary::Clear();
    }
    void TearDown() override {
        engine::AssetDatabase::SetRoot(m_OldRoot);
        engine::AudioClipLibrary::Clear();
        std::filesystem::remove_all(m_Root);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before LoadFolder reads it. Writing to an existing name replaces its content.
    void Write(const char* i_File, const char* i_Text) { std::ofstream(m_Root / "sounds" / i_File) << i_Text; }

    std::filesystem::path m_Root, m_OldRoot;
};

TEST_F(SoundFolderTest, LoadsListsAndSingleRecipesAndNamesTheFieldOfABadOne) {
    Write("a.json", R"({ "sounds": [ { "name": "Beep", "layers": [ { "wave": "Square", "from": 800, "length": 0.05 } ] },
                                     { "name": "Hiss", "layers": [ { "wave": "Noise", "from": 5000, "length": 0.05 } ] } ] })");
    // A file may hold one recipe without the "sounds" list. The "#" key is accepted as a comment,
    // while the misspelt "lenght" further down is refused.
    Write("b.json", R"({ "name": "Boom", "#": "comment", "layers": [ { "wave": "Noise", "from": 300, "to": 60, "length": 0.3 } ] })");
    engine::AudioClipLibrary::LoadFolder("sounds");
    // Two recipes from the list in a.json and one from b.json.
    EXPECT_EQ(engine::AudioClipLibrary::Count(), 3u);
    ASSERT_NE(engine::AudioClipLibrary::Find("Boom"), nullptr);
    EXPECT_NEAR(engine::AudioClipLibrary::Find("Boom")->Length(), 0.3f, 0.001f);

    struct Case {
        const char* text;
        const char* expected;
    };
    for (const Case& c : {Case{R"({ "sounds": [ { "name": "X", "layers": [ { "wave": "Hum", "length": 0.1 } ] } ] })", "sounds[0].layers[0].wave"},
                          Case{R"({ "sounds": [ { "name": "X", "layers": [ { "lenght": 0.1 } ] } ] })", "lenght"},
                          Case{R"({ "sounds": [ { "name": "X", "layers": [] } ] })", "no layers"},
                          Case{R"({ "sounds": {} })", "expected an array"}}) {
        // Each case overwrites c.json, while a.json and b.json stay in place and valid. An error
        // blamed on either of them would fail the path check below.
        Write("c.json", c.text);
        try {
            engine::AudioClipLibrary::LoadFolder("sounds");
            ADD_FAILURE() << c.text;
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("sounds/c.json"), std::string::npos) << e.what();
            // For the unknown wave the expected text is the full path to the field, with the
            // indexes of the sound and the layer.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

// The game's own effects: each one audible from its first milliseconds and short.
TEST(GameSounds, TheShippedEffectsLoadAndAreAudible) {
    // The root is saved here and put back at the end, because this test does not use the folder
    // fixture.
    const auto old = engine::AssetDatabase::Root();
    engine::AssetDatabase::SetRoot(engine::AssetDatabase::DefaultRoot());
    engine::AudioClipLibrary::Clear();
    engine::AudioClipLibrary::LoadFolder("sounds");
    for (const char* name : {"UIClick", "Throw", "Hit", "Blast"}) {
        const auto clip = engine::AudioClipLibrary::Find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_LT(clip->Length(), 1.5f) << name;
        // The level is taken over the whole clip, so a long silent tail pulls it down.
        EXPECT_GT(Rms(clip->Samples(), 0, clip->Samples().size()), 0.03f) << name;
    }
    engine::AudioClipLibrary::Clear();
    engine::AssetDatabase::SetRoot(old);
}

}  // namespace
