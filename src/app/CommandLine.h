// Reads a program's arguments: options with a value, as "--name value" or "--name=value", and at most one link.
#pragma once

#include "app/Application.h"

#include <set>
#include <span>

namespace dishwave::app {

std::string Version();

class CommandLine {
public:
    // Besides --data-dir, --backend, --help and --version, it accepts the further options named.
    // Throws std::invalid_argument with a sentence for the user.
    explicit CommandLine(std::span<char*> arguments, std::set<std::string> furtherOptions = {});

    [[nodiscard]] bool Has(const std::string& option) const { return values.contains(option); }
    // Empty for an option that was not given.
    [[nodiscard]] std::string Value(const std::string& option) const { return Has(option) ? values.at(option) : ""; }

    [[nodiscard]] Launch GetLaunch() const;

private:
    std::map<std::string, std::string> values;
    std::string link;
};

} // namespace dishwave::app
