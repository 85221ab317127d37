// A copy of the shipped assets in which a template reads otherwise, for tests of what the game makes of a mistake in
// one: `EditedAssets assets("Visitors/Parts/Visitor.qml", "duration: 1.5; ", "");`
#pragma once

#include "support/TemporaryFolder.h"

#include <string>

namespace dishwave::test {

class EditedAssets {
public:
    // `file` is below the templates, and must hold `text`, whose first occurrence becomes `replacement`.
    EditedAssets(const std::string& file, const std::string& text, const std::string& replacement);

    [[nodiscard]] const std::filesystem::path& Path() const { return folder.Path(); }

private:
    TemporaryFolder folder;
};

} // namespace dishwave::test
