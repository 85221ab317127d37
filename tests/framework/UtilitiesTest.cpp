#include "framework/BigNumberFormatter.h"
#include "framework/interfaces/CustomRandomizer.h"
#include "framework/interfaces/DeepCopy.h"

#include <gmock/gmock.h>

namespace dishwave {
namespace {

TEST(BigNumbers, ComputeFarBeyondADouble) {
    const BigNumber huge(2, 900);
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
    EXPECT_TRUE(BigNumber(30, 1) > BigNumber(2, 2));
    EXPECT_THROW(huge / 0, std::domain_error);
    EXPECT_THROW(BigNumber{std::numeric_limits<double>::infinity()}, std::domain_error);
}

TEST(BigNumbers, AreShownShort) {
    const BigNumberFormatter formatter;
    const std::pair<BigNumber, const char*> cases[] = {
        {999, "999"},        {1234, "1,234"},         {12340, "12.34K"},
        {1.5e6, "1.50M"},    {{1, 14}, "100.00T"},    {{2, 15}, "2.00aa"},
        {{1, 93}, "1.00ba"}, {{1, 2042}, "100.00zz"}, {{1, 2043}, "1.00e2043"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(formatter.Format(value), expected);
    }
    EXPECT_EQ(formatter.FormatToLower(12.7), "12");
    EXPECT_EQ(formatter.FormatToBigger(12.2), "13");
}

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
