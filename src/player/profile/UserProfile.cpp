/*
 * Serves the profile records from memory once a single load has filled them. The load logs in,
 * tries to upload what is still pending, and lays the backend's records under those kept locally.
 * From then on a write changes the memory and the pending records, and an endless loop uploads
 * whatever is pending. A record leaves the pending ones only after an upload that carried it has
 * succeeded. Until the load has finished filling the records, reading or writing them throws.
 */
#include "player/profile/UserProfile.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/device/LossNote.h"
#include "platform/log/Log.h"
#include "platform/tasks/Waits.h"
#include "player/account/DebugMode.h"
#include "player/account/PlayFabAuthModule.h"
#include "player/interfaces/AnalyticsSender.h"
#include "player/interfaces/IAppsFlyerAnalytics.h"

namespace dishwave::player {

namespace {

constexpr auto uploadInterval = 1s;
constexpr auto downloadRetryTime = 2s;

void LogFailure(const BackendError& error) {
    Log::Error("Error while working with user profile: {}", error.message);
}

// The usual wait between two tries, or the longer pause that the backend asked for, which counts in real time.
Task<> PauseBeforeNextTry(Seconds usual, Seconds asked) {
    if (asked > usual) {
        co_await DelayRealtime(asked);
    } else {
        co_await Delay(usual);
    }
}

template <class Record>
Record GetFromJson(const RecordTexts& texts, const Folders& folders) {
    Record defaultValue;
    const std::string name = NameOf(defaultValue);
    // A text no longer than a blank record counts as none, so it yields the default without
    // leaving a loss note.
    if (const auto text = texts.find(name); text != texts.end() && text->second.size() > longestBlankRecord) {
        try {
            auto record = FromText<Record>(text->second);
            Log::Info("Successfully loaded {} with data {}", name, ToText(record));
            return record;
        } catch (const std::exception& error) {
            LossNote::Leave(folders.data, fmt::format("The stored {} cannot be read: {}", name, error.what()));
        }
    }
    Log::Info("Successfully loaded default value for {} with data {}", name, ToText(defaultValue));
    return defaultValue;
}

} // namespace

UserProfile::UserProfile(PlayFabAuthModule& auth, DebugMode& debugMode, const catalogue::WorldCollection& worlds,
                         IAnalytics& analytics, IAppsFlyerAnalytics& appsFlyerAnalytics, BackendClient& backend,
                         PendingRecords& pending, const Folders& folders)
    : auth(auth), debugMode(debugMode), worlds(worlds), analytics(analytics), appsFlyerAnalytics(appsFlyerAnalytics),
      backend(backend), pending(pending), folders(folders) {}

Event<BackendErrorCode>& UserProfile::OnAuthFailed() {
    return auth.OnLoginFailed;
}

std::string UserProfile::UserId() const {
    return auth.UserId();
}

Task<> UserProfile::Initialize() {
    // The task is kept, so later callers wait for the same load and the upload loop is started
    // once.
    if (!load) {
        load = Load();
    }
    return *load;
}

void UserProfile::RequireInited() const {
    if (!isInited) {
        throw std::logic_error("UserProfile need to be initialized before call parameters");
    }
}

void UserProfile::SetAll(const RecordTexts& texts) {
    RequireInited();
    // Parsing comes before the pending records are touched: a text that throws here never reaches
    // the disk or the backend.
    ForEachRecord(records, [&]<class Record>(Record& record) {
        if (const auto text = texts.find(NameOf(record)); text != texts.end()) {
            record = FromText<Record>(text->second);
        }
    });
    pending.Put(texts);
}

Task<> UserProfile::Load() {
    co_await auth.LoginAndWaitForResult();
    // What an earlier run left is newer than the backend's copy, whether or not this upload gets through.
    RecordTexts texts = pending.All();
    co_await UploadCachedData();
    // Merging adds only names that are not there yet: where both sides have a record, the local
    // text stays.
    texts.merge(co_await Download());
    ForEachRecord(records, [&]<class Record>(Record& record) { record = GetFromJson<Record>(texts, folders); });

    // Must follow the filling of the records and precede the tester check, whose reads and writes
    // throw until it is set.
    isInited = true;
    UpdateUserTesterState();
    appsFlyerAnalytics.SetUserInitStatus(true);
    if (const auto& progression = Get<WorldProgression>(); worlds.GetItemById(progression.currentWorld) != nullptr) {
        AnalyticsSender::SetProgressUserProperties(analytics, progression, worlds);
    }
    // Not awaited, since the loop never returns and the load would never end.
    TaskHelpers::Run(StartUpdatesLoop());
}

Task<RecordTexts> UserProfile::Download() {
    // There is no limit to the tries, so the load does not end until a download succeeds.
    while (true) {
        const auto data = co_await backend.GetUserData(auth.UserId());
        if (data) {
            co_return *data;
        }
        LogFailure(data.Error());
        co_await PauseBeforeNextTry(downloadRetryTime, data.Error().retryAfter);
    }
}

Task<> UserProfile::UploadCachedData() {
    // A copy, because a record may be written again while the upload is under way; its newer text
    // then differs from the one sent and stays pending.
    const RecordTexts sent = pending.All();
    if (sent.empty()) {
        co_return;
    }
    if (const auto result = co_await backend.UpdateUserData(sent); !result) {
        LogFailure(result.Error());
        askedPause = result.Error().retryAfter;
        co_return;
    }
    pending.Confirm(sent);
    std::string saved;
    for (const auto& [name, text] : sent) {
        saved += fmt::format("{} {}", name, text);
    }
    Log::Info("Items saved: {}", saved);
}

Task<> UserProfile::StartUpdatesLoop() {
    while (true) {
        // The asked pause is used up by one round: after a request for 60 seconds the loop waits
        // 60, then 1 again unless another upload fails with a longer one.
        co_await PauseBeforeNextTry(uploadInterval, std::exchange(askedPause, {}));
        // Goes before the upload, because nothing is confirmed while the ledger's file is behind,
        // and the same records would be sent again.
        pending.CatchUp();
        co_await UploadCachedData();
    }
}

// The mark travels both ways: a tester's device marks the account, and the account every device that it is used on.
void UserProfile::UpdateUserTesterState() {
    if (Get<DebugInfo>().isTestUser) {
        debugMode.RememberUserAsTester();
    } else if (debugMode.SometimeWasStartedFromDebugDeeplink()) {
        // Going through the usual write makes the mark pending, so the loop uploads it to the
        // account.
        Set(DebugInfo{.isTestUser = true});
    } else {
        return;
    }
    isTestUser = true;
    appsFlyerAnalytics.SetUserTestStatus(true);
    analytics.SwitchToDevEnvironment();
}

} // namespace dishwave::player
