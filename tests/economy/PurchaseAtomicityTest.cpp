// A purchase is one durable write: a child process buying a weapon over and over on the store on
// disk is killed at some moment, and the store it leaves holds either the coins or the weapon,
// never both and never neither. Also the store's transactions on their own: grouped writes,
// rollback, and a commit that comes back after the kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "economy/ShopManager.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceTransaction.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/storage/StorageTestDir.h"
#include "framework/DuelGame.h"
#include "services/StorageManager.h"

namespace fs = std::filesystem;

namespace {

using namespace CorvaneSDKSlim;

constexpr int k_Ledger = 1000;  // coins + the price while owned, before and after every purchase
constexpr const char* k_Weapon = "ClusterGrenade";

const ItemData& PurchaseWeapon() {
    for (const ItemData& i : ShopManager::Instance()->GetItems(eItemType::Weapon))
        if (i.Name == k_Weapon) return i;
    std::fprintf(stderr, "buyer: no %s in the catalogue\n", k_Weapon);
    _exit(6);
}

// The store on disk, killing its process just before the i_KillAt-th write or commit reaches the
// file: every moment between two writes of a purchase is reached by some case.
class KillingStore : public engine::SqlitePreferenceStore {
public:
    KillingStore(const fs::path& i_Path, int i_KillAt) : SqlitePreferenceStore(i_Path), m_Left(i_KillAt) {}
    void SetInt(std::string_view k, int v) override { Tick(), SqlitePreferenceStore::SetInt(k, v); }
    void SetFloat(std::string_view k, float v) override { Tick(), SqlitePreferenceStore::SetFloat(k, v); }
    void SetString(std::string_view k, std::string_view v) override { Tick(), SqlitePreferenceStore::SetString(k, v); }
    void CommitTransaction() override { Tick(), SqlitePreferenceStore::CommitTransaction(); }

private:
    void Tick() {
        if (m_Left > 0 && --m_Left == 0) raise(SIGKILL);
    }
    int m_Left;
};

// The child: the real game on the store at i_Path. Each round reports, buys, reports, and puts
// the ledger back in one write (item locked, full coins).
[[noreturn]] void RunBuyer(const fs::path& i_Path, int i_Fd, int i_KillAtWrite) {
    try {
        DuelGameOptions o;
        o.PrefsPath = i_Path;
        DuelGame game(o);
        ShopManager& shop = *ShopManager::Instance();
        StorageManager& storage = *StorageManager::Instance();
        const ItemData& item = PurchaseWeapon();
        auto reset = [&] {
            engine::PreferenceTransaction t;
            item.LockItem();
            storage.SetCoinsAmount(k_Ledger);
            t.Commit();
        };
        reset();  // the ledger holds before the first kill can land
        if (i_KillAtWrite > 0) engine::PlayerPrefs::SetStore(std::make_unique<KillingStore>(i_Path, i_KillAtWrite));
        for (int round = 0; round < 100000; ++round) {
            int seq = 2 * round;
            if (write(i_Fd, &seq, sizeof seq) != sizeof seq) _exit(4);
            if (!shop.BuyItem(item)) _exit(7);
            seq = 2 * round + 1;
            if (write(i_Fd, &seq, sizeof seq) != sizeof seq) _exit(4);
            reset();
        }
        _exit(5);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "buyer: %s\n", e.what());
        _exit(3);
    }
}

struct KillCase {
    const char* name;
    int killAtWrite;  // the buyer kills itself before this write (0: killed from outside)
    int killAfterAck; // from outside, after this many reports
};

void PrintTo(const KillCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }

class PurchaseKill : public ::testing::TestWithParam<KillCase> {};

TEST_P(PurchaseKill, TheStoreHoldsTheCoinsOrTheWeaponNeverBothNorNeither) {
    const KillCase& c = GetParam();
    storage_test::TempDir dir;
    const fs::path path = dir.Path() / "prefs.db";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        RunBuyer(path, fds[1], c.killAtWrite);
    }
    close(fds[1]);
    int acked = -1, seq = 0;
    while (read(fds[0], &seq, sizeof seq) == sizeof seq) {
        acked = seq;
        if (c.killAtWrite == 0 && seq == c.killAfterAck) {
            kill(pid, SIGKILL);  // lands while the next write is under way
            break;
        }
    }
    while (read(fds[0], &seq, sizeof seq) == sizeof seq) acked = seq;
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "buyer ended otherwise: " << status;
    if (c.killAtWrite == 0) {
        ASSERT_GE(acked, c.killAfterAck);
    }

    // Read the store as the next launch would: the game over the same file.
    DuelGameOptions o;
    o.PrefsPath = path;
    DuelGame game(o);
    const ItemData& item = PurchaseWeapon();
    const int coins = StorageManager::Instance()->CoinsAmount();
    const bool owned = engine::PlayerPrefs::GetInt("IsUnlocked" + item.Identifier(), 0) == 1;
    EXPECT_EQ(coins + (owned ? item.RequiredMoney : 0), k_Ledger) << "coins " << coins << ", owned " << owned;
    EXPECT_GE(coins, 0);
}

// A round is a purchase (two writes, a commit, then the unlock and the selection) and a reset
// (two writes, a commit): writes 1 to 14 cover two whole rounds.
INSTANTIATE_TEST_SUITE_P(Cases, PurchaseKill,
                         ::testing::Values(KillCase{"Write1", 1, 0}, KillCase{"Write2", 2, 0}, KillCase{"Write3", 3, 0},
                                           KillCase{"Write4", 4, 0}, KillCase{"Write5", 5, 0}, KillCase{"Write6", 6, 0},
                                           KillCase{"Write7", 7, 0}, KillCase{"Write8", 8, 0}, KillCase{"Write9", 9, 0},
                                           KillCase{"Write10", 10, 0}, KillCase{"Write11", 11, 0},
                                           KillCase{"Write12", 12, 0}, KillCase{"Write13", 13, 0},
                                           KillCase{"Write14", 14, 0}, KillCase{"OutsideAfter3", 0, 3},
                                           KillCase{"OutsideAfter40", 0, 40}),
                         [](const ::testing::TestParamInfo<KillCase>& i) { return std::string(i.param.name); });

// The two stores keep grouped writes together; a rollback drops them all, and so does leaving
// the scope without a commit.
template <class Store>
void CheckGroupedWrites(Store& io_Store) {
    io_Store.SetInt("coins", 10);
    io_Store.BeginTransaction();
    io_Store.SetInt("coins", 3);
    io_Store.SetInt("owned", 1);
    EXPECT_EQ(io_Store.GetInt("coins"), 3);  // pending writes are read back
    io_Store.RollbackTransaction();
    EXPECT_EQ(io_Store.GetInt("coins"), 10);
    EXPECT_FALSE(io_Store.HasKey("owned"));

    io_Store.BeginTransaction();
    io_Store.BeginTransaction();  // nested: only the outermost commit counts
    io_Store.SetInt("coins", 4);
    io_Store.CommitTransaction();
    io_Store.SetInt("owned", 1);
    io_Store.CommitTransaction();
    EXPECT_EQ(io_Store.GetInt("coins"), 4);
    EXPECT_EQ(io_Store.GetInt("owned"), 1);
}

TEST(PreferenceTransaction, GroupedWritesRollBackTogetherInBothStores) {
    engine::MemoryPreferenceStore memory;
    CheckGroupedWrites(memory);
    storage_test::TempDir dir;
    {
        engine::SqlitePreferenceStore disk(dir.Path() / "p.db");
        CheckGroupedWrites(disk);
    }
    engine::SqlitePreferenceStore reopened(dir.Path() / "p.db");
    EXPECT_EQ(reopened.GetInt("coins"), 4);
}

TEST(PreferenceTransaction, LeavingTheScopeWithoutCommitDropsTheWrites) {
    engine::PlayerPrefs::SetStore(nullptr);
    engine::PlayerPrefs::SetInt("coins", 10);
    {
        engine::PreferenceTransaction t;
        engine::PlayerPrefs::SetInt("coins", 0);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coins"), 10);
    {
        engine::PreferenceTransaction t;
        engine::PlayerPrefs::SetInt("coins", 7);
        t.Commit();
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coins"), 7);
    engine::PlayerPrefs::SetStore(nullptr);
}

}  // namespace
