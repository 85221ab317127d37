// The four ways to lose a level, and what a bought continue does to each.
#pragma once

#include "catalogue/interfaces/LevelProlongation.h"
#include "platform/tasks/Clock.h"

#include <memory>
#include <vector>

namespace dishwave::gameplay {

using ProlongationLimits = std::vector<catalogue::ProlongationLimitDto>;

// The first of an offer's entries that concerns a kind of limit, or null.
const catalogue::ProlongationLimitDto* FindEntry(const ProlongationLimits& entries, catalogue::LimitType limit);

class LimitDataEntityBase {
public:
    virtual ~LimitDataEntityBase() = default;

    [[nodiscard]] virtual bool WasFailed() const = 0;
    // Whether the limit is so close to failing that this entry of an offer tops it up.
    [[nodiscard]] virtual bool UnderKapa(const catalogue::ProlongationLimitDto& /*entry*/) const { return false; }
    // Repairs the limit that caused the loss.
    virtual void ProlongAsFailed(const ProlongationLimits& limitsInfo) = 0;
    // Tops up a limit that did not.
    virtual void ProlongAsAdditional(const ProlongationLimits& /*additionalToBuy*/) {}
};

using Limits = std::vector<std::shared_ptr<LimitDataEntityBase>>;

// False for a limit that the level lacks.
inline bool HasFailed(const std::shared_ptr<LimitDataEntityBase>& limit) {
    return limit && limit->WasFailed();
}

// So many mistakes. A shield takes the first.
class LimitFailScaleDataEntity final : public LimitDataEntityBase {
public:
    explicit LimitFailScaleDataEntity(int limitAmount, bool hasShield = false)
        : limitAmount(limitAmount), isProtected(hasShield), isShieldBoosterUsed(hasShield) {}

    [[nodiscard]] bool WasFailed() const override { return currentAmount >= limitAmount; }
    void ProlongAsFailed(const ProlongationLimits& /*limitsInfo*/) override { --currentAmount; }

    void CountFail();
    // Takes a mistake back; with none left to take, gives the shield back.
    void Undo();

    int currentAmount = 0;
    int limitAmount;
    bool isProtected;
    bool isShieldBoosterUsed;
};

// So many seconds of play.
class LimitTimeDataEntity final : public LimitDataEntityBase {
public:
    explicit LimitTimeDataEntity(float seconds) : secondsToFail(seconds), totalSecondsTime(seconds) {}

    [[nodiscard]] bool WasFailed() const override { return secondsToFail <= lastMoment; }
    [[nodiscard]] bool UnderKapa(const catalogue::ProlongationLimitDto& entry) const override;
    void ProlongAsFailed(const ProlongationLimits& limitsInfo) override;
    void ProlongAsAdditional(const ProlongationLimits& additionalToBuy) override;

    // One frame of the countdown. False when the time was up already, which is the moment to lose the level.
    [[nodiscard]] bool CountDown(Seconds elapsed);

    float secondsToFail;
    // The length of a full bar.
    float totalSecondsTime;
    bool isActive = true;

private:
    static constexpr float lastMoment = 0.1F;
};

// So many recipes, served or not.
class LimitRecipesDataEntity final : public LimitDataEntityBase {
public:
    explicit LimitRecipesDataEntity(int limitAmount) : limitAmount(limitAmount) {}

    [[nodiscard]] bool WasFailed() const override { return currentAmount >= limitAmount; }
    [[nodiscard]] bool UnderKapa(const catalogue::ProlongationLimitDto& entry) const override;
    void ProlongAsFailed(const ProlongationLimits& limitsInfo) override;
    void ProlongAsAdditional(const ProlongationLimits& additionalToBuy) override;

    void CountRecipeFinish() { ++currentAmount; }

    int currentAmount = 0;
    int limitAmount;
};

// No recipe may run out of time.
class LimitNoFailDataEntity final : public LimitDataEntityBase {
public:
    [[nodiscard]] bool WasFailed() const override { return wasFailed; }
    void ProlongAsFailed(const ProlongationLimits& /*limitsInfo*/) override { wasFailed = false; }
    // It may have failed together with another limit, and the player who pays must not lose again at once.
    void ProlongAsAdditional(const ProlongationLimits& /*additionalToBuy*/) override { wasFailed = false; }

    void SetFailLimit() { wasFailed = true; }

private:
    bool wasFailed = false;
};

} // namespace dishwave::gameplay
