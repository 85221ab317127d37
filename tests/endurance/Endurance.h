// What the endurance tests share. Each runs once for every seed: for a few as a rule, and for many with
// DISHWAVE_FULL=1.
#pragma once

#include "support/Journey.h"

namespace dishwave::test {

int Sized(int asARule, int atFullSize);

inline auto Seeds(int asARule, int atFullSize) {
    return testing::Range(0, Sized(asARule, atFullSize));
}

using Balances = std::map<std::string, int>;

// What the player ought to own, worked out from the game's log alone, by neither the ledger nor the backend.
class Books {
public:
    static constexpr auto bundle = "bundle.coins_1";
    static constexpr int coinsInBundle = 700;

    void Open(Balances opening) { balances = std::move(opening); }
    void Hear(const std::string& line);
    // The game has died. A transaction that it had begun may have been made or not, but never in part.
    void LeaveInDoubt() { inDoubt = std::exchange(requested, {}); }
    // Settles any doubt in favour of what is found.
    const Balances& Expected(const Balances& found);

    [[nodiscard]] int Transactions() const { return transactions; }
    [[nodiscard]] int Purchases() const { return static_cast<int>(receipts.size()); }

private:
    [[nodiscard]] Balances After(const std::string& transaction) const;

    Balances balances;
    std::set<std::string> receipts;
    std::string requested;
    std::string inDoubt;
    int transactions = 0;
};

class Endurance : public Journey, protected Listener {
protected:
    Endurance();

    // Of everything that is counted and does not change with time.
    Balances Owned();
    void ExpectExactBalances();
    [[nodiscard]] int LevelsCompleted() { return Profile().GetGenericData().levelsCompleted; }

    // From the lobby, as far as the game lets the player get.
    void TryToBuyCoins();
    // Answers whatever is open, and plays out a level that is under way.
    void ReturnToLobby();

    Books books;
};

class SeededEndurance : public Endurance, public testing::WithParamInterface<int> {
protected:
    SeededEndurance() { options.seed = seed; }

    const std::uint64_t seed = static_cast<std::uint64_t>(GetParam());
    Random random{seed};
};

} // namespace dishwave::test
