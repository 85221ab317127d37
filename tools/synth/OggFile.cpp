/*
 * Encodes channels with libsndfile, then rewrites the file so that its bytes do not depend on when
 * it was made. Encode has to close the file before PinSerialNumber reads it back. PinSerialNumber
 * then walks the Ogg pages one by one, giving each a fixed serial number and a matching checksum.
 */
#include "OggFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace dishwave::synth {
namespace {

// Where an Ogg page keeps its fields.
constexpr std::size_t serialOffset = 14;
constexpr std::size_t checksumOffset = 22;
constexpr std::size_t segmentCountOffset = 26;
constexpr std::size_t segmentTableOffset = 27;

void Encode(const std::filesystem::path& path, std::span<const Signal> channels) {
    SF_INFO format{};
    format.samplerate = sampleRate;
    format.channels = static_cast<int>(channels.size());
    format.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    // Closes the file on every way out, including the throws below.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_WRITE, &format), sf_close);
    if (!file) {
        throw std::runtime_error(sf_strerror(nullptr));
    }
    double quality = 0.6;
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // The encoder can overflow its stack when it is handed a whole song at once.
    constexpr std::size_t blockLength = 4096;
    // Every channel must have at least this many samples, and there must be at least one channel.
    const std::size_t length = channels.front().size();
    for (std::size_t start = 0; start < length; start += blockLength) {
        std::vector<double> block;
        for (std::size_t i = start; i < std::min(start + blockLength, length); ++i) {
            for (const Signal& channel : channels) {
                block.push_back(channel[i]);
            }
        }
        // Counts single values, not frames: a full stereo block holds 8192.
        if (sf_write_double(file.get(), block.data(), std::ssize(block)) != std::ssize(block)) {
            throw std::runtime_error(sf_strerror(file.get()));
        }
    }
}

// Ogg's CRC takes the highest bit first, starts at zero and inverts nothing at the end, so the
// common CRC-32 routines give other results.
std::uint32_t Checksum(std::span<const std::uint8_t> page) {
    constexpr std::uint32_t polynomial = 0x04c11db7;
    std::uint32_t sum = 0;
    for (const std::uint32_t byte : page) {
        sum ^= byte << 24;
        for (int bit = 0; bit < 8; ++bit) {
            sum = (sum << 1) ^ (sum >> 31 ? polynomial : 0);
        }
    }
    return sum;
}

// Writes the lowest byte first, as Ogg does: 1 becomes 01 00 00 00.
void SetField(std::span<std::uint8_t> page, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < sizeof value; ++i) {
        page[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// A page is a 27-byte header, a table of segment lengths, and the segments. Two segments of 255
// and 10 bytes give 27 + 2 + 265 = 294. The size checks come before the reads they guard.
std::span<std::uint8_t> FirstPage(std::span<std::uint8_t> bytes) {
    if (bytes.size() >= segmentTableOffset && bytes.size() >= segmentTableOffset + bytes[segmentCountOffset]) {
        const auto segments = bytes.subspan(segmentTableOffset, bytes[segmentCountOffset]);
        const std::size_t size =
            std::accumulate(segments.begin(), segments.end(), segmentTableOffset + segments.size());
        if (size <= bytes.size()) {
            return bytes.first(size);
        }
    }
    throw std::runtime_error("its file was cut short");
}

// libsndfile draws the stream's serial number from the clock, and has no setting for it.
void PinSerialNumber(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes(std::filesystem::file_size(path));
    std::fstream file;
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path, std::ios::in | std::ios::out | std::ios::binary);
    file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));

    for (std::span<std::uint8_t> rest = bytes; !rest.empty();) {
        const auto page = FirstPage(rest);
        SetField(page, serialOffset, 1);
        SetField(page, checksumOffset, 0);
        // The checksum covers the whole page with its own field as zero, so it has to come last,
        // after the new serial number and the clearing.
        SetField(page, checksumOffset, Checksum(page));
        rest = rest.subspan(page.size());
    }

    file.seekp(0);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Closed by hand so that a failed flush throws; the destructor would hide it.
    file.close();
}

} // namespace

void WriteOggFile(const std::filesystem::path& path, std::span<const Signal> channels) {
    Encode(path, channels);
    PinSerialNumber(path);
}

} // namespace dishwave::synth
