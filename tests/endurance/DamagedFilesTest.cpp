// Every file that the game keeps is spoilt in turn. The game then finds everything again, or says what is wrong.
#include "Endurance.h"
#include "driver/Campaign.h"
#include "navigation/interfaces/NavigationRoutes.h"
#include "platform/device/Files.h"
#include "support/ExpectedErrors.h"

namespace dishwave::test {
namespace {

namespace fs = std::filesystem;
using namespace navigation;
using testing::HasSubstr;

enum class Damage { Truncated, Noise, Unwritable, Emptied, Removed };
enum class Outcome { Recovered, LossReported, StartRefused };

class DamagedFiles : public Endurance {
protected:
    // The files of a game that died with something on its way everywhere: in the ledger, the profile and the till.
    void SetUp() override {
        TolerateErrors(ExpectedErrors::damagedFiles);
        TolerateErrors(ExpectedErrors::badLine);
        StartAs({.levelOrder = won, .items = {{catalogue::KnownItems::Coin, 900}}});
        books.Open(Owned());
        Restart();
        driver::PlayCampaign(*game, won);
        TryToBuyCoins();
        ReturnToLobby();
        SetNetwork(false);
        TryToBuyCoins();
        ASSERT_TRUE(game->Finish(Inventory().MakeInventoryTransaction(catalogue::KnownItems::Coin, -1)));
        Profile().SetSettingsData({.isMusicOn = false});
        ASSERT_EQ(books.Purchases(), 2);
        fs::copy(game->DataFolder(), sound.Path(), fs::copy_options::recursive);
        soundBooks = books;
        game.reset();
        options.dataFolder = spoilt.Path() / "data";
    }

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
    Random random{1};
};

class EachFile : public DamagedFiles, public testing::WithParamInterface<Damage> {};

TEST_P(EachFile, IsRecoveredOrExplained) {
    std::map<Outcome, int> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sound.Path())) {
        const fs::path file = entry.path().lexically_relative(sound.Path());
        // A receipt that is no longer there leaves no trace by which to miss it.
        const bool isGone = GetParam() == Damage::Removed || GetParam() == Damage::Unwritable;
        if (entry.is_regular_file() && !(isGone && file.parent_path() == "till/unfinished")) {
            SCOPED_TRACE(file);
            EXPECT_NO_THROW(++files[StartWith({file}, GetParam())]);
        }
    }
    fmt::print("{} recovered, {} with a message in the game, {} refused with a message\n", files[Outcome::Recovered],
               files[Outcome::LossReported], files[Outcome::StartRefused]);
}

INSTANTIATE_TEST_SUITE_P(Damage, EachFile,
                         testing::Values(Damage::Truncated, Damage::Noise, Damage::Unwritable, Damage::Emptied,
                                         Damage::Removed));

TEST_F(DamagedFiles, ThePlayerIsToldOnceWhenTheSpareCopyIsGoneToo) {
    EXPECT_EQ(StartWith({"backend.db", "backend.db-wal", "backend.db.spare"}, Damage::Noise), Outcome::StartRefused);
    EXPECT_EQ(StartWith({"device-id", "device-id.spare"}, Damage::Noise), Outcome::LossReported);
    EXPECT_EQ(StartWith({"device-id", "device-id.spare"}, Damage::Removed), Outcome::LossReported);
    EXPECT_EQ(StartWith({"CachedInventory.json", "spare/CachedInventory.json"}, Damage::Noise), Outcome::LossReported);

    Restart();
    EXPECT_TRUE(game->IsOpen(NavigationRoutes::LobbyScene.path));
}

} // namespace
} // namespace dishwave::test
