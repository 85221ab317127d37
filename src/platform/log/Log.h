// The game's log: plain English sentences, written to the console and heard by whoever listens.
// A fault is a mistake in the game itself (a flow that failed with nobody waiting, a broken template),
// as opposed to an error that it expects and handles. Tests and the driver fail on a fault, and on an error that
// they were not told to expect.
#pragma once

#include "platform/tasks/Event.h"

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>

namespace dishwave::inline platform::Log {

enum class Level { Info, Warning, Error, Fault };

void Write(Level level, const std::string& line);

// Raised for every line written on this thread.
Event<Level, const std::string&>& Written();

// The console shows this level and worse.
void SetConsoleLevel(Level level);

// What a caught failure has to say for itself.
std::string Describe(const std::exception_ptr& failure);

// Text from outside as it goes into the log: control characters escaped, so that it forges no lines of its own, and
// cut to its first `longest` bytes.
std::string Quoted(std::string_view text, std::size_t longest = 4096);

template <class... Args>
void Info(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Info, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Warning, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Error, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Fault(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Fault, fmt::format(text, std::forward<Args>(args)...));
}

} // namespace dishwave::inline platform::Log
