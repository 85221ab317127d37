#include "platform/backend/local/Title.h"

#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "platform/device/JsonReader.h"

namespace dishwave::inline platform {
namespace {

int AtLeast(int least, const JsonReader& number) {
    return static_cast<int>(number.Between(least, std::numeric_limits<int>::max()));
}

Title::Recharge ReadRecharge(const JsonReader& recharge) {
    return {.max = AtLeast(1, recharge["max"]), .interval = std::chrono::seconds(AtLeast(1, recharge["seconds"]))};
}

} // namespace

Title Title::Load(const Folders& folders) {
    Title title;
    const std::string file = folders.assets / "backend/title.json";
    const bool isShipped = ReadJsonFile(file, [&title](const JsonReader& content) {
        for (const auto& [code, currency] : content["currencies"].Required().Members()) {
            title.currencies[code] = {.startingBalance = AtLeast(0, currency["startingBalance"]),
                                      .recharge = currency["recharge"].IfPresent(&ReadRecharge)};
        }
        for (const auto& [key, value] : content["titleData"].Members()) {
            title.titleData[key] = value.Text();
        }
    });
    if (!isShipped) {
        throw FileError(file + " is missing.");
    }
    return title;
}

} // namespace dishwave::inline platform
