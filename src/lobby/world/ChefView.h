// The chef behind the counter, who greets the visitors, sees them off, and speaks up when the levels have run out.
#pragma once

#include "platform/scene/View.h"
#include "platform/tasks/Random.h"

#include <array>

namespace dishwave::lobby {

class ChefView final : public View {
public:
    explicit ChefView(Random& random) : random(random) {}

    // With no clips to play first, this goes straight to the idle loop. It also runs at the end of
    // each habit, which keeps the cycle going.
    void SetIdleAnimation() { PlayThenIdle({}); }
    void SetWavingAnimation() { PlayThenIdle({wavingAnim}); }
    void SetLevelWinAnimation() { PlayThenIdle({checkAnim, wavingAnim, kissAnim}); }
    // Unlike the three above, it never falls back to idle by itself.
    void SetCompleteWorldAnimation() const;

    // Changes the words only; SetStateCloud decides whether the cloud is seen.
    void SetHintCloud(bool isCompleteWorlds) const;
    void SetStateCloud(bool isOn) const { upgradeCloud.SetActive(isOn); }

private:
    void OnCreated() override;
    void PlayThenIdle(const std::vector<std::string>& clips);

    Random& random;
    Skeleton skeletonGraphic = Field("skeletonGraphic");
    std::string idleAnim = Field("idleAnim");
    std::string completeWorldAnim = Field("completeWorldAnim");
    std::string checkAnim = Field("checkAnim");
    std::string wavingAnim = Field("wavingAnim");
    std::string kissAnim = Field("kissAnim");
    // The end of any clip named here restarts the idle cycle, so a greeting that shared one of
    // these names would cut its own sequence short.
    std::array<std::string, 3> habitAnims = {Field("eyesAnim"), Field("scarfAnim"), Field("mustacheAnim")};

    Transform upgradeCloud = Field("upgradeCloud");
    Label cloudText = Field("cloudText");
    std::string upgradeText = Field("upgradeText");
    std::string completeWorldsText = Field("completeWorldsText");
};

} // namespace dishwave::lobby
