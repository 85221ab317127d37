/*
 * Sends each line to a coloured console logger and then raises it as an event for listeners on the
 * writing thread. The console level filters only what is printed: a line below it still reaches
 * the listeners. The remaining functions turn caught failures and foreign text into something that
 * fits in a line.
 */
#include "platform/log/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>

namespace dishwave::inline platform::Log {
namespace {

spdlog::logger& Console() {
    static const auto console = [] {
        auto logger = spdlog::stdout_color_mt("dishwave");
        logger->set_pattern("%^[%L]%$ %v");
        return logger;
    }();
    return *console;
}

// Indexed by the enum's value, so the array must keep the order of Level: Fault is 3 and becomes
// critical.
spdlog::level::level_enum ToConsoleLevel(Level level) {
    constexpr std::array levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::critical};
    return levels.at(static_cast<std::size_t>(level));
}

} // namespace

void Write(Level level, const std::string& line) {
    Console().log(ToConsoleLevel(level), line);
    Written()(level, line);
}

Event<Level, const std::string&>& Written() {
    // One event per thread, so a subscriber hears only the thread on which it asked for the event.
    thread_local Event<Level, const std::string&> written;
    return written;
}

void SetConsoleLevel(Level level) {
    Console().set_level(ToConsoleLevel(level));
}

std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "it was cancelled or gave no reason";
    }
}

std::string Quoted(std::string_view text, std::size_t longest) {
    std::size_t cut = std::min(text.size(), longest);
    // Not in the middle of a character.
    while (cut < text.size() && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U) {
        // Steps back while the first byte left out continues a UTF-8 character: "aé" is three
        // bytes, and a limit of 2 falls to 1, dropping é whole.
        --cut;
    }
    std::string quoted;
    for (const char letter : text.substr(0, cut)) {
        switch (letter) {
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            // Where char is signed, bytes from 0x80 up would be negative without the cast and be
            // escaped as control characters.
            if (static_cast<unsigned char>(letter) < ' ' || letter == '\x7f') {
                quoted += fmt::format("\\x{:02x}", static_cast<unsigned char>(letter));
            } else {
                quoted += letter;
            }
        }
    }
    if (cut < text.size()) {
        quoted += fmt::format("... ({} bytes more)", text.size() - cut);
    }
    return quoted;
}

} // namespace dishwave::inline platform::Log
