/*
 * Turns an address into a decoded picture, looking on disk before it fetches. A fetched picture is
 * written to disk after it has decoded, and a runtime error on the way is logged and ends in an
 * empty result instead of reaching the caller.
 */
#include "store/goods/ImageCache.h"

#include "platform/device/Files.h"
#include "platform/device/Secrets.h"
#include "platform/device/Url.h"
#include "platform/log/Log.h"

namespace dishwave::store {
namespace {

constexpr auto cacheFolder = "shop_resources_cache";
constexpr std::size_t hashDigits = 32;
constexpr std::string_view assetScheme = "asset:";
constexpr Seconds downloadTimeout = 10s;

// Without a dot or a leading slash, a path cannot leave the folder of the art.
bool IsArtPath(std::string_view path) {
    return !path.starts_with('/') && path.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-/") == path.npos;
}

// A file that does not decode is removed, so the next load of that address fetches it again
// instead of failing on the same bytes. A FileError, even from the removal, counts as a miss.
std::optional<Sprite> ReadCached(const std::filesystem::path& file) {
    try {
        const std::optional<std::string> bytes = ReadFile(file);
        std::optional<Sprite> sprite = bytes ? Sprite::Decode(*bytes) : std::nullopt;
        if (bytes && !sprite) {
            RemoveFile(file);
        }
        return sprite;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

} // namespace

Task<std::optional<Sprite>> ImageCache::LoadTextureFromUrl(std::string url) {
    // The name comes from a fingerprint of the address, so slashes and other characters of the
    // address do not shape the path.
    const auto file = folders.data / cacheFolder / (Fingerprint(url).substr(0, hashDigits) + ".bytes");
    std::optional<Sprite> sprite = ReadCached(file);
    if (sprite) {
        co_return sprite;
    }
    try {
        sprite = Sprite::Decode(co_await Fetch(url));
        if (!sprite) {
            throw std::runtime_error("It is not a picture.");
        }
        // The sprite is already set here, so if the write throws a runtime error, that is logged
        // and the picture is still returned.
        WriteFileAtomically(file, *sprite->bytes);
    } catch (const std::runtime_error& error) {
        Log::Error("Error while loading url: {}\n:Error: {}", url, error.what());
    }
    co_return sprite;
}

Task<std::string> ImageCache::Fetch(std::string url) {
    if (url.starts_with(assetScheme) && IsArtPath(url.substr(assetScheme.size()))) {
        // For example, "asset:bundles/chef" is read from art/bundles/chef.svg in the assets
        // folder. An asset address with a dot or a capital letter in its path fails the test above
        // and has to pass as a web address instead.
        co_return ReadFile(folders.assets / "art" / (url.substr(assetScheme.size()) + ".svg")).value_or("");
    }
    if (!IsWebAddress(url)) {
        throw std::runtime_error("It is neither a web address nor one of the game's pictures.");
    }
    const HttpResponse response = co_await http.Get(url, downloadTimeout);
    if (!response.IsSuccess()) {
        throw std::runtime_error(response.IsAnswered() ? fmt::format("Status {}.", response.status) : response.failure);
    }
    co_return response.body;
}

} // namespace dishwave::store
