/*
 * Pins down when a reactive property notifies its listeners and in what order, and how durations,
 * dates and numbers are turned into text.
 */
#include "framework/interfaces/MiscellaneousHelpers.h"
#include "framework/interfaces/ReactiveProperty.h"
#include "framework/interfaces/TimestampHelper.h"

#include <gmock/gmock.h>

namespace dishwave {
namespace {

// The second listener asks to be called at once and hears 1, and setting 1 again is silent. On 9
// the first listener sets 5, and that nested change reaches everyone before the outer one goes on,
// so the second hears 5 and then 9. Dispose brings the value back to 1 and drops the listeners.
TEST(ReactiveProperties, NotifyChangesOnlyAndNestNewerValuesInside) {
    ReactiveProperty<int> property(1);
    std::vector<int> heard;
    const Subscription first = property.AddListener([&](int value) { property.Set(std::min(value, 5)); }, false);
    const Subscription second = property.AddListener([&](int value) { heard.push_back(value); }, true);
    property.Set(1);
    property.Set(9);
    property.Dispose();
    EXPECT_EQ(property.Value(), 1);
    property.Set(2);
    EXPECT_THAT(heard, testing::ElementsAre(1, 5, 9));
}

// The three calls come from null set over null, the first pointer, and another pointer to an equal
// number. Setting the same pointer again is silent.
TEST(ReactiveProperties, PointersCompareByIdentityAndNullAlwaysNotifies) {
    ReactiveProperty<std::shared_ptr<int>> property;
    int count = 0;
    const Subscription subscription = property.AddListener([&] { ++count; }, false);
    property.Set(nullptr);
    property.Set(std::make_shared<int>(1));
    property.Set(property.Value());
    property.Set(std::make_shared<int>(1));
    EXPECT_EQ(count, 3);
}

TEST(Texts, OfDurationsDatesAndNumbers) {
    using namespace TimestampHelper;
    using namespace MiscellaneousHelpers;
    // Fractions of a second are cut, not rounded, and a negative duration shows as zero. Hours do
    // not roll over into days.
    const std::pair<std::string, std::string> cases[] = {
        {ToUiString(59min + 59.9s), "59:59"},
        {ToUiString(60min), "1h"},
        {ToUiString(25h), "25h"},
        {ToUiString(-3s), "00:00"},
        {ToHoursAndMinutes(135min), "02h:15m"},
        {ToHoursAndMinutes(25h), "25h:00m"},
        {ToHoursOrMinutes(15min), "15min"},
        {ToHoursOrMinutes(90min), "1.5h"},
        {ToAmplitudeTimestamp(FromUnixTimestamp(86400 + 3661)), "1970-01-02T01:01:01"},
        {FormatWholeNumber(999), "999"},
        {FormatWholeNumber(-123456), "-123,456"},
        {FormatDecimalNumber(1234.5F), "1,234.50"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

} // namespace
} // namespace dishwave
