// The data folder as a new player's machine may leave it: links planted in it, files that the player may not read,
// files far too large, and copies that are damaged both.
#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "platform/device/LossNote.h"
#include "platform/device/Preferences.h"
#include "platform/log/Log.h"
#include "platform/telemetry/TelemetryFile.h"
#include "player/profile/PendingRecords.h"
#include "player/storage/GuardedFile.h"
#include "player/storage/LocalData.h"
#include "support/LoopTest.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace dishwave::test {
namespace {

namespace fs = std::filesystem;
using namespace player;
using testing::HasSubstr;
using testing::Not;

constexpr auto ledgerFile = "CachedInventory.json";
const CachedInventoryItems fiveCoins{.processedItems = {{"CO", 5}}};
// Built from fiveCoins, so it must stay below it: constants of one file are initialized in the
// order of their definition.
const std::string ledgerText = ToText(Ledger{.items = fiveCoins});

class DataFolderTest : public LoopTest {
protected:
    // Every file of a folder, by its path within, with its bytes.
    static std::map<fs::path, std::string> Contents(const fs::path& folder) {
        std::map<fs::path, std::string> contents;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            // Folders get an empty text, so that even a new empty folder makes two snapshots
            // differ. A file must be readable here, as the result of ReadFile is dereferenced at
            // once.
            contents[entry.path().lexically_relative(folder)] = entry.is_regular_file() ? *ReadFile(entry) : "";
        }
        return contents;
    }

    TemporaryFolder temporary;
    const fs::path data = temporary.Path() / "data";
    const fs::path outside = temporary.Path() / "outside";
    Folders folders{ShippedAssets(), data};
};

TEST_F(DataFolderTest, NoWriteFollowsALinkOutOfTheDataFolder) {
    log.Expect("*/data/damaged is not a folder of the game's own, and nothing is written there.");
    log.Expect("*/data/CachedInventory.json is lost, and so is its spare copy.");
    const GuardedFile ledger(data, ledgerFile);
    // Each case gives its name, the link within data, its target within outside, and the write
    // that would pass through the link.
    const std::vector<std::tuple<std::string, fs::path, fs::path, std::function<void()>>> links{
        {"the ledger's spare copy", "spare/CachedInventory.json", "victim",
         [&] {
             // Written past the GuardedFile, so that the Read after it is what works on the spare
             // copy.
             WriteFileAtomically(data / ledgerFile, ledgerText);
             (void)ledger.Read(FromText<Ledger>);
         }},
        {"a leftover of a write", "CachedInventory.json.unfinished", "victim",
         [&] { WriteFileAtomically(data / ledgerFile, ledgerText); }},
        {"a telemetry file", "telemetry/analytics.jsonl", "victim",
         [&] {
             TelemetryFile(folders, loop.GetClock(), "analytics").Write("Event", nlohmann::ordered_json::object());
         }},
        {"the folder of damaged files", "damaged", ".",
         [&] {
             // A lone brace is not valid JSON, so Read tries to set the file aside in the linked
             // folder.
             WriteFileAtomically(data / ledgerFile, "{");
             (void)ledger.Read(FromText<Ledger>);
         }},
        {"the folder of spare copies", "spare", ".",
         [&] {
             ledger.Write(ledgerText);
             (void)ledger.Read(FromText<Ledger>);
             ledger.Remove();
         }},
    };
    for (const auto& [what, link, target, write] : links) {
        SCOPED_TRACE(what);
        // Deletes a link itself, not what it points to, and lets each case begin with nothing on
        // disk.
        fs::remove_all(temporary.Path());
        WriteFileAtomically(outside / "victim", "untouched");
        // Bears the ledger's name because a linked folder would lead the game here:
        // data/spare/CachedInventory.json would be outside/CachedInventory.json.
        WriteFileAtomically(outside / ledgerFile, "untouched");
        const auto before = Contents(outside);
        fs::create_directories((data / link).parent_path());
        // The name must still be free, as create_symlink throws if it is taken; that is why only
        // the parent folder was created.
        fs::create_symlink(outside / target, data / link);

        write();
        EXPECT_EQ(Contents(outside), before);
    }
    // Where there is no other way, the write is refused rather than sent elsewhere.
    EXPECT_TRUE(log.Has("is not a folder of the game's own"));
}

// Permissions do not stop root, so whatever runs the test, the game runs in a child process as somebody else.
TEST_F(DataFolderTest, AFileThatMayNotBeReadStopsTheStartAndNothingIsDeleted) {
    constexpr uid_t nobody = 65534;
    for (const auto* locked : {"preferences.json", "spare", "userProfile"}) {
        SCOPED_TRACE(locked);
        fs::remove_all(data);
        WriteFileAtomically(data / "preferences.json", R"({"PolicyVersion":1})");
        LocalData(folders).SaveCachedInventoryItems(fiveCoins);
        WriteFileAtomically(data / "userProfile/GenericData", R"({"levelsCompleted":3})");
        WriteFileAtomically(data / "spare/GenericData", R"({"levelsCompleted":3})");
        const auto before = Contents(data);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(temporary.Path())) {
            // When root runs the test, the child's user is given the whole tree, so that the
            // locked entry alone stands in its way.
            ASSERT_TRUE(getuid() != 0 || lchown(entry.path().c_str(), nobody, nobody) == 0);
        }
        ASSERT_TRUE(getuid() != 0 || chown(temporary.Path().c_str(), nobody, nobody) == 0);
        // Comes after the snapshot, because a user other than root could no longer read the locked
        // entry.
        fs::permissions(data / locked, fs::perms::none);

        const auto start = [this] {
            // The group goes first: after setuid the process may no longer change it.
            if (getuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) {
                std::fputs("Cannot become somebody else.", stderr);
                _exit(2);
            }
            try {
                // Which of the three throws depends on what is locked. Exit code 0 stands for the
                // expected FileError, 1 for a start that went through, and 2 for a failed change
                // of user.
                const Preferences preferences(folders);
                LocalData localData(folders);
                const PendingRecords records(folders, localData);
                _exit(1);
            } catch (const FileError& error) {
                std::fputs(error.what(), stderr);
                _exit(0);
            }
        };
        // The statement runs in a child process, so the parent keeps its own user. The pattern
        // leaves room for a longer path after the locked one, since the error may name a file
        // inside a locked folder.
        EXPECT_EXIT(start(), testing::ExitedWithCode(0),
                    "Cannot read " + (data / locked).string() + "[/A-Za-z.]*: Permission denied");

        // Needed before the comparison and before the next round's remove_all, which must be able
        // to enter the folder.
        fs::permissions(data / locked, fs::perms::owner_all);
        EXPECT_EQ(Contents(data), before);
    }
}

TEST_F(DataFolderTest, AFileFarLargerThanTheGameWritesIsSetAsideAndNeverEchoed) {
    log.Expect("*/data/CachedInventory.json is damaged and was set aside as */data/damaged/CachedInventory.json: it "
               "holds * bytes, far more than the game ever writes");
    LocalData(folders).SaveCachedInventoryItems(fiveCoins);
    nlohmann::json huge = nlohmann::json::parse(ledgerText);
    // This text alone is as long as the limit, so the rest of the JSON puts the file above it. The
    // JSON remains valid, which leaves size as the only reason to set the file aside.
    huge["unknown"] = std::string(GuardedFile::largestSize, 'x');
    WriteFileAtomically(data / ledgerFile, huge.dump());
    const std::string size = std::to_string(huge.dump().size());

    const LocalData restored(folders);
    EXPECT_EQ(restored.GetCachedInventoryItems(), fiveCoins);
    EXPECT_TRUE(log.Has((data / ledgerFile).string() + " is damaged"));
    EXPECT_TRUE(log.Has(size + " bytes"));
    EXPECT_TRUE(fs::exists(data / "damaged" / ledgerFile));

    // A large file that is still sound is taken, but only its beginning goes into the log.
    huge["unknown"] = std::string(GuardedFile::largestSize / 2, 'x');
    WriteFileAtomically(data / ledgerFile, huge.dump());
    std::size_t longest = 0;
    // Has to subscribe before LocalData is built below, since loading the file is what may log its
    // content.
    const Subscription measuring = Log::Written().Subscribe(
        [&](Log::Level, const std::string& line) { longest = std::max(longest, line.size()); });
    EXPECT_EQ(LocalData(folders).GetCachedInventoryItems(), fiveCoins);
    EXPECT_LT(longest, 10'000);
}

TEST_F(DataFolderTest, TheErrorOfASpareCopyThatIsDamagedTooNamesIt) {
    log.Expect("*/data/spare/GenericData is damaged too: line 1 is not valid JSON");
    log.Expect("*/data/userProfile/GenericData is damaged and was set aside as */data/userProfile/damaged/GenericData: "
               "line 1 is not valid JSON");
    log.Expect("*/data/userProfile/GenericData is lost, and so is its spare copy.");
    // Both texts are unfinished JSON, so neither the file nor its spare copy can be used, and the
    // loss leaves a note in the data folder.
    WriteFileAtomically(data / "userProfile/GenericData", "[");
    WriteFileAtomically(data / "spare/GenericData", "{");
    LocalData localData(folders);
    const PendingRecords records(folders, localData);
    EXPECT_TRUE(log.Has((data / "spare/GenericData").string() + " is damaged too: line 1"));
    EXPECT_TRUE(LossNote::IsLeft(data));
}

} // namespace
} // namespace dishwave::test
