/*
 * Exercises the code that keeps data on the device against a real temporary folder, fresh for each
 * test. Most tests first put something damaging in place, such as a torn file or a folder where a
 * file belongs, then build the object under test and look at what it returns, logs and leaves on
 * disk. Expected log lines are announced before the step that causes them. Building a second
 * object on the same folder stands for a restart.
 */
#include "platform/device/DataFolder.h"
#include "platform/device/DeviceId.h"
#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "platform/device/IsoTime.h"
#include "platform/device/JsonReader.h"
#include "platform/device/Preferences.h"
#include "platform/device/Settings.h"
#include "platform/telemetry/CrashClient.h"
#include "support/LoopTest.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <csignal>

namespace dishwave::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DeviceTest : public LoopTest {
protected:
    // The order matters: data is taken from temporary, and folders from data.
    TemporaryFolder temporary;
    const std::filesystem::path data = temporary.Path();
    Folders folders{ShippedAssets(), data};
};

TEST_F(DeviceTest, NeitherLeftoversNorDamagedFilesPassForData) {
    log.Expect("*/records/Bad is damaged and was set aside as */records/damaged/Bad*: it is a test");
    WriteFileAtomically(data / "records/Good", "old");
    WriteFileAtomically(data / "records/Good.unfinished", "half");
    // Two damaged files of the same name must both survive being set aside, hence the two files
    // counted below.
    for (const auto* content : {"first", "second"}) {
        WriteFileAtomically(data / "records/Bad", content);
        SetAside(data / "records/Bad", "it is a test");
    }
    EXPECT_THAT(ListFiles(data / "records"), testing::ElementsAre(data / "records/Good"));
    EXPECT_EQ(ListFiles(data / "records/damaged").size(), 2);

    // A folder under the temporary name makes the next write fail before it can touch the old
    // content. The leftover file has to go first, or the folder could not be created.
    std::filesystem::remove(data / "records/Good.unfinished");
    create_directory(data / "records/Good.unfinished");
    EXPECT_THROW(WriteFileAtomically(data / "records/Good", "new"), FileError);
    EXPECT_EQ(ReadFile(data / "records/Good"), "old");
}

TEST_F(DeviceTest, PreferencesOutliveDamageAndAnUnwritableFile) {
    log.Expect(
        "*/preferences.json is damaged and was set aside as */damaged/preferences.json: line 1 is not valid JSON");
    log.Expect("The preferences are not saved. Cannot write */preferences.json: *");
    WriteFileAtomically(data / "preferences.json", R"({"Policy": [)");
    Preferences preferences(folders);
    EXPECT_TRUE(exists(data / "damaged/preferences.json"));

    // Blocks saving, so both values below live only in memory for now.
    create_directory(data / "preferences.json.unfinished");
    preferences.SetString("Name", "Chef");
    preferences.SetInt("Policy", 2);
    EXPECT_TRUE(log.Has("not saved"));
    remove(data / "preferences.json.unfinished");
    // The value is unchanged, yet it must be written, since the last save failed. This one save
    // also brings Name to disk.
    preferences.SetInt("Policy", 2);

    EXPECT_EQ(Preferences(folders).GetInt("Policy"), 2);
    EXPECT_EQ(Preferences(folders).GetString("Name"), "Chef");
}

TEST_F(DeviceTest, TheDeviceIdOutlivesDamageToEitherCopy) {
    log.Expect("*/device-id is damaged and was set aside as */damaged/device-id: it holds no device id");
    log.Expect("*/device-id.spare is damaged and was set aside as */damaged/device-id.spare: it holds no device id");
    // The suffix .2 appears because the loop below has already set aside a spare under the plain
    // name.
    log.Expect("*/device-id.spare is damaged and was set aside as */damaged/device-id.spare.2: Cannot read "
               "*/device-id.spare: Is a directory.");
    const std::string id = DeviceId(folders).Value();
    // Each round empties one copy and reads the id from the other. The second round passes only if
    // the first also restored device-id, as the spare is empty by then.
    for (const auto* copy : {"device-id", "device-id.spare"}) {
        WriteFileAtomically(data / copy, "");
        EXPECT_EQ(DeviceId(folders).Value(), id);
    }
    std::filesystem::remove(data / "device-id.spare");
    create_directory(data / "device-id.spare");
    EXPECT_EQ(DeviceId(folders).Value(), id);
    EXPECT_EQ(ReadFile(data / "device-id.spare"), id);
    EXPECT_NE(DeviceId({.data = data / "other"}).Value(), id);
}

TEST_F(DeviceTest, SettingsAreOverriddenAndTheirErrorsNameFileAndField) {
    WriteFileAtomically(data / "settings.json", R"({"titleId": "AB12"})");
    EXPECT_EQ(Settings::Load(folders).titleId, "AB12");
    EXPECT_EQ(Settings::Load(folders).backend, "local");

    for (const auto& [text, complaint] :
         std::map<std::string, std::string>{{R"({"titleId": "a.b/"})", R"("titleId" must be letters)"},
                                            {R"({"pingUrl": 3})", R"("pingUrl" must be a text)"},
                                            {R"({"backend": "ftp://x"})", R"("backend" must be)"},
                                            {R"({"bakend": "local"})", R"("bakend" is not a setting)"},
                                            {"{\n,", "line 2"}}) {
        WriteFileAtomically(data / "settings.json", text);
        EXPECT_THAT([&] { Settings::Load(folders); },
                    ThrowsMessage<FileError>(HasSubstr((data / "settings.json, ").string() + complaint)));
    }
}

TEST_F(DeviceTest, TheDataFolderServesOneGameAndIsFreedByAKill) {
    const auto lockAndDie = [this] {
        const DataFolderLock lock(data);
        // SIGKILL cannot be caught, so the destructor of the lock never runs and only the system
        // can release it. EXPECT_EXIT runs this in a child process, which leaves the test itself
        // alive to take the same lock next.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(lockAndDie(), testing::KilledBySignal(SIGKILL), "");

    const DataFolderLock lock(data);
    EXPECT_THAT([&] { DataFolderLock second(data); }, ThrowsMessage<FileError>(HasSubstr("already running")));
    // Here "lock" is the file held by the first lock, so nothing can be created beneath it.
    EXPECT_THAT([&] { DataFolderLock inFile(data / "lock/x"); }, ThrowsMessage<FileError>(HasSubstr("Cannot write")));
    create_directories(data / "other/lock");
    EXPECT_THAT([&] { DataFolderLock aside(data / "other"); },
                ThrowsMessage<FileError>(HasSubstr((data / "other/lock").string())));
}

TEST_F(DeviceTest, DatesAreReadWithOrWithoutFractionAndZone) {
    const UtcTime noon = std::chrono::sys_days(std::chrono::year(2030) / 1 / 31) + 12h;
    EXPECT_EQ(ParseIsoTime("2030-01-31T12:00:00Z"), noon);
    // Without a zone the time counts as UTC, and seven digits of fraction are accepted: .2500000
    // is 250 ms.
    EXPECT_EQ(ParseIsoTime("2030-01-31T12:00:00.2500000"), noon + 250ms);
    // 14:00 at two hours ahead of UTC is 12:00 UTC.
    EXPECT_EQ(ParseIsoTime("2030-01-31T14:00:00+02:00"), noon);
    EXPECT_EQ(ParseIsoTime(ToIsoTime(noon + 1us)), noon + 1us);
    // A day that does not exist gives nullopt instead of rolling over into March.
    EXPECT_EQ(ParseIsoTime("2030-02-31T12:00:00Z"), std::nullopt);
}

TEST_F(DeviceTest, TelemetryIsBoundedAndEveryNewLineIsWhole) {
    const auto file = data / "telemetry/crash.jsonl";
    // A line cut off without its line break, as a crash may leave it. The next record must start
    // on a new line or it would be lost with this one.
    WriteFileAtomically(file, R"({"torn)");
    CrashClient crash(folders, loop.GetClock());
    // The line break and the invalid UTF-8 byte must not reach the file raw, or the record would
    // no longer be one line of valid JSON.
    crash.SetCustomKey("Popup", "two\nlines \xff");
    const std::string text = *ReadFile(file);
    EXPECT_EQ(JsonReader::Parse(text.substr(text.find('\n')))["key"].Text(), "Popup");

    // Forty lines of a tenth of the limit come to about four times the limit, more than the two
    // files may hold together, so older lines have to be dropped.
    for (int line = 0; line < 40; ++line) {
        crash.SetCustomKey("Filler", std::string(TelemetryFile::largestSize / 10, 'x'));
    }
    const auto files = ListFiles(data / "telemetry");
    ASSERT_EQ(files.size(), 2);
    EXPECT_LE(std::max(file_size(files[0]), file_size(files[1])), TelemetryFile::largestSize);
}

} // namespace
} // namespace dishwave::test
