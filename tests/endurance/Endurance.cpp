/*
 * Keeps accounts of the player's goods beside the game and compares the two. Each line of the log
 * goes to Books::Hear(), which moves the expected balances, and ExpectExactBalances() holds them
 * against the inventory. The books have to be opened before anything is spent or bought, because
 * items missing from the opening are ignored. The remaining helpers tap through the store, return
 * to the lobby and set the length of a run.
 */
#include "Endurance.h"

#include "driver/Campaign.h"

#include <sstream>

namespace dishwave::test {

using namespace catalogue;

namespace {

const std::string countedItems[] = {KnownItems::Coin,
                                    KnownItems::Hammer,
                                    KnownItems::Star,
                                    "booster/inLevel/wild",
                                    "booster/inLevel/undo",
                                    "booster/inLevel/maxLoyalty",
                                    "booster/preLevel/fail_shield"};

std::optional<std::string> TextAfter(const std::string& line, std::string_view opening) {
    return line.starts_with(opening) ? std::optional(line.substr(opening.size())) : std::nullopt;
}

} // namespace

int Sized(int asARule, int atFullSize) {
    // Just the presence of the variable counts, so DISHWAVE_FULL=0 also asks for the full size.
    return std::getenv("DISHWAVE_FULL") != nullptr ? atFullSize : asARule;
}

void Books::Hear(const std::string& line) {
    if (const auto asked = TextAfter(line, "#Inventory# Requested transaction: ")) {
        requested = *asked;
    } else if (const auto accepted = TextAfter(line, "#Inventory# Accepted transaction: ")) {
        balances = After(*accepted);
        requested.clear();
        ++transactions;
    } else if (const auto receipt = TextAfter(line, "Processing transaction: ")) {
        // A purchase left unfinished can be processed again after a restart. The same receipt adds
        // 700 coins the first time and 0 after that.
        balances[KnownItems::Coin] += receipts.insert(*receipt).second ? coinsInBundle : 0;
    }
}

const Balances& Books::Expected(const Balances& found) {
    // With 900 coins on the books and "CO:-100" in doubt, finding 800 settles it as made, and
    // finding 900 as not made. Finding 850 fits neither, so 900 is returned and the comparison
    // fails. The doubt is dropped in each case.
    if (After(std::exchange(inDoubt, {})) == found) {
        balances = found;
    }
    return balances;
}

// "CO:-100, HA:2"
Balances Books::After(const std::string& transaction) const {
    Balances after = balances;
    std::istringstream entries(transaction);
    for (std::string entry; entries >> entry;) {
        const std::size_t colon = entry.rfind(':');
        if (const auto balance = after.find(entry.substr(0, colon)); balance != after.end()) {
            // The comma that ends an entry does no harm, as stoi stops at it: "-100," gives -100.
            balance->second += std::stoi(entry.substr(colon + 1));
        }
    }
    return after;
}

Endurance::Endurance() {
    Log::SetConsoleLevel(std::getenv("DISHWAVE_LOG") != nullptr ? Log::Level::Info : Log::Level::Fault);
    Listen(Log::Written(), [this](Log::Level, const std::string& line) { books.Hear(line); });
}

Balances Endurance::Owned() {
    Balances owned;
    for (const std::string& item : countedItems) {
        owned[item] = Count(item);
    }
    return owned;
}

void Endurance::ExpectExactBalances() {
    const Balances owned = Owned();
    EXPECT_EQ(owned, books.Expected(owned));
}

void Endurance::TryToBuyCoins() {
    constexpr Seconds glance = 1s;
    for (const std::string& name :
         {std::string("storeButton"), "buy " + std::string(Books::bundle), {"confirmButton"}}) {
        const Transform button = game->FindTappable(name);
        if (!button) {
            return;
        }
        game->TapAt(button.Position());
        game->Wait(glance);
    }
}

void Endurance::ReturnToLobby() {
    driver::PlayCampaign(*game, 0);
}

} // namespace dishwave::test
