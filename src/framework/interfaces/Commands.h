// Jobs that report back when they are done, and the executor that runs a list of them one after the other.
#pragma once

#include "platform/tasks/Event.h"

#include <exception>
#include <string>

namespace dishwave::inline framework {

class ICommand {
public:
    virtual ~ICommand() = default;

    // Ends, now or later, by calling onSuccess or onFail.
    virtual void Execute() = 0;
    virtual void Undo() = 0;
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    // The lowest runs first.
    [[nodiscard]] virtual int Priority() const = 0;

    std::string description;
    std::function<void()> onSuccess;
    std::function<void(float)> onProgressChanged;
    std::function<void(const std::exception&)> onFail;
};

using Commands = std::vector<std::shared_ptr<ICommand>>;

class ICommandExecutor {
public:
    virtual ~ICommandExecutor() = default;

    // Commands of the same priority keep their order.
    virtual void Initialize(Commands commands) = 0;
    // One that is not available is skipped. One that fails is undone, and the rest still run.
    virtual void StartExecution() = 0;
    // Back to before the first command. Failures so far still count.
    virtual void Reset() = 0;

    // In the order in which they run.
    [[nodiscard]] virtual const Commands& AllCommands() const = 0;
    // -1 before the first.
    [[nodiscard]] virtual int CurrentCommandIndex() const = 0;
    [[nodiscard]] int TotalCommands() const { return static_cast<int>(AllCommands().size()); }

    Event<ICommand&> OnCommandStartedExecution;
    Event<ICommand&> OnCommandCompleted;
    Event<ICommand&, const std::exception&> OnCommandFailed;
    Event<ICommand&, float> OnCommandProgressChanged;
    // True when none has failed.
    Event<bool> OnAllCompleted;
};

} // namespace dishwave::inline framework
