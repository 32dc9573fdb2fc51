// Ogg Vorbis bytes decoded with Tremor.
#include "platform/OggDecoder.h"

#include <tremor/ivorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include <SDL.h>

#include "platform/AudioConversion.h"

namespace Sexy {

namespace {

// Borrows the string, which must outlive the decoding. position never passes the end, so the
// subtraction in ReadMemory cannot wrap.
struct MemorySource {
    const std::string* bytes;
    size_t position;
};

size_t ReadMemory(void* out, size_t size, size_t count, void* source) {
    auto* memory = static_cast<MemorySource*>(source);
    if (size == 0) return 0;
    size_t left = memory->bytes->size() - memory->position;
    // Whole items only, as with fread: with 10 bytes left and a size of 4, at most 2 items are
    // copied and position moves by 8.
    size_t items = std::min(count, left / size);
    std::memcpy(out, memory->bytes->data() + memory->position, items * size);
    memory->position += items * size;
    return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* memory = static_cast<MemorySource*>(source);
    ogg_int64_t base = whence == SEEK_CUR   ? static_cast<ogg_int64_t>(memory->position)
                       : whence == SEEK_END ? static_cast<ogg_int64_t>(memory->bytes->size())
                                            : 0;
    ogg_int64_t target = base + offset;
    // A target equal to the size is valid, since Tremor seeks to the end to find the stream's
    // length.
    if (target < 0 || target > static_cast<ogg_int64_t>(memory->bytes->size())) return -1;
    memory->position = static_cast<size_t>(target);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<MemorySource*>(source)->position);
}

// Decodes every frame of the stream as 16-bit samples; false on damage other
// than a hole, or when the format changes between links.
bool ReadPcm(OggVorbis_File& file, const vorbis_info& format, std::vector<uint8_t>& pcm) {
    char buffer[4096];
    for (;;) {
        int link = 0;
        long got = ov_read(&file, buffer, sizeof buffer, &link);
        if (got == 0) return true;
        // A hole is a gap in the data; decoding resumes after it, so the sound loses that part
        // instead of failing.
        if (got == OV_HOLE) continue;
        if (got < 0) return false;
        const vorbis_info* info = ov_info(&file, link);
        // Chained links share one buffer that is converted with a single format, so a differing
        // link cannot be appended.
        if (!info || info->channels != format.channels || info->rate != format.rate) return false;
        if (pcm.size() + static_cast<size_t>(got) > kMaxSoundBytes) {
            return RefuseLargeSound(pcm.size() + static_cast<size_t>(got));
        }
        pcm.insert(pcm.end(), buffer, buffer + got);
    }
}

}  // namespace

// Tremor loses a list of four bytes of its own when a seekable stream holds a
// later link whose headers are damaged: the list of that link's serial
// numbers, made while the open searches the file for its links, is not freed
// when the link's headers fail to read. No call of ours owns it (a failed
// open clears what it made, ov_clear clears a good one), so the leak check is
// told to pass over what the library leaks by itself. Its frames have no
// names to match, so the library's name is what is given.
#if defined(__SANITIZE_ADDRESS__)
#define ORBALO_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORBALO_LEAK_CHECK 1
#endif
#endif
#ifdef ORBALO_LEAK_CHECK
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libvorbisidec.so\n";
}
#endif

bool DecodeOgg(const std::string& bytes, AudioClip& clip) {
    MemorySource source{&bytes, 0};
    // There is no close callback because the bytes belong to the caller.
    ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    OggVorbis_File file;
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) < 0) return false;
    bool decoded = false;
    if (const vorbis_info* info = ov_info(&file, -1)) {
        // Copied so that the format to compare with stays fixed while reading moves through the
        // links.
        vorbis_info format = *info;
        std::vector<uint8_t> pcm;
        decoded = ReadPcm(file, format, pcm) &&
                  ConvertToMixFormat(AUDIO_S16SYS, format.channels, static_cast<int>(format.rate),
                                     pcm.data(), pcm.size(), clip);
    }
    // Reached after failed decoding too, so the decoder's memory is freed either way.
    ov_clear(&file);
    return decoded;
}

}  // namespace Sexy
