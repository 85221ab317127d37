/*
 * Keeps the chef in motion by queueing clips on one track: those asked for, then the idle loop,
 * then a random habit whose end starts the next round.
 */
#include "lobby/world/ChefView.h"

#include <algorithm>

namespace dishwave::lobby {

namespace {

constexpr int track = 0;
constexpr int fewestSecondsToHabit = 5;
constexpr int mostSecondsToHabit = 9;

} // namespace

void ChefView::OnCreated() {
    Listen(skeletonGraphic.Completed(), [this](const std::string& clip) {
        if (std::ranges::find(habitAnims, clip) != habitAnims.end()) {
            SetIdleAnimation();
        }
    });
}

void ChefView::SetCompleteWorldAnimation() const {
    // Loops without queueing idle or a habit, so it lasts until another animation is asked for.
    skeletonGraphic.SetAnimation(track, completeWorldAnim, true);
}

void ChefView::SetHintCloud(bool isCompleteWorlds) const {
    cloudText.SetText(isCompleteWorlds ? completeWorldsText : upgradeText);
}

void ChefView::PlayThenIdle(const std::vector<std::string>& clips) {
    // Drops what an earlier call queued, or its waiting habit could break into the new clips.
    skeletonGraphic.ClearTracks();
    for (const std::string& clip : clips) {
        skeletonGraphic.AddAnimation(track, clip, false);
    }
    skeletonGraphic.AddAnimation(track, idleAnim, true);
    const std::string& habit = random.Pick(habitAnims);
    skeletonGraphic.AddAnimation(track, habit, false,
                                 Seconds(random.Range(fewestSecondsToHabit, mostSecondsToHabit + 1)));
}

} // namespace dishwave::lobby
