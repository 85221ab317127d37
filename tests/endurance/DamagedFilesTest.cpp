// Every file that the game keeps is spoilt in turn. The game then finds everything again, or says what is wrong.
#include "Endurance.h"
#include "driver/Campaign.h"
#include "navigation/interfaces/NavigationRoutes.h"
#include "platform/device/Files.h"

namespace dishwave::test {
namespace {

namespace fs = std::filesystem;
using namespace navigation;
using testing::HasSubstr;

enum class Damage { Truncated, Noise, Unwritable, Emptied, Removed };
// StartRefused is a FileError during the launch, LossReported an error popup on the way to the
// lobby. Recovered means that neither came, and that levels, settings and balances are then
// compared in full.
enum class Outcome { Recovered, LossReported, StartRefused };

// SetUp() makes one sound folder for each test, and StartWith() copies it afresh for every damage.
// No start therefore sees what an earlier one spoilt or repaired.
class DamagedFiles : public Endurance {
protected:
    // The files of a game that died with something on its way everywhere: in the ledger, the profile and the till.
    void SetUp() override {
        // Starting at level 3 means two levels won; playing that level below makes it three, the
        // number that StartWith() expects to find again.
        StartAs({.levelOrder = won, .items = {{catalogue::KnownItems::Coin, 900}}});
        books.Open(Owned());
        Restart();
        driver::PlayCampaign(*game, won);
        TryToBuyCoins();
        ReturnToLobby();
        // From here on nothing reaches the backend, so the second purchase, the spent coin and the
        // music setting exist in local files alone.
        SetNetwork(false);
        TryToBuyCoins();
        ASSERT_TRUE(game->Finish(Inventory().MakeInventoryTransaction(catalogue::KnownItems::Coin, -1)));
        Profile().SetSettingsData({.isMusicOn = false});
        // One purchase was made on the line and one off it. Without the second there would be no
        // unfinished receipt to spoil.
        ASSERT_EQ(books.Purchases(), 2);
        // Copied while the game still runs, because closing it first would leave the files of an
        // orderly end.
        fs::copy(game->DataFolder(), sound.Path(), fs::copy_options::recursive);
        soundBooks = books;
        game.reset();
        // The folder's name is part of the messages that SetAside() describes, so it cannot be
        // changed here alone.
        options.dataFolder = spoilt.Path() / "data";
    }

    // The file has to exist, since its bytes are read before it is removed. Noise keeps the
    // length, Truncated keeps the first half (50 of 101 bytes), and Removed needs no branch of its
    // own.
    void Spoil(const fs::path& file, Damage damage) {
        std::string bytes = ReadFile(file).value();
        fs::remove(file);
        if (damage == Damage::Unwritable) {
            // Permissions would not stop root.
            fs::create_directory(file);
        } else if (damage == Damage::Noise) {
            std::ranges::generate(bytes, [this] { return static_cast<char>(random.Range(0, UCHAR_MAX + 1)); });
            WriteFileAtomically(file, bytes);
        } else if (damage != Damage::Removed) {
            WriteFileAtomically(file, bytes.substr(0, damage == Damage::Truncated ? bytes.size() / 2 : 0));
        }
    }

    Outcome StartWith(const std::vector<fs::path>& files, Damage damage) {
        game.reset();
        // The folder goes back to the sound state, so the books must too. Otherwise they would
        // still hold what they heard during the previous start.
        books = soundBooks;
        fs::remove_all(options.dataFolder);
        fs::copy(sound.Path(), options.dataFolder, fs::copy_options::recursive);
        for (const fs::path& file : files) {
            Spoil(options.dataFolder / file, damage);
        }
        try {
            LaunchAsNewPlayer();
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), HasSubstr(options.dataFolder.string()));
            return Outcome::StartRefused;
        }
        bool isTold = false;
        // ReturnToLobby() answers whatever is open, so by the time it returns the popup is gone.
        // That is why every step is watched. The subscription ends with this function, before the
        // flag that it writes to.
        const Subscription watch =
            game->Stepped.Subscribe([&] { isTold |= game->IsOpen(NavigationRoutes::ErrorPopup.path); });
        ReturnToLobby();
        if (isTold) {
            return Outcome::LossReported;
        }
        EXPECT_EQ(LevelsCompleted(), won);
        EXPECT_FALSE(Profile().GetSettingsData().isMusicOn);
        ExpectExactBalances();
        return Outcome::Recovered;
    }

    static constexpr int won = 3;
    const driver::TemporaryFolder sound;
    const driver::TemporaryFolder spoilt;
    Books soundBooks;
    // A fixed seed, so that Noise writes the same bytes in every run of a test.
    Random random{1};
};

// The stars stand for what differs between runs: the folder above, and the name under which the
// file was set aside.
std::string SetAside(const std::string& file, const std::string& reason) {
    return fmt::format("*/data/{} is damaged and was set aside as *: {}", file, reason);
}

// What the game says of every file spoilt in that way, one after the other.
std::vector<std::string> ErrorsOf(Damage damage) {
    if (damage == Damage::Unwritable) {
        return {SetAside("CachedInventory.json", "Cannot read */CachedInventory.json: Is a directory."),
                SetAside("userProfile/SettingsData", "Cannot read */userProfile/SettingsData: Is a directory."),
                "The preferences start empty. Cannot read */preferences.json: Is a directory.",
                "The preferences are not saved. Cannot write */preferences.json: Is a directory.",
                // The crash reports' file, and the store's pictures.
                "Could not resolve all Firebase dependencies: ", "Error while loading url: asset:bundles/",
                SetAside("device-id", "Cannot read */device-id: Is a directory."),
                SetAside("device-id.spare", "Cannot read */device-id.spare: Is a directory."),
                SetAside("till/key", "Cannot read */till/key: Is a directory."),
                SetAside("till/key.spare", "Cannot read */till/key.spare: Is a directory.")};
    }
    // A removed database is announced with the same words as an emptied one. The two messages here
    // are all that Removed brings; the other kinds of damage add those of the remaining files.
    std::vector<std::string> errors = {
        SetAside("backend.db", damage == Damage::Truncated ? "it fails its integrity check"
                               : damage == Damage::Noise   ? "file is not a database"
                                                           : "it is empty"),
        "The saved game was restored from its spare copy, as it was when the game last started or ended."};
    if (damage == Damage::Removed) {
        return errors;
    }
    for (const char* file :
         {"CachedInventory.json", "preferences.json", "userProfile/SettingsData", "till/unfinished/*.json"}) {
        errors.push_back(SetAside(file, "line * is not valid JSON"));
    }
    errors.push_back("The receipt of an unfinished purchase is damaged.");
    for (const char* file : {"device-id", "device-id.spare"}) {
        errors.push_back(SetAside(file, "it holds no device id"));
    }
    for (const char* file : {"till/key", "till/key.spare"}) {
        errors.push_back(SetAside(file, "it is no key"));
    }
    if (damage != Damage::Emptied) {
        errors.push_back(SetAside("backend.db-wal", "it belongs to a damaged database"));
    }
    return errors;
}

class EachFile : public DamagedFiles, public testing::WithParamInterface<Damage> {};

TEST_P(EachFile, IsRecoveredOrExplained) {
    ExpectErrors(ErrorsOf(GetParam()));
    std::map<Outcome, int> files;
    // Goes through the sound folder and not the copy, which StartWith() deletes and fills again
    // during the loop.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sound.Path())) {
        // The path within the folder, such as till/key, which StartWith() then appends to the
        // folder of the copy.
        const fs::path file = entry.path().lexically_relative(sound.Path());
        // A receipt that is no longer there leaves no trace by which to miss it.
        const bool isGone = GetParam() == Damage::Removed || GetParam() == Damage::Unwritable;
        if (entry.is_regular_file() && !(isGone && file.parent_path() == "till/unfinished")) {
            SCOPED_TRACE(file);
            // An unexpected exception fails the test but not the loop, so the remaining files
            // still get their turn.
            EXPECT_NO_THROW(++files[StartWith({file}, GetParam())]);
        }
    }
    // The counts are just printed. For a single file each of the three outcomes will do, as long
    // as the checks in StartWith() hold.
    fmt::print("{} recovered, {} with a message in the game, {} refused with a message\n", files[Outcome::Recovered],
               files[Outcome::LossReported], files[Outcome::StartRefused]);
}

INSTANTIATE_TEST_SUITE_P(Damage, EachFile,
                         testing::Values(Damage::Truncated, Damage::Noise, Damage::Unwritable, Damage::Emptied,
                                         Damage::Removed));

TEST_F(DamagedFiles, ThePlayerIsToldOnceWhenTheSpareCopyIsGoneToo) {
    ExpectErrors({SetAside("backend.db", "file is not a database"),
                  SetAside("backend.db-wal", "it belongs to a damaged database"),
                  SetAside("backend.db.spare", "it is no sound database either")});
    ExpectErrors({SetAside("device-id", "it holds no device id"), SetAside("device-id.spare", "it holds no device id"),
                  "The device id is damaged, and without it the account is out of reach.",
                  "The saved game belongs to a device id that is lost; a new one is begun."});
    ExpectErrors({SetAside("CachedInventory.json", "line * is not valid JSON"),
                  "*/data/spare/CachedInventory.json is damaged too: line * is not valid JSON",
                  "*/data/CachedInventory.json is lost, and so is its spare copy."});
    // With the database and its spare both gone there is nothing to restore, so the start is
    // refused. The losses below still let the game begin, with a message.
    EXPECT_EQ(StartWith({"backend.db", "backend.db-wal", "backend.db.spare"}, Damage::Noise), Outcome::StartRefused);
    EXPECT_EQ(StartWith({"device-id", "device-id.spare"}, Damage::Noise), Outcome::LossReported);
    EXPECT_EQ(StartWith({"device-id", "device-id.spare"}, Damage::Removed), Outcome::LossReported);
    EXPECT_EQ(StartWith({"CachedInventory.json", "spare/CachedInventory.json"}, Damage::Noise), Outcome::LossReported);

    // Keeps the folder as the last start left it, unlike StartWith(). A loss that has been told
    // must not be told again, so the lobby is open at once.
    Restart();
    EXPECT_TRUE(game->IsOpen(NavigationRoutes::LobbyScene.path));
}

} // namespace
} // namespace dishwave::test
