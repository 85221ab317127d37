// Reads the catalogue from the JSON files that docs/content.md describes. Content that the game would stumble over
// later, in the middle of a level, is refused here with a ContentError that names the file, the item and the field.
#pragma once

#include "catalogue/interfaces/Catalogue.h"

#include <filesystem>

namespace dishwave::catalogue {

// From the content/ folder of the assets; its pictures must be in art/ beside it.
Catalogue LoadCatalogue(const std::filesystem::path& assets);

} // namespace dishwave::catalogue
