/*
 * Copies all shipped assets into a temporary folder and rewrites one template there, so that the
 * shipped files stay as they are.
 */
#include "support/EditedAssets.h"

#include "platform/device/Files.h"
#include "platform/device/Folders.h"

#include <stdexcept>

namespace dishwave::test {

EditedAssets::EditedAssets(const std::string& file, const std::string& text, const std::string& replacement) {
    std::filesystem::copy(ShippedAssets(), folder.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path edited = folder.Path() / "templates" / file;
    // A file that gives no content counts as empty, and so meets the same throw as a text that is
    // not found.
    std::string content = ReadFile(edited).value_or("");
    const std::size_t found = content.find(text);
    if (found == std::string::npos) {
        throw std::invalid_argument(file + " does not say " + text);
    }
    WriteFileAtomically(edited, content.replace(found, text.size(), replacement));
}

} // namespace dishwave::test
