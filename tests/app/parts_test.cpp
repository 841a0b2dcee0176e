// The window's parts on their own, each through the interface it declares
// of the window: a small stand-in window records what the part asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lock.h"
#include "app/scale_follower.h"
#include "app/settings_keeper.h"
#include "app/window_timers.h"
#include "platform/headless/headless_host.h"
#include "settings/settings_store.h"

namespace {

struct ScaledStandIn : ScaledWindow {
    std::vector<ChromeSizes> taken;
    std::vector<int32_t> grown;
    bool resizing = false;
    ScaleFollower* follower = nullptr;
    void TakeChrome(const ChromeSizes& chrome) override { taken.push_back(chrome); }
    // Re-enters the follower, so the follower must hold the new scale before it asks for growth;
    // otherwise this call would ask again without end. The follower pointer must be set before the
    // first growth.
    void GrowBand(int32_t grow) override {
        grown.push_back(grow);
        // The window placed anew lands on the screen of the new scale: the
        // follower is asked again from within.
        follower->Follow(2.0);
    }
    bool Resizing() const override { return resizing; }
};

struct RecordStandIn : KeptRecord {
    std::vector<uint8_t> bytes{1, 2, 3};
    std::vector<std::string> stored;
    bool fails = false;
    std::vector<uint8_t> Snapshot() override { return bytes; }
    // The file name is filled in on both paths, but stored grows on success only, so its size
    // counts the writes that worked.
    bool StoreRecord(std::string_view relativeName, std::string* file,
                     std::string* reason) override {
        *file = std::string(relativeName);
        if (fails) {
            *reason = "the disk is full";
            return false;
        }
        stored.emplace_back(relativeName);
        return true;
    }
};

struct LockStandIn : LockWindow {
    bool locked = false;
    int changes = 0;
    bool Locked() const override { return locked; }
    // Counts calls, not differences, so setting the same state twice would show up in changes.
    void SetLocked(bool l) override {
        locked = l;
        ++changes;
    }
};

}  // namespace

TEST(Parts, TheScaleFollowerGrowsTheBandOnceAndWaitsOutACornerDrag) {
    ScaledStandIn window;
    ScaleFollower follower(window);
    window.follower = &follower;
    follower.Take(1.0);
    ASSERT_EQ(window.taken.size(), 1u);

    window.resizing = true;
    follower.Follow(2.0);
    EXPECT_EQ(window.taken.size(), 1u) << "a corner drag takes the scale when it ends";
    EXPECT_TRUE(window.grown.empty());

    window.resizing = false;
    follower.Follow(2.0);
    ASSERT_EQ(window.grown.size(), 1u) << "the growth's own placing does not grow it again";
    // The growth is the difference between the two bands, not the whole new band, since the window
    // already has room for the old one.
    EXPECT_EQ(window.grown[0], ChromeAt(2.0).band - ChromeAt(1.0).band);
    EXPECT_EQ(follower.Chrome(), ChromeAt(2.0));
    follower.Follow(2.0);
    EXPECT_EQ(window.grown.size(), 1u) << "the same scale again changes nothing";
}

TEST(Parts, TheKeeperWritesTheMainFileOnlyAfterAChangeAndTellsAFailureOnce) {
    HeadlessHost host;
    RecordStandIn record;
    SettingsKeeper keeper(record, host, host, std::nullopt);
    keeper.Started();
    keeper.NoteChanges();
    EXPECT_FALSE(host.TimerRunning(kSaveTimer)) << "nothing changed";
    // New bytes are the change: the keeper learns of it by comparing snapshots, not by being told
    // what was altered.
    record.bytes = {4, 5, 6};
    keeper.NoteChanges();
    EXPECT_TRUE(host.TimerRunning(kSaveTimer));
    keeper.SaveAfterChanges();
    EXPECT_EQ(record.stored, std::vector<std::string>{std::string(kMainSettingsFile)});
    keeper.SaveAfterChanges();
    EXPECT_EQ(record.stored.size(), 1u) << "what is on disk is not written again";

    record.fails = true;
    record.bytes = {7};
    EXPECT_FALSE(keeper.Save(kMainSettingsFile));
    // A different file name fails here, yet the message count stays at one: the limit holds for
    // the session, not for each file.
    EXPECT_FALSE(keeper.Save(kBackupSettingsFile));
    ASSERT_EQ(host.Messages().size(), 1u) << "told once per session";
    EXPECT_NE(host.Messages()[0].find("the disk is full"), std::string::npos);
    keeper.SaveAtClose();
    EXPECT_EQ(host.WaitedMessages(), 1) << "the one at Close is read before the end";
}

TEST(Parts, WhereTheProgramCanEndWithoutNoticeTheKeeperSavesSooner) {
    for (const bool sooner : {false, true}) {
        HeadlessHost host;
        RecordStandIn record;
        SettingsKeeper keeper(record, host, host, std::nullopt);
        keeper.SaveSooner(sooner);
        keeper.Started();
        record.bytes = {9};
        keeper.NoteChanges();
        // Periods are in milliseconds: 300 when saving sooner, 3000 otherwise.
        EXPECT_EQ(host.TimerPeriod(kSaveTimer), sooner ? 300u : 3000u) << sooner;
    }
}

TEST(Parts, TheLockSaysHowToUnlockWhenNoKeyCanAndASecondStartUnlocks) {
    HeadlessHost host;
    LockStandIn window;
    Lock lock(window, host, host);
    lock.SetUp("", "Ctrl+Alt+G", UnlockWays{.tray = false, .keysEverywhere = true});
    EXPECT_TRUE(host.Messages().empty()) << "unlocked: nothing to say";
    EXPECT_EQ(lock.Note(), "");

    lock.Toggle();
    EXPECT_TRUE(window.locked);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_NE(host.Messages()[0].find("no lock key"), std::string::npos);
    EXPECT_NE(host.Messages()[0].find("start Plenwick again"), std::string::npos);
    EXPECT_EQ(host.Messages()[0].find("tray"), std::string::npos) << "there is no tray";
    lock.Toggle();
    lock.Toggle();
    EXPECT_EQ(host.Messages().size(), 1u) << "said once per session";

    EXPECT_TRUE(lock.UnlockForSecondStart());
    EXPECT_FALSE(window.locked);
    EXPECT_FALSE(lock.UnlockForSecondStart()) << "an unlocked overlay stays as it is";
    // Toggle on, off and on again make three, and the first second start makes four. The refused
    // one must not call SetLocked at all.
    EXPECT_EQ(window.changes, 4);
}
