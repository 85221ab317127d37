// Runs a list of jobs one after the other, skipping those that are not available. A job that fails is undone and the
// rest still run; the end reports whether all went well.
#pragma once

#include "framework/interfaces/Commands.h"
#include "platform/tasks/Cancellation.h"

namespace dishwave::inline framework {

class BaseCommandExecutor final : public ICommandExecutor {
public:
    void Initialize(Commands commands) override;
    void StartExecution() override;
    void Reset() override { currentExecutionIndex = -1; }

    [[nodiscard]] const Commands& AllCommands() const override { return commandsToExecute; }
    [[nodiscard]] int CurrentCommandIndex() const override { return currentExecutionIndex; }

private:
    void Run(ICommand& command);
    void Complete(ICommand& command);
    void Fail(ICommand& command, const std::exception& error);

    Commands commandsToExecute;
    int currentExecutionIndex = -1;
    bool hasFailed = false;
    // Only the running command is heard, and only until its first verdict; it may well outlive the executor.
    CancellationSource turn;
};

} // namespace dishwave::inline framework
