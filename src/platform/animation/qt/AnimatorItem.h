// `Animator` in templates: an item that is in one of its AnimatorStates at a time, starting with `initial`.
// A looping state rests while the item is hidden; any other plays on, so that nobody waits for it in vain.
#pragma once

#include "platform/animation/qt/Clip.h"
#include "platform/tasks/Event.h"

#include <QQuickItem>

namespace dishwave::inline platform {

class AnimatorItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString initial MEMBER initial)
    // Goes back to `initial` whenever the item is shown anew.
    Q_PROPERTY(bool restartOnShow MEMBER restartsOnShow)
    Q_PROPERTY(QString current READ Current NOTIFY currentChanged)

public:
    ~AnimatorItem() override;

    // For templates that answer a touch by themselves.
    Q_INVOKABLE void play(const QString& state) { Enter(StateNamed(state)); }

    void Enter(AnimatorState* state);
    // Plays the current state again from its start, without leaving it: for an item that was made out of sight.
    void Rewind();
    [[nodiscard]] AnimatorState* StateNamed(const QString& name) const;
    [[nodiscard]] AnimatorState* StateWithTrigger(const QString& trigger) const;

    [[nodiscard]] QString Current() const { return current != nullptr ? current->name : QString(); }
    [[nodiscard]] qreal NormalizedTime() const { return current != nullptr ? current->Played(time) : 1; }
    [[nodiscard]] int EntryCount() const { return entryCount; }

    Event<const std::string&> StateEntered;
    Event<const std::string&> StateExited;

Q_SIGNALS:
    void currentChanged();

private:
    void componentComplete() override;
    void Advance(Seconds elapsed);
    void FollowCondition(AnimatorState& state);
    // The first state whose condition holds, or else the initial one.
    [[nodiscard]] AnimatorState* StartingState() const;

    QString initial;
    bool restartsOnShow = false;
    QList<AnimatorState*> states;
    AnimatorState* current = nullptr;
    Seconds time{};
    int entryCount = 0;
    Subscription animating;
};

} // namespace dishwave::inline platform
