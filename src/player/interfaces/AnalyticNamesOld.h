// The names of the retired events. They go only to IAnalytics::SendEventOld, and from there nowhere.
#pragma once

namespace dishwave::player {

namespace AnalyticEventNamesOld {
// The text equals the identifier throughout this header, in all three namespaces, so a difference
// between the two is a typing error. The live analytics names are written as words with blanks
// instead, such as "window changed" for WindowChanged.
inline constexpr auto AppLaunch = "AppLaunch";
inline constexpr auto TermsOfUsePress = "TermsOfUsePress";
inline constexpr auto PrivacyPolicyPress = "PrivacyPolicyPress";
inline constexpr auto GdprAccept = "GdprAccept";
// The live events fold opening and closing into WindowChanged, with a flag for the direction.
inline constexpr auto WindowOpen = "WindowOpen";
inline constexpr auto WindowClose = "WindowClose";
inline constexpr auto SwitchMusic = "SwitchMusic";
inline constexpr auto SwitchSfx = "SwitchSfx";
inline constexpr auto SupportPress = "SupportPress";
inline constexpr auto PlayPress = "PlayPress";
inline constexpr auto WindowOpenButtonPress = "WindowOpenButtonPress";
// Differs from the live LivesRefilled by its ending only, as SupportPress does from
// SupportPressed. The namespace decides: SendLivesRefilledAnalyticsEvent takes its name from
// AnalyticEventNames.
inline constexpr auto LivesRefill = "LivesRefill";
inline constexpr auto BoosterSelect = "BoosterSelect";
inline constexpr auto SpeedScaleFill = "SpeedScaleFill";
inline constexpr auto SpeedScaleSavePoint = "SpeedScaleSavePoint";
inline constexpr auto GiftScaleFill = "GiftScaleFill";
inline constexpr auto RecipeComplete = "RecipeComplete";
inline constexpr auto RecipeFail = "RecipeFail";
inline constexpr auto LevelProlong = "LevelProlong";
inline constexpr auto ShowAreYouSure = "ShowAreYouSure";
inline constexpr auto MiniLoaderShown = "MiniLoaderShown";
inline constexpr auto MoreOffersPress = "MoreOffersPress";
inline constexpr auto BundleBuyPress = "BundleBuyPress";
inline constexpr auto Reconnect = "Reconnect";
// The live event for this is Upgrade, which SendItemUpgradedAnalyticsEvent builds.
inline constexpr auto ItemUpgraded = "ItemUpgraded";
inline constexpr auto RecipeShow = "RecipeShow";
inline constexpr auto CardShow = "CardShow";
inline constexpr auto CardApply = "CardApply";
inline constexpr auto CardDecline = "CardDecline";
inline constexpr auto JackpotUse = "JackpotUse";
inline constexpr auto CardBlockerShow = "CardBlockerShow";
inline constexpr auto CardBlockerHide = "CardBlockerHide";
inline constexpr auto LevelBlockerShow = "LevelBlockerShow";
inline constexpr auto LevelBlockerHide = "LevelBlockerHide";
inline constexpr auto BoosterUse = "BoosterUse";
inline constexpr auto LobbyState = "LobbyState";
inline constexpr auto FpsAnalytics = "FpsAnalytics";
} // namespace AnalyticEventNamesOld

namespace AnalyticAdditionalParametersNames {
// Some identifiers here also exist among the live names with another text: CurrentWindow is
// "CurrentWindow" here and "current window" in AnalyticParametersNames. Qualify them with the
// namespace; with using directives for both, the plain name is ambiguous and does not compile.
inline constexpr auto CurrentWindow = "CurrentWindow";
inline constexpr auto PreviousWindow = "PreviousWindow";
inline constexpr auto NextWindow = "NextWindow";
// AnalyticUserProperties has an IsMusicOn as well, but that one is a property of the user and
// reads "is music on".
inline constexpr auto IsMusicOn = "IsMusicOn";
inline constexpr auto IsSfxOn = "IsSfxOn";
inline constexpr auto LivesCount = "LivesCount";
inline constexpr auto CoinsCount = "CoinsCount";
inline constexpr auto BoosterId = "BoosterId";
inline constexpr auto BoosterSelected = "BoosterSelected";
// Id and count are two parameters here, for required, received and lost items alike. The live
// events join them into one, with the id in the name and the amount as the value.
inline constexpr auto RequiredItemId = "RequiredItemId";
inline constexpr auto RequiredItemCount = "RequiredItemCount";
inline constexpr auto ReceivedItemId = "ReceivedItemId";
inline constexpr auto ReceivedItemCount = "ReceivedItemCount";
inline constexpr auto LostItemId = "LostItemId";
inline constexpr auto LostItemCount = "LostItemCount";
inline constexpr auto LoyaltyReceived = "LoyaltyReceived";
// The live events report a level's id as LevelInWorld and its order as Level.
inline constexpr auto LevelId = "LevelId";
inline constexpr auto IsHard = "IsHard";
inline constexpr auto GoalStarReceived = "GoalStarReceived";
inline constexpr auto NoFailStarReceived = "NoFailStarReceived";
inline constexpr auto ScaleStarReceived = "ScaleStarReceived";
inline constexpr auto RecipesFailed = "RecipesFailed";
inline constexpr auto FailsLimitFailed = "FailsLimitFailed";
inline constexpr auto TimeLimitFailed = "TimeLimitFailed";
inline constexpr auto ProlongCost = "ProlongCost";
inline constexpr auto IsAreYouSure = "IsAreYouSure";
inline constexpr auto DurationSeconds = "DurationSeconds";
inline constexpr auto FpsCollected = "FpsCollected";
inline constexpr auto AverageFps = "AverageFps";
inline constexpr auto MinFps = "MinFps";
inline constexpr auto MaxFps = "MaxFps";
inline constexpr auto MedianFps = "MedianFps";
inline constexpr auto Milliseconds = "Milliseconds";
inline constexpr auto BundleId = "BundleId";
inline constexpr auto CloseButtonName = "CloseButtonName";
inline constexpr auto ReconnectionResult = "ReconnectionResult";
inline constexpr auto ItemId = "ItemId";
// The live upgrade reports the hammers as a negative Currency amount instead of a count with its
// own name.
inline constexpr auto HammersSpent = "HammersSpent";
inline constexpr auto NewLevel = "NewLevel";
inline constexpr auto LoadingSeconds = "LoadingSeconds";
inline constexpr auto Ingredients = "Ingredients";
inline constexpr auto RecipeId = "RecipeId";
inline constexpr auto CardId = "CardId";
inline constexpr auto IngredientId = "IngredientId";
inline constexpr auto Success = "Success";
inline constexpr auto CardBlockerType = "CardBlockerType";
inline constexpr auto CardBlockerParameter = "CardBlockerParameter";
inline constexpr auto CompletedByUser = "CompletedByUser";
inline constexpr auto LevelBlockerType = "LevelBlockerType";
inline constexpr auto BombsCount = "BombsCount";
inline constexpr auto BombsActiveTime = "BombsActiveTime";
inline constexpr auto BombsSize = "BombsSize";
inline constexpr auto BombsDisableTime = "BombsDisableTime";
inline constexpr auto Count = "Count";
inline constexpr auto AppLaunchSeconds = "AppLaunchSeconds";
inline constexpr auto OfferBanner = "OfferBanner";
inline constexpr auto BannerItem = "BannerItem";
inline constexpr auto CoinBanner = "CoinBanner";
inline constexpr auto World = "World";
inline constexpr auto Client = "Client";
inline constexpr auto MissionType = "MissionType";
inline constexpr auto MissionReward = "MissionReward";
} // namespace AnalyticAdditionalParametersNames

namespace AnalyticAdditionalParameters {
// This namespace differs from the one above only by the missing Names at its end. Its entries are
// const char* as well, so the compiler accepts one in place of the other, and a mix-up shows only
// in the text.
inline constexpr auto OkButton = "OkButton";
inline constexpr auto CancelButton = "CancelButton";
inline constexpr auto CloseButton = "CloseButton";
inline constexpr auto UpgradeWindow = "UpgradeWindow";
} // namespace AnalyticAdditionalParameters

} // namespace dishwave::player
