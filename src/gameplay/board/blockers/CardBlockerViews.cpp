/*
 * Gives each kind of cover its own way of opening: ice by taps, chains one by one, liquid by
 * wiping and a zip by its slider. Restore takes the difficulty from the config's param and rewinds
 * the animator. Input mostly just moves the animator on, and the cover hides once the animator
 * reports that it has cleared.
 */
#include "gameplay/board/blockers/CardBlockerViews.h"

#include "audio/interfaces/AudioNames.h"
#include "platform/scene/Stage.h"

#include <algorithm>
#include <numbers>

namespace dishwave::gameplay {
namespace {

constexpr Seconds chainPause = 100ms;
constexpr Seconds zipOpeningTime = 150ms;
constexpr Seconds zipSoundTime = 500ms;
constexpr float zipOpenFrom = 0.95F;
constexpr float halfTurn = 180;

float Share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

} // namespace

using namespace audio;

void IceCardBlockerView::OnCreated() {
    WhenCleared(animator, [this] { Hide(); });
}

void IceCardBlockerView::Restore() {
    countToDestroy = std::max(1, ViewEntity().dto.param);
    currentTapCount = 0;
    animator.SetFloat("Health", 1);
    animator.SetTrigger("Entry");
}

void IceCardBlockerView::OnPointerClick(const PointerEvent& /*event*/) {
    // The ice stays up while its last animation plays, and further taps then must not push the
    // count below zero.
    if (currentTapCount == countToDestroy) {
        return;
    }
    isCompletedByUser = true;
    // With 3 taps needed, Health goes to 2/3, 1/3 and 0, and the last tap has a sound of its own.
    const int tapsLeft = countToDestroy - ++currentTapCount;
    animator.SetFloat("Health", Share(tapsLeft, countToDestroy));
    OnSoundRequested(tapsLeft > 0 ? AudioNames::ActivationBlockerIce1 : AudioNames::ActivationBlockerIce2);
}

void IceCardBlockerView::OnEndDrag(const PointerEvent& event) {
    if (currentTapCount == 0 && std::abs(event.position.y - event.pressPosition.y) >= 1) {
        animator.SetTrigger("Swipe");
    }
}

void ChainCardBlockerView::OnCreated() {
    for (const Animator& chain : animators) {
        WhenCleared(chain, [this, chain] {
            // Chains beyond this card's count are switched off and must not be counted as broken.
            if (chain.IsActive()) {
                CountBrokenChain();
            }
        });
    }
}

void ChainCardBlockerView::Restore() {
    // With three chains in the scene, a param of 0 gives one chain and 5 gives three. The scene
    // must have at least one, since the upper bound of clamp may not be below the lower.
    activeChainsCount = std::clamp(ViewEntity().dto.param, 1, static_cast<int>(animators.size()));
    for (int index = 0; const Animator& chain : animators) {
        chain.SetActive(index++ < activeChainsCount);
        chain.SetTrigger("Entry");
    }
}

void ChainCardBlockerView::OpenByBooster() {
    Tween(WhileShown()).Wait(chainPause).Call([this] {
        for (const Animator& chain : animators) {
            chain.SetTrigger("Click");
        }
    });
}

void ChainCardBlockerView::CountBrokenChain() {
    // Chains broken by hand and by the booster both end here, so the entity tells them apart.
    isCompletedByUser = !ViewEntity().isAntiBlockerEnabled;
    OnSoundRequested(AudioNames::ActivationBlockerChain);
    if (--activeChainsCount == 0) {
        // Tied to WhileShown, so a pause left from one card cannot hide the cover on the next.
        Tween(WhileShown()).Wait(chainPause).Call([this] { Hide(); });
    }
}

void LiquidCardBlockerView::OnCreated() {
    WhenCleared(animator, [this] { Hide(); });
}

void LiquidCardBlockerView::Restore() {
    passedDistance = 0;
    swipeCountToDestroy = std::max(1, ViewEntity().dto.param);
    currentSwipeCount = 0;
    animator.SetFloat("Blend", 0);
    animator.SetTrigger("Entry");
}

void LiquidCardBlockerView::OpenByBooster() {
    animator.SetFloat("Blend", 1);
    swipeVfx.Play();
}

void LiquidCardBlockerView::OnDrag(const PointerEvent& event) {
    if (currentSwipeCount == swipeCountToDestroy) {
        return;
    }
    passedDistance += event.delta.Length() / Stage::unitsPerInch;
    // With a swipeDistance of 2, a total of 1.9 inches counts nothing and 2.1 counts the first
    // swipe. One event adds at most one swipe; a longer jump is caught up by the events after it.
    if (static_cast<int>(passedDistance / swipeDistance) > currentSwipeCount) {
        isCompletedByUser = true;
        animator.SetFloat("Blend", Share(++currentSwipeCount, swipeCountToDestroy));
        Splash(event.position);
        OnSoundRequested(AudioNames::ActivationBlockerWater);
    }
}

void LiquidCardBlockerView::Splash(Vec2 towards) const {
    // At rest the drops fly straight up.
    const Vec2 way = towards - swipeVfxPivot.Position();
    // Zero rotation points up, and positive angles turn left: a way of (0, 1) gives 0, (1, 0)
    // gives -90 and (-1, 0) gives 90.
    swipeVfxPivot.SetRotation(std::atan2(-way.x, way.y) / std::numbers::pi_v<float> * halfTurn);
    swipeVfx.Play();
}

void ZipCardBlockerView::OnCreated() {
    WhenCleared(animator, [this] { Hide(); });
    Listen(slider.ValueChanged(), [this] { FollowSlider(); });
}

void ZipCardBlockerView::Restore() {
    ViewObject().SetRotation(ViewEntity().dto.param > 0 ? halfTurn : 0);
    slider.SetValue(0);
    slider.SetInteractable(true);
    animator.SetFloat("Blend", 0);
    animator.SetTrigger("Entry");
}

void ZipCardBlockerView::OpenByBooster() {
    // Moves the animator and leaves the slider alone, so FollowSlider does not run and the opening
    // is not credited to the player.
    Tween(WhileShown()).Value(0, 1, zipOpeningTime, [this](float blend) { animator.SetFloat("Blend", blend); });
}

void ZipCardBlockerView::FollowSlider() {
    const float value = slider.Value();
    isCompletedByUser = true;
    animator.SetFloat("Blend", value);
    // The empty wait serves as a timer: while it runs, further slider moves ask for no new sound,
    // so a slow pull repeats it at most every half second.
    if (value > 0 && !sound.IsActive()) {
        OnSoundRequested(AudioNames::ActivationBlockerZip);
        sound = Animate().Wait(zipSoundTime);
    }
    // Nearly open is enough. From here the slider is locked and cannot be pulled shut again while
    // the cover clears.
    if (value > zipOpenFrom) {
        slider.SetInteractable(false);
    }
}

} // namespace dishwave::gameplay
