/*
 * Runs commands one at a time in order of priority, moving on when the current one reports success
 * or failure. A cancellable token ties the handlers to a command's turn, so late reports are
 * dropped.
 */
#include "framework/BaseCommandExecutor.h"

#include "platform/log/Log.h"

#include <algorithm>

namespace dishwave::inline framework {

void BaseCommandExecutor::Initialize(Commands commands) {
    // Silences a command still running from the previous list.
    turn.Cancel();
    commandsToExecute.clear();
    const auto priorityOf = [](const auto& command) { return command ? command->Priority() : 0; };
    for (auto& command : commands) {
        // Lower priorities run first and equal ones keep their given order. A null command counts
        // as 0.
        const auto place = std::ranges::upper_bound(commandsToExecute, priorityOf(command), {}, priorityOf);
        commandsToExecute.insert(place, std::move(command));
    }
    hasFailed = false;
    Reset();
}

void BaseCommandExecutor::StartExecution() {
    while (currentExecutionIndex + 1 < TotalCommands()) {
        const auto command = commandsToExecute[static_cast<std::size_t>(++currentExecutionIndex)];
        if (!command) {
            Log::Error("Found null command!");
            // A null command spoils the final result; an unavailable one does not.
            hasFailed = true;
        } else if (command->IsAvailable()) {
            Run(*command);
            return;
        }
    }
    OnAllCompleted(!hasFailed);
}

void BaseCommandExecutor::Run(ICommand& command) {
    const auto duringItsTurn = [token = turn.Restart()](auto handler) {
        return [token, handler](const auto&... report) {
            if (!token.IsCancelled()) {
                handler(report...);
            }
        };
    };
    command.onSuccess = duringItsTurn([this, &command] { Complete(command); });
    command.onFail = duringItsTurn([this, &command](const std::exception& error) { Fail(command, error); });
    command.onProgressChanged =
        duringItsTurn([this, &command](float progress) { OnCommandProgressChanged(command, progress); });
    // Handlers and the start event come before Execute, which may report at once.
    OnCommandStartedExecution(command);
    command.Execute();
}

void BaseCommandExecutor::Complete(ICommand& command) {
    turn.Cancel();
    OnCommandCompleted(command);
    StartExecution();
}

void BaseCommandExecutor::Fail(ICommand& command, const std::exception& error) {
    Log::Error("Command failed! {} with message {}", command.description, error.what());
    // Cancelled before Undo, so nothing reported while undoing counts as a second verdict.
    turn.Cancel();
    hasFailed = true;
    OnCommandFailed(command, error);
    command.Undo();
    StartExecution();
}

} // namespace dishwave::inline framework
