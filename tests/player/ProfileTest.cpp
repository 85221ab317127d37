/*
 * Checks how profile records turn into text and back, and how they survive failures on the way to
 * the backend. A write goes to a file of its own, or into the inventory's ledger if that file
 * cannot be written, and is uploaded a little later as frames pass. Once the backend has the
 * record, the local copies are dropped. The tests break one stage at a time and expect the newest
 * value after a restart. Blocked files stay blocked through a restart, so the order of the
 * SetWritable calls decides where a value can go.
 */
#include "player/PlayerTest.h"
#include "player/interfaces/WorldSelectionHelper.h"
#include "player/storage/RecordJson.h"

namespace dishwave::test {
namespace {

using namespace player;
using namespace testing;

using ProfileTest = PlayerTest;

constexpr auto genericFile = "userProfile/GenericData";

TEST(RecordTexts, KeepEveryFieldAndReadWhatIsMissingAsEmpty) {
    // Pins the exact text of an empty record: unset values appear as null instead of being left
    // out, and the level starts at 1.
    EXPECT_EQ(ToText(WorldProgression{}),
              R"({"lastLevelId":null,"lastLevelAttempts":0,"currentWorld":null,"isShowPreviewWorld":false,)"
              R"("levelProgress":{"isCameVisitors":false,"level":1,"attempt":0},"upgradeProgress":null,)"
              R"("missionsProgress":[],"currentWorldSequenceId":"worldsSequences/default"})");
    const MissionProgressInfo mission{"3", catalogue::MissionType::TimeLimit, 60, {"CO", 5}, {42}, 2, true};
    const WorldProgression full{"3", 2, "world/a", true, {true, 3, 4}, {{"oven", 2}}, {mission}};
    // Nearly each field differs from its default here, so one that was forgotten in writing or
    // reading would break the equality.
    EXPECT_EQ(FromText<WorldProgression>(ToText(full)), full);

    // Fields missing from the text become false, and the unknown one is ignored.
    EXPECT_EQ(FromText<SettingsData>(R"({"isMusicOn":true,"other":1})"), (SettingsData{true, false, false}));
    // 1e40 is far outside the range of an int. It must be refused with an error that names the
    // field, not cut down to some other number.
    EXPECT_THAT([] { FromText<GenericData>(R"({"levelsCompleted":1e40})"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("levelsCompleted")));
    EXPECT_EQ(JsonDateTime::From(UtcTime()).value, 116'444'736'000'000'000);
    // The stored unit has to be fine enough to keep single microseconds both ways.
    EXPECT_EQ(JsonDateTime::From(UtcTime(123us)).ToUtcTime(), UtcTime(123us));
}

TEST_F(ProfileTest, WritesGoUpTogetherAndOneMadeDuringAnUploadFollows) {
    Load();
    Profile().SetGenericData({1});
    Profile().SetGenericData({2});
    // Stops as soon as the first upload is sent, so that the next write falls in the middle of it.
    Await([&] { return !Requests("UpdateUserData").empty(); });
    Profile().SetGenericData({3});
    Pass(0.5s);
    EXPECT_EQ(Read(genericFile), R"({"levelsCompleted":3})");

    Pass(5s);
    // The value 1 was replaced before the upload began and is never sent. The 3 needs an upload of
    // its own, as the first one had already left with 2.
    EXPECT_THAT(Requests("UpdateUserData"), ElementsAre(HasSubstr(":2}"), HasSubstr(":3}")));
    // The file exists only while its record is pending, so it goes once the backend has the 3.
    EXPECT_FALSE(exists(PathOf(genericFile)));
}

TEST_F(ProfileTest, PendingRecordsWinWhenTheFirstUploadAndReadFail) {
    log.Expect("Error while working with user profile: The backend is busy.");
    Load();
    Profile().SetGenericData({1});
    // Two seconds are enough to upload the 1, so the backend then holds an older value than the 2
    // that waits on the disk.
    Pass(2s);
    Profile().SetGenericData({2});

    // Launches without loading, so that the faults are in place before the first upload and read.
    Launch();
    Line().Inject("UpdateUserData", BackendFault::Fail);
    Line().Inject("GetUserData", BackendFault::Fail, 2);
    Load();
    // The pending 2 must win over the backend's 1, although neither the upload nor the read got
    // through at first.
    EXPECT_EQ(Profile().GetGenericData().levelsCompleted, 2);
    Pass(2s);
    EXPECT_EQ(BackendRecord("GenericData"), R"({"levelsCompleted":2})");
}

TEST_F(ProfileTest, ADamagedFileIsRestoredFromItsSpareOrElseNeverUploaded) {
    for (const auto* reason : {"line 1 is not valid JSON", "\"GenericData\" holds no profile record",
                               "the content is missing", "\"levelsCompleted\" must be a whole number from *"}) {
        log.Expect(std::string("*/userProfile/GenericData is damaged and was set aside as */damaged/GenericData*: ") +
                   reason);
    }
    log.Expect("*/userProfile/GenericData is lost, and so is its spare copy.");
    Load();
    int levels = 0;
    // Covers an empty file, an object without the record, a text cut short, bytes that are no
    // text, a bare null and valid JSON with a value of the wrong type.
    for (const std::string damage :
         {"", "{}", R"({"levelsComp)", "\xff\x01noise", "null", R"({"levelsCompleted":[]})"}) {
        Profile().SetGenericData({++levels});
        Write(genericFile, damage);
        Restart();
        EXPECT_EQ(Profile().GetGenericData().levelsCompleted, levels) << damage;

        // Damages the file again straight after its repair, which shows that the first restore
        // left a sound spare copy behind.
        Write(genericFile, damage);
        Restart();
        EXPECT_EQ(Profile().GetGenericData().levelsCompleted, levels) << damage;
        EXPECT_THAT(Requests("UpdateUserData"), IsEmpty()) << damage;
    }
    EXPECT_TRUE(exists(PathOf("userProfile/damaged/GenericData")));
}

// The ledger carries a copy of a record that its file would not take. A file that takes a newer text later is newer
// than that copy, though the ledger could not let go of it, and so it stays after the backend has taken it.
TEST_F(ProfileTest, ARecordOutlivesAKillWhicheverOfItsFileAndTheLedgerCannotBeWritten) {
    log.Expect("Cannot write */userProfile/GenericData: *");
    log.Expect("Cannot write */CachedInventory.json: *");
    Load();
    Profile().SetGenericData({1});
    SetWritable(genericFile, false);
    // The record's file is blocked, so the 2 can survive the restart only in the ledger.
    Profile().SetGenericData({2});
    Restart();
    EXPECT_EQ(Profile().GetGenericData().levelsCompleted, 2);

    SetWritable(ledgerFile, false);
    // Both files are blocked now, so the 3 has no place on the disk. The two seconds let it reach
    // the backend, from where the restart gets it.
    Profile().SetGenericData({3});
    Pass(2s);
    Restart();
    EXPECT_EQ(Profile().GetGenericData().levelsCompleted, 3);

    SetWritable(ledgerFile, true);
    SetWritable(genericFile, true);
    Profile().SetGenericData({4});
    SetWritable(genericFile, false);
    // Sets up two competing copies: the 5 goes into the ledger, and then the 6 goes into the file
    // while the ledger is blocked and cannot drop its 5. The restart must choose the 6.
    Profile().SetGenericData({5});
    SetWritable(genericFile, true);
    SetWritable(ledgerFile, false);
    Profile().SetGenericData({6});
    Restart();
    EXPECT_EQ(Profile().GetGenericData().levelsCompleted, 6);
    // The upload brings the 6 to the backend, but the file has to stay. If it went, the 5 left in
    // the ledger would win at the next start.
    Pass(2s);
    Restart();
    EXPECT_EQ(Profile().GetGenericData().levelsCompleted, 6);
    EXPECT_EQ(BackendRecord("GenericData"), R"({"levelsCompleted":6})");

    // Once the ledger can be written it lets go of the 5, and only then may the file be removed.
    SetWritable(ledgerFile, true);
    Pass(2s);
    EXPECT_FALSE(exists(PathOf(genericFile)));
    EXPECT_EQ(Read(ledgerFile), R"({"processedItems":[],"inventory":[]})");
}

TEST_F(ProfileTest, TheActualWorldIsTheProfilesOrTheFirstNotCompleted) {
    Load();
    auto& helper = Get<WorldSelectionHelper>();
    // The profile names a world that is not in the collection, so the choice falls to the first
    // one not completed. Owning world/a marks it as completed, which leaves world/b.
    Profile().SetWorldProgression({.currentWorld = "world/gone"});
    Transact({{"world/a", 1}});
    EXPECT_EQ(Finish(helper.GetActualWorld()), "world/b");
    // With all three completed there is no next world, and the last of the sequence is taken.
    Transact({{"world/b", 1}, {"world/c", 1}});
    EXPECT_EQ(Finish(helper.GetActualWorld()), "world/c");
    // A known world in the profile wins even though it is completed.
    Profile().SetWorldProgression({.currentWorld = "world/a"});
    EXPECT_EQ(Finish(helper.GetActualWorld()), "world/a");
}

} // namespace
} // namespace dishwave::test
