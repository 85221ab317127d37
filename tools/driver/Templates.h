#pragma once

#include "driver/Driver.h"

namespace dishwave::driver {

// The resource path of every template that ships. Widgets that templates are composed of, which live in folders
// named Kit or Parts, are seen through the templates that use them.
std::vector<std::string> TemplatePaths();

// Puts a template on the stage by itself and lets its opening motion play.
Transform ShowTemplate(Driver& driver, const std::string& path);

} // namespace dishwave::driver
