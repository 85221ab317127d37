// The resource path of every sound and both pieces of music.
#pragma once

namespace dishwave::audio::AudioNames {

// Gives names to the resource paths that callers hand to IAudioManager. Each constant is a pointer
// to a string literal, so it holds no clip and loads nothing; AudioManager receives it as a
// std::string and asks SoundSystem for the clip when it is to be played. A clip that comes back
// null is passed over there, so a path and its resource have to be renamed together. The paths
// carry no file extension and do not always follow from the constant's name.
inline constexpr auto ActivationBlockerCard = "AudioFiles/activation_blocker_card";
inline constexpr auto ActivationBlockerChain = "AudioFiles/activation_blocker_chain";
// The digit follows "ice" directly here, unlike the numbered savepoints and stars below, which put
// an underscore before it.
inline constexpr auto ActivationBlockerIce1 = "AudioFiles/activation_blocker_ice1";
inline constexpr auto ActivationBlockerIce2 = "AudioFiles/activation_blocker_ice2";
inline constexpr auto ActivationBlockerWater = "AudioFiles/activation_blocker_water";
inline constexpr auto ActivationBlockerZip = "AudioFiles/activation_blocker_zip";
inline constexpr auto ActivationBoosterLoyalty = "AudioFiles/activation_booster_loyalty";
inline constexpr auto ActivationBoosterUndo = "AudioFiles/activation_booster_undo";
inline constexpr auto ActivationBoosterWild = "AudioFiles/activation_booster_wild";
inline constexpr auto BonusCoins = "AudioFiles/bonus_coins";
inline constexpr auto BonusGift = "AudioFiles/bonus_gift";
inline constexpr auto BonusStuffCoin = "AudioFiles/bonus_stuff_coin";
inline constexpr auto BonusStuffHammer = "AudioFiles/bonus_stuff_hammer";
inline constexpr auto ClientHint = "AudioFiles/client_hint";
inline constexpr auto ExplosionAntiblockerBomb = "AudioFiles/explosion_antiblocker_bomb";
inline constexpr auto ExplosionBlockerBomb = "AudioFiles/explosion_blocker_bomb";
inline constexpr auto FailPopupOpen = "AudioFiles/fail_popup_open";
// The 2 stands in the middle of this path and not at its end as in the constant.
inline constexpr auto FailPopupOpen2 = "AudioFiles/fail_2_popup_open";
inline constexpr auto GeneralOfferOpen = "AudioFiles/general_offer_open";
inline constexpr auto GeneralPopupClose = "AudioFiles/general_popup_close";
inline constexpr auto GeneralPopupOpen = "AudioFiles/general_popup_open";
// Every ButtonTapSoundComponent plays this one, so a change here is heard on each button that
// carries it.
inline constexpr auto GeneralTap = "AudioFiles/general_tap";
// These two paths keep a capital S in "giftScale", while those of the speed scale are all lower
// case, so a lookup that heeds case needs them exactly as written.
inline constexpr auto GiftScaleCollect = "AudioFiles/giftScale_collect";
inline constexpr auto GiftScaleFilled = "AudioFiles/giftScale_filled";
inline constexpr auto GoalComplete = "AudioFiles/goal_complete";
inline constexpr auto GoalHeartsFly = "AudioFiles/goal_hearts_fly";
inline constexpr auto GoalHint = "AudioFiles/goal_hint";
inline constexpr auto JackpotWin = "AudioFiles/jackpot_win";
// LevelMusic and LobbyMusic are the two pieces for PlayMusic, which loops them and fades from one
// to the other; the rest are for PlaySound, which takes an idle source or adds one.
inline constexpr auto LevelMusic = "AudioFiles/level_music";
inline constexpr auto LevelRestartPopupOpen = "AudioFiles/level_restart_popup_open";
inline constexpr auto LobbyMusic = "AudioFiles/lobby_music";
inline constexpr auto MistakeAppearing = "AudioFiles/mistake_appearing";
inline constexpr auto MistakeRollback = "AudioFiles/mistake_rollback";
inline constexpr auto MistakeStarLost = "AudioFiles/mistake_star_lost";
inline constexpr auto MistakeStarRefresh = "AudioFiles/mistake_star_refresh";
inline constexpr auto RecipeComplete = "AudioFiles/recipe_complete";
inline constexpr auto RecipeFail = "AudioFiles/recipe_fail";
inline constexpr auto RecipesBlockerCloud = "AudioFiles/recipes_blocker_cloud";
inline constexpr auto ShieldAppears = "AudioFiles/shield_appears";
inline constexpr auto ShieldDisappears = "AudioFiles/shield_disappears";
inline constexpr auto SpeedScaleFill = "AudioFiles/speedscale_fill";
inline constexpr auto SpeedScaleGift = "AudioFiles/speedscale_gift";
inline constexpr auto SpeedScaleStar = "AudioFiles/speedscale_star";
// The four savepoints are separate constants, so a fifth would need its own line as well as its
// own clip.
inline constexpr auto SpeedScaleSavepoint1 = "AudioFiles/speedscale_savepoint_1";
inline constexpr auto SpeedScaleSavepoint2 = "AudioFiles/speedscale_savepoint_2";
inline constexpr auto SpeedScaleSavepoint3 = "AudioFiles/speedscale_savepoint_3";
inline constexpr auto SpeedScaleSavepoint4 = "AudioFiles/speedscale_savepoint_4";
inline constexpr auto Swipe = "AudioFiles/swipe";
inline constexpr auto SwipeRight = "AudioFiles/swipe_right";
inline constexpr auto TutorialHint = "AudioFiles/tutorial_hint";
inline constexpr auto UpgradeComplete = "AudioFiles/upgrade_complete";
inline constexpr auto UpgradeWorldComplete = "AudioFiles/upgrade_world_complete";
inline constexpr auto WildWin = "AudioFiles/wild_win";
inline constexpr auto WinHint = "AudioFiles/win_hint";
inline constexpr auto WinPopupStar1 = "AudioFiles/win_popup_star_1";
inline constexpr auto WinPopupStar2 = "AudioFiles/win_popup_star_2";
inline constexpr auto WinPopupStar3 = "AudioFiles/win_popup_star_3";
inline constexpr auto WorldOpened = "AudioFiles/world_opened";

} // namespace dishwave::audio::AudioNames
