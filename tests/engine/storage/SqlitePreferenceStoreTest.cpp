// The store on disk: durability against kill -9, recovery from a damaged file, unusable folders.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "engine/storage/DefaultPreferencePath.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/storage/StorageError.h"
#include "engine/storage/StorageTestDir.h"

namespace fs = std::filesystem;

namespace {

// The text depends on the step alone, so the checking side can rebuild it without being told what
// was written. The fill is 50 characters for step 0, 1027 for step 1 and at most 3049, and the end
// marker helps to show a value that was cut short.
std::string Payload(int i_Step) {
    // Lengths vary so that some values span database pages.
    std::string s = "value-" + std::to_string(i_Step) + ":";
    s.append(static_cast<size_t>(50 + (i_Step * 977) % 3000), static_cast<char>('a' + i_Step % 26));
    return s + ":end";
}

void WriteFile(const fs::path& i_Path, const std::string& i_Bytes) {
    std::ofstream f(i_Path, std::ios::binary | std::ios::trunc);
    f << i_Bytes;
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& i_Path) {
    std::ifstream f(i_Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Companion files carry the same mark in their names, so they are listed too, and the order is
// whatever the directory gives.
std::vector<fs::path> MovedAside(const fs::path& i_Folder) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(i_Folder))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) out.push_back(e.path());
    return out;
}

// --- kill -9 durability ---------------------------------------------------------------------

struct KillCase {
    const char* name;
    bool selfKill;   // the writer kills itself right after a write returned
    // Compared with the write numbers, which count from 0: a value of 0 stops after the very first
    // write, and 37 = 2 * 18 + 1 after the int of step 18.
    int killAfter;   // acknowledged writes before the kill
};

// The child writes a numbered sequence: step j stores the string "k<j>", then the int "last" = j.
// After each write returns it reports the write's number (2j, 2j + 1) through the pipe.
[[noreturn]] void RunWriter(const fs::path& i_Path, int i_Fd, const KillCase& i_Case) {
    // Runs in the forked child, so it must end by a signal or _exit. Returning would carry on with
    // the test program's copy in the child. The exit codes 3, 4 and 5 tell the parent's failure
    // message why the writer ended by itself.
    try {
        engine::SqlitePreferenceStore store(i_Path);
        for (int j = 0;; ++j) {
            store.SetString("k" + std::to_string(j), Payload(j));
            int seq = 2 * j;
            // The number is sent only after the store call has returned, so a number in the pipe
            // stands for a finished write. It stays readable in the pipe after the child is dead.
            if (write(i_Fd, &seq, sizeof seq) != sizeof seq) _exit(4);
            if (i_Case.selfKill && seq == i_Case.killAfter) raise(SIGKILL);
            store.SetInt("last", j);
            seq = 2 * j + 1;
            if (write(i_Fd, &seq, sizeof seq) != sizeof seq) _exit(4);
            if (i_Case.selfKill && seq == i_Case.killAfter) raise(SIGKILL);
            // Puts an end to the loop in case no kill ever comes.
            if (j > 100000) _exit(5);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "writer: %s\n", e.what());
        _exit(3);
    }
}

class KillDurability : public ::testing::TestWithParam<KillCase> {};

TEST_P(KillDurability, EveryReturnedWriteSurvivesAndNoneIsHalfWritten) {
    const KillCase& c = GetParam();
    storage_test::TempDir dir;
    const fs::path path = dir.Path() / "prefs.db";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        RunWriter(path, fds[1], c);
    }
    // The parent must give up its own write end, or the read loop would never see the end of the
    // pipe once the child is dead.
    close(fds[1]);
    int acked = -1;
    int seq;
    while (read(fds[0], &seq, sizeof seq) == sizeof seq) {
        acked = seq;
        if (!c.selfKill && seq == c.killAfter) {
            kill(pid, SIGKILL);  // lands while the next write is under way
            break;
        }
    }
    // Acknowledgements already in the pipe were returned writes too.
    while (read(fds[0], &seq, sizeof seq) == sizeof seq) acked = seq;
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // An ordinary exit means that the writer failed by itself, and the checks below would then
    // prove nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended otherwise: " << status;
    // May be larger than killAfter when the kill comes from outside, because the child keeps
    // writing until the signal lands.
    ASSERT_GE(acked, c.killAfter);

    engine::SqlitePreferenceStore store(path);
    // An interrupted writer must leave a file that opens normally and is not treated as damaged.
    EXPECT_TRUE(store.MovedAsidePath().empty());
    // Both write numbers of a step halve to that step: 36 and 37 give 18.
    const int lastStep = acked / 2;
    for (int j = 0; j <= lastStep; ++j) ASSERT_EQ(store.GetString("k" + std::to_string(j), "missing"), Payload(j)) << j;
    // A write under way at the kill is either wholly there or not there at all.
    for (int j = lastStep + 1; j <= lastStep + 2; ++j) {
        if (store.HasKey("k" + std::to_string(j))) {
            EXPECT_EQ(store.GetString("k" + std::to_string(j)), Payload(j));
        }
    }
    const int last = store.GetInt("last", -1);
    // An odd number means the int of this step was written as well; an even one vouches only for
    // the int of the step before. After 150 the step is 75 and "last" must be at least 74. After 0
    // the bound is -1, which is the default for a missing key.
    const int minLast = acked % 2 == 1 ? lastStep : lastStep - 1;
    EXPECT_GE(last, minLast);
    // A write can finish without its number reaching the parent, so one step more is allowed.
    EXPECT_LE(last, lastStep + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, KillDurability,
                         ::testing::Values(KillCase{"SelfAfterFirst", true, 0}, KillCase{"SelfAfter37", true, 37},
                                           KillCase{"SelfAfter150", true, 150}, KillCase{"OutsideAfter1", false, 1},
                                           KillCase{"OutsideAfter60", false, 60},
                                           KillCase{"OutsideAfter201", false, 201}),
                         [](const ::testing::TestParamInfo<KillCase>& i) { return std::string(i.param.name); });

// --- damage recovery -----------------------------------------------------------------------

struct DamageCase {
    const char* name;
    // Called while the folder is still empty, so each case has to create the file before or while
    // damaging it.
    std::function<void(const fs::path&)> damage;
};

// The store closes on return, so the damage is done to a file that nobody holds open. 400 values
// of up to about 3 kB make it far larger than the ranges overwritten later.
void FillHealthyStore(const fs::path& i_Path) {
    engine::SqlitePreferenceStore store(i_Path);
    for (int j = 0; j < 400; ++j) store.SetString("k" + std::to_string(j), Payload(j));
}

void Overwrite(const fs::path& i_Path, std::streamoff i_Offset, size_t i_Count, char i_Byte) {
    // Opening for both reading and writing keeps the contents; an output stream alone would empty
    // the file first.
    std::fstream f(i_Path, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(i_Offset);
    const std::string junk(i_Count, i_Byte);
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

class DamageRecovery : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamageRecovery, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    storage_test::TempDir dir;
    const fs::path path = dir.Path() / "prefs.db";
    GetParam().damage(path);
    // Read before the store opens, because opening moves the file away and puts a new one in its
    // place.
    const std::string damagedBytes = ReadFile(path);

    ::testing::internal::CaptureStderr();
    std::unique_ptr<engine::SqlitePreferenceStore> store;
    ASSERT_NO_THROW(store = std::make_unique<engine::SqlitePreferenceStore>(path));
    const std::string err = ::testing::internal::GetCapturedStderr();

    // Nothing is salvaged: even the first key of a partly damaged store is gone.
    EXPECT_FALSE(store->HasKey("k0"));
    EXPECT_EQ(store->GetInt("GameLaunchCount", 0), 0);
    store->SetInt("GameLaunchCount", 1);
    EXPECT_EQ(store->GetInt("GameLaunchCount", 0), 1);

    const auto moved = MovedAside(dir.Path());
    ASSERT_FALSE(moved.empty());
    // The first entry found may be a companion, whose name is the main name plus a suffix such as
    // "-wal". Cutting it to the main name's length makes either one match.
    EXPECT_EQ(store->MovedAsidePath(), moved.front().string().substr(0, store->MovedAsidePath().string().size()));
    EXPECT_TRUE(fs::exists(store->MovedAsidePath()));
    // The moved file must hold the same bytes as before, so that the damaged data can still be
    // examined.
    EXPECT_EQ(ReadFile(store->MovedAsidePath()), damagedBytes);
    EXPECT_NE(store->MovedAsidePath().filename().string().find("prefs.db.corrupt-"), std::string::npos);
    // One line, naming both places.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(path.string()), std::string::npos) << err;
    EXPECT_NE(err.find(store->MovedAsidePath().string()), std::string::npos) << err;
    // Closes the store so that the next one reads the new file from disk.
    store.reset();
    // The fresh file is healthy: opening it again moves nothing.
    engine::SqlitePreferenceStore again(path);
    EXPECT_TRUE(again.MovedAsidePath().empty());
    EXPECT_EQ(again.GetInt("GameLaunchCount", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamageRecovery,
    ::testing::Values(
        DamageCase{"GarbageText", [](const fs::path& p) { WriteFile(p, std::string(5000, 'x') + "not a database"); }},
        DamageCase{"GarbageWithCompanions",
                   [](const fs::path& p) {
                       WriteFile(p, std::string(8192, '\x5a'));
                       // SQLite keeps its write-ahead log and shared memory under these suffixes
                       // beside the database, so junk there must not reach the new file.
                       WriteFile(fs::path(p.string() + "-wal"), "junk wal");
                       WriteFile(fs::path(p.string() + "-shm"), "junk shm");
                   }},
        DamageCase{"HeaderOverwritten",
                   [](const fs::path& p) {
                       FillHealthyStore(p);
                       // An SQLite file begins with a header of 100 bytes, so this destroys
                       // exactly that and leaves the stored values behind it.
                       Overwrite(p, 0, 100, '\x7f');
                   }},
        DamageCase{"InteriorPagesOverwritten", [](const fs::path& p) {
                       FillHealthyStore(p);
                       // Overwrites bytes 4104 to 16391 and leaves the header whole, so a look at
                       // the header alone would not find the damage.
                       Overwrite(p, 4096 + 8, 3 * 4096, '\x33');
                   }}),
    [](const ::testing::TestParamInfo<DamageCase>& i) { return std::string(i.param.name); });

TEST(SqlitePreferenceStore, CompanionsMoveWithTheDamagedFileAndNamesStayUnique) {
    storage_test::TempDir dir;
    const fs::path path = dir.Path() / "prefs.db";
    for (int round = 0; round < 2; ++round) {
        // In the second round this replaces the new database that the first round left at the same
        // path.
        WriteFile(path, std::string(8192, '\x5a'));
        WriteFile(fs::path(path.string() + "-wal"), "junk wal " + std::to_string(round));
        ::testing::internal::CaptureStderr();
        engine::SqlitePreferenceStore store(path);
        ::testing::internal::GetCapturedStderr();
        const fs::path aside = store.MovedAsidePath();
        // The round number in the junk shows that each companion went with its own main file and
        // was not mixed up with the other.
        EXPECT_EQ(ReadFile(aside.string() + "-wal"), "junk wal " + std::to_string(round));
    }
    // Companions are left out here, so two rounds of damage must give two main names.
    std::vector<std::string> mains;
    for (const fs::path& p : MovedAside(dir.Path()))
        if (p.string().ends_with("-wal") == false) mains.push_back(p.string());
    EXPECT_EQ(mains.size(), 2u) << "the second damage must not overwrite the first copy";
}

TEST(SqlitePreferenceStore, HealthyFileKeepsItsValuesAcrossOpens) {
    storage_test::TempDir dir;
    const fs::path path = dir.Path() / "sub" / "deeper" / "prefs.db";  // folders are created
    {
        // The inner block closes this store, so the values read below come from the file.
        engine::SqlitePreferenceStore store(path);
        store.SetInt("HighScoreLevel", 12);
        store.SetFloat("Volume", 0.75f);
        store.SetString("PlayerName", "Ana");
    }
    engine::SqlitePreferenceStore store(path);
    EXPECT_TRUE(store.MovedAsidePath().empty());
    EXPECT_EQ(store.GetInt("HighScoreLevel"), 12);
    EXPECT_EQ(store.GetFloat("Volume"), 0.75f);
    EXPECT_EQ(store.GetString("PlayerName"), "Ana");
    EXPECT_TRUE(MovedAside(path.parent_path()).empty());
}

// --- unusable places -----------------------------------------------------------------------

TEST(SqlitePreferenceStore, UnusableFolderIsAClearErrorNamingThePath) {
    storage_test::TempDir dir;
    WriteFile(dir.Path() / "plainfile", "x");
    fs::create_directories(dir.Path() / "isafolder.db");
    struct Case {
        const char* name;
        fs::path prefs;
        fs::path named;  // the path the message must name
    };
    // When a folder is the obstacle the message must name that folder, not the database inside it.
    // Only in the third case is the database path itself the obstacle.
    std::vector<Case> cases = {
        {"folder is a file", dir.Path() / "plainfile" / "prefs.db", dir.Path() / "plainfile"},
        {"folder below a file", dir.Path() / "plainfile" / "duel" / "prefs.db", dir.Path() / "plainfile" / "duel"},
        {"file is a folder", dir.Path() / "isafolder.db", dir.Path() / "isafolder.db"},
    };
    if (geteuid() != 0) {  // permission bits do not stop root
        fs::create_directories(dir.Path() / "readonly");
        // Mode 0500 lets the owner list and enter the folder but not create a file in it.
        chmod((dir.Path() / "readonly").c_str(), 0500);
        cases.push_back({"read-only folder", dir.Path() / "readonly" / "prefs.db", dir.Path() / "readonly"});
    }
    for (const Case& c : cases) {
        // Only StorageError is caught, so an exception of another type fails the test as well.
        try {
            engine::SqlitePreferenceStore store(c.prefs);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const engine::StorageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named.string()), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

// --- default location ---------------------------------------------------------------------

class EnvGuard {
public:
    // Remembers a variable and puts it back on destruction, so a test can change the environment
    // without affecting later ones. The name is kept as a pointer and must outlive the guard,
    // which string literals do.
    explicit EnvGuard(const char* i_Name) : m_Name(i_Name) {
        // Copies the value, because the text getenv points to may change with the next setenv. A
        // variable that was not set leaves m_Old without a value, and the destructor then unsets
        // it again.
        if (const char* v = std::getenv(i_Name)) m_Old = v;
    }
    ~EnvGuard() {
        if (m_Old) setenv(m_Name, m_Old->c_str(), 1);
        else unsetenv(m_Name);
    }

private:
    const char* m_Name;
    std::optional<std::string> m_Old;
};

TEST(DefaultPreferencePath, FollowsXdgDataHomeElseHomeAndCreatesTheFolder) {
    storage_test::TempDir dir;
    // Both guards are made before the first setenv, so that they save the real environment.
    EnvGuard xdg("XDG_DATA_HOME");
    EnvGuard home("HOME");
    setenv("HOME", (dir.Path() / "home").c_str(), 1);

    setenv("XDG_DATA_HOME", (dir.Path() / "xdg").c_str(), 1);
    EXPECT_EQ(engine::DefaultPreferencePath(), dir.Path() / "xdg" / "duel" / "prefs.db");
    EXPECT_TRUE(fs::is_directory(dir.Path() / "xdg" / "duel"));

    // A relative path is passed over, and the result comes from HOME as if the variable were not
    // set.
    for (const char* unusable : {"", "relative/data"}) {
        setenv("XDG_DATA_HOME", unusable, 1);
        EXPECT_EQ(engine::DefaultPreferencePath(), dir.Path() / "home" / ".local" / "share" / "duel" / "prefs.db")
            << "XDG_DATA_HOME=\"" << unusable << "\"";
    }
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(engine::DefaultPreferencePath(), dir.Path() / "home" / ".local" / "share" / "duel" / "prefs.db");
    EXPECT_TRUE(fs::is_directory(dir.Path() / "home" / ".local" / "share" / "duel"));

    // A folder cannot be made below a plain file. The failure must be reported with the folder's
    // path and not hidden by falling back to HOME, which would work here.
    WriteFile(dir.Path() / "blocked", "x");
    setenv("XDG_DATA_HOME", (dir.Path() / "blocked").c_str(), 1);
    try {
        engine::DefaultPreferencePath();
        ADD_FAILURE() << "no error for a data folder under a file";
    } catch (const engine::StorageError& e) {
        EXPECT_NE(std::string(e.what()).find((dir.Path() / "blocked" / "duel").string()), std::string::npos) << e.what();
    }
}

}  // namespace
