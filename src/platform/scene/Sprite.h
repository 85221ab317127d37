#pragma once

#include <memory>
#include <optional>
#include <string>

namespace dishwave::inline platform {

// A picture to show: one of the game's own, by its path below assets/art ("icons/coin"), or a downloaded one.
struct Sprite {
    Sprite() = default;
    Sprite(std::string path) : path(std::move(path)) {}
    Sprite(const char* path) : path(path) {}

    // Nothing unless the bytes are a PNG, JPEG or SVG picture of a sane size.
    static std::optional<Sprite> Decode(std::string bytes);

    std::string path;
    std::shared_ptr<const std::string> bytes;
    // Of one decoded from bytes, in pixels: read once, since reading it means parsing the whole of an SVG picture.
    int width = 0;
    int height = 0;
};

} // namespace dishwave::inline platform
