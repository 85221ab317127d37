/*
 * Makes a uniquely named folder in the system's temporary directory and ties its life to that of
 * one object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace dishwave::driver {

// An empty folder that is removed with all it holds in the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "dishwave-XXXXXX";
        // mkdtemp writes the unique name over the X's in place, so the path is taken from pattern
        // only after the call.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("Cannot make a temporary folder.");
        }
        path = pattern;
    }
    // With a copy, two destructors would remove the same folder, the first while the other object
    // still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    [[nodiscard]] const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace dishwave::driver
