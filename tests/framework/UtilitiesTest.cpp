/*
 * Covers arithmetic on numbers too large for a double, their short display form, and the helpers
 * that fill a record with made-up values or clone a container.
 */
#include "framework/BigNumberFormatter.h"
#include "framework/interfaces/CustomRandomizer.h"
#include "framework/interfaces/DeepCopy.h"

#include <gmock/gmock.h>

namespace dishwave {
namespace {

TEST(BigNumbers, ComputeFarBeyondADouble) {
    const BigNumber huge(2, 900);
    // Results read as mantissa*10^exponent, and the mantissa is not always brought below ten: a
    // plain 100 stays 10*10^1, while Validate turns 10 into 1*10^1. Adding 1 to 2*10^900 changes
    // nothing, as it lies far below the mantissa's precision.
    const std::pair<BigNumber, const char*> cases[] = {
        {100, "10*10^1"},
        {BigNumber::Validate(10), "1*10^1"},
        {BigNumber(5, 3) + BigNumber(5, 3), "1*10^4"},
        {BigNumber(1, 3) - BigNumber(2, 3), "-1000*10^0"},
        {huge + 1, "2*10^900"},
        {huge * 6, "1.2*10^901"},
        {huge / 4, "5*10^899"},
        {BigNumber(5) / 20, "0.25*10^0"},
        {BigNumber::Pow(huge, 3), "8*10^2700"},
        {BigNumber::Pow(huge, 0), "1*10^0"},
    };
    for (const auto& [result, expected] : cases) {
        EXPECT_EQ(result.ToString(), expected);
    }

    EXPECT_FALSE(huge > huge);
    EXPECT_TRUE(BigNumber(-5000) < 0.5);
    // 30*10^1 is 300 and beats 2*10^2, so comparing exponents alone would give the wrong answer.
    EXPECT_TRUE(BigNumber(30, 1) > BigNumber(2, 2));
    EXPECT_THROW(huge / 0, std::domain_error);
    EXPECT_THROW(BigNumber{std::numeric_limits<double>::infinity()}, std::domain_error);
}

TEST(BigNumbers, AreShownShort) {
    const BigNumberFormatter formatter;
    // Below 10,000 a value is rounded to a whole number, and from there on it has two decimals and
    // a suffix. Rounding can carry into the next form: 9999.5 becomes 10.00K and 999999 becomes
    // 1.00M. Letter pairs start with aa at 10^15 and advance every three powers, so ba, 26 steps
    // on, is 10^93. After zz the exponent itself is shown.
    const std::pair<BigNumber, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {999.4, "999"},
        {999.6, "1,000"},
        {1000, "1,000"},
        {1234, "1,234"},
        {9999, "9,999"},
        {9999.5, "10.00K"},
        {10000, "10.00K"},
        {12340, "12.34K"},
        {99999, "100.00K"},
        {100000, "100.00K"},
        {999994, "999.99K"},
        {999999, "1.00M"},
        {1e6, "1.00M"},
        {1.5e6, "1.50M"},
        {999999999, "1.00B"},
        {1e9, "1.00B"},
        {1e12, "1.00T"},
        {{1, 14}, "100.00T"},
        {1e15, "1.00aa"},
        {{2, 15}, "2.00aa"},
        {{10, 14}, "1.00aa"},
        {1e18, "1.00ab"},
        {{1, 93}, "1.00ba"},
        {{1, 2042}, "100.00zz"},
        {{1, 2043}, "1.00e2043"},
        {BigNumber(1, 3) - BigNumber(2, 3), "-1000"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(formatter.Format(value), expected) << value.ToString();
    }
    // These two round down or up to a whole number before formatting, so 9999.2 rounded up already
    // counts as 10,000.
    EXPECT_EQ(formatter.FormatToLower(12.7), "12");
    EXPECT_EQ(formatter.FormatToBigger(12.2), "13");
    EXPECT_EQ(formatter.FormatToLower(1e6), "1.00M");
    EXPECT_EQ(formatter.FormatToBigger(9999.2), "10.00K");
}

// ForEachField hands each field to a visitor by name, which is how the randomizer reaches them.
// The defaults of visits and isRegular would fail the checks below, so a field that is passed over
// shows up.
struct Guest {
    std::string name;
    int visits = -1;
    bool isRegular = true;
    Guid id;

    void ForEachField(auto visit) {
        visit("Name", name);
        visit("Visits", visits);
        visit("IsRegular", isRegular);
        visit("Id", id);
    }
};

TEST(Records, CanBeMadeUpAndCloned) {
    Random random(1);
    Guest guest;
    CustomRandomizer::Randomize(guest, random);
    EXPECT_EQ(guest.name, "fake-string-name");
    EXPECT_GE(guest.visits, 0);
    EXPECT_FALSE(guest.isRegular);
    EXPECT_FALSE(guest.id.text.empty());

    const std::map<std::string, std::vector<int>> orders{{"soup", {1, 2}}};
    EXPECT_EQ(DeepCopy::DeepClone(orders), orders);
}

} // namespace
} // namespace dishwave
