// The driver's little language: one command a line, and "#" begins a comment.
#pragma once

#include "driver/Driver.h"

namespace dishwave::driver {

// A failure names the line. Pictures are saved relative to `shotFolder`.
void RunScript(Driver& driver, std::string_view script, const std::filesystem::path& shotFolder = {});

// One line for each command.
std::string DescribeCommands();

} // namespace dishwave::driver
