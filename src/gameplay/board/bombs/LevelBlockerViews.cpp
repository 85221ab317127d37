/*
 * Shows, flies and explodes the bombs of one wave, reusing the same objects from wave to wave.
 * SetViewEntity launches them, Explode starts the dazzle and raises OnInteraction, and Hide puts
 * everything back for the next wave.
 */
#include "gameplay/board/bombs/LevelBlockerViews.h"

#include "audio/interfaces/AudioNames.h"
#include "platform/scene/Stage.h"

namespace dishwave::gameplay {

void LevelBlockerViewBase::Show() {
    ViewObject().SetActive(true);
    OnShown();
}

void LevelBlockerViewBase::Hide() {
    // Raised before the object is switched off, because IsActive must still tell whether it was
    // showing.
    OnHidden(ViewObject().IsActive(), wasCompletedByUser);
    ViewObject().SetActive(false);
}

void BombLevelBlockerView::SetViewEntity(const LevelBlockerViewEntity& viewEntity) {
    LevelBlockerViewBase::SetViewEntity(viewEntity);
    for (std::size_t index = 0; std::cmp_less(index, viewEntity.data.bombCounts); ++index) {
        // The cache grows only when a wave needs more: after a wave of 3, a wave of 5 makes 2
        // bombs.
        if (index == cacheBombs.size()) {
            cacheBombs.emplace_back(bombPrefab.Instantiate(containerBomb));
        }
        Launch(cacheBombs[index]);
    }
}

void BombLevelBlockerView::Launch(const Animator& bomb) {
    const Vec2 screen = GetStage().Size();
    // A third of the screen height either way: on a screen 1080 high, from -360 to about 360.
    // Start and end draw separate heights, so most paths slant.
    const auto anyHeight = [&, reach = static_cast<int>(screen.y) / 3] {
        return static_cast<float>(random.Range(-reach, reach));
    };
    const float startX = random.Range(0, 2) == 0 ? -screen.x : screen.x;
    bomb.SetScale(ViewEntity().data.bombSize);
    bomb.SetLocalPosition({startX, anyHeight()});
    // With the booster the bomb gets no flight and stays at its starting place.
    if (ViewEntity().isAntiBlockerEnabled) {
        OnAntiblockerUsed(audio::AudioNames::ExplosionAntiblockerBomb);
    } else {
        const Seconds crossing(ViewEntity().data.activeTime);
        flights.push_back(Animate().MoveLocal(bomb, {-startX, anyHeight()}, crossing).Ease(Easing::Linear));
    }
    bomb.SetActive(true);
}

void BombLevelBlockerView::Explode() {
    // A click and a pointer entering can both arrive here; until the dazzle ends, only the first
    // counts.
    if (dazzle.IsActive()) {
        return;
    }
    for (const Animator& bomb : cacheBombs) {
        if (bomb.IsActive()) {
            bomb.SetTrigger("Explosion");
        }
    }
    disabledPanel.SetAlpha(1);
    disabledPanel.SetActive(true);
    dazzle = Animate();
    dazzle.Fade(disabledPanel, 0, Seconds(ViewEntity().data.disableTimeAfterExplosion)).Ease(Easing::Linear);
    dazzle.Call([this] { Hide(); });
    wasCompletedByUser = true;
    OnInteraction();
}

void BombLevelBlockerView::Hide() {
    LevelBlockerViewBase::Hide();
    dazzle.Kill();
    disabledPanel.SetActive(false);
    for (const Animator& bomb : cacheBombs) {
        bomb.SetActive(false);
    }
    // Emptied as the flights are killed, so SetBombsPause can't later resume a flight of a past
    // wave.
    for (const Tween& flight : std::exchange(flights, {})) {
        flight.Kill();
    }
}

void BombLevelBlockerView::SetBombsPause(bool isPaused) const {
    for (const Tween& flight : flights) {
        isPaused ? flight.Pause() : flight.Play();
    }
}

} // namespace dishwave::gameplay
