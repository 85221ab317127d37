// Fetches the store's pictures, each once for each device. An address is http, https, or one of the game's own
// pictures ("asset:bundles/chef"); the backend can never point it at a file of the player's.
#pragma once

#include "platform/device/Folders.h"
#include "platform/device/Http.h"
#include "platform/scene/Sprite.h"

namespace dishwave::store {

class ImageCache : public FlowOwner {
public:
    ImageCache(Http& http, const Folders& folders) : http(http), folders(folders) {}

    // Nothing, and a line in the log, when the picture cannot be had.
    Task<std::optional<Sprite>> LoadTextureFromUrl(std::string url);

private:
    Task<std::string> Fetch(std::string url);

    Http& http;
    const Folders& folders;
};

} // namespace dishwave::store
