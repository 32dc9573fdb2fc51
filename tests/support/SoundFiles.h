#pragma once
// Sound files for the tests.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/TempFolder.h"

// Small sound files made by the tests themselves.

inline void AppendLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A PCM WAV file around the sample bytes.
inline std::string MakeWavFromPcm(int rate, int channels, int bits, const std::string& pcm) {
    int blockAlign = channels * bits / 8;
    std::string wav = "RIFF";
    AppendLittleEndian(wav, static_cast<uint32_t>(36 + pcm.size()), 4);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, 16, 4);
    AppendLittleEndian(wav, 1, 2);  // PCM
    AppendLittleEndian(wav, static_cast<uint32_t>(channels), 2);
    AppendLittleEndian(wav, static_cast<uint32_t>(rate), 4);
    AppendLittleEndian(wav, static_cast<uint32_t>(rate * blockAlign), 4);
    AppendLittleEndian(wav, static_cast<uint32_t>(blockAlign), 2);
    AppendLittleEndian(wav, static_cast<uint32_t>(bits), 2);
    wav += "data";
    AppendLittleEndian(wav, static_cast<uint32_t>(pcm.size()), 4);
    return wav + pcm;
}

// Every sample of the given value; 8-bit samples take its high byte, offset
// by 128 as WAV stores them.
inline std::string MakeWavBytes(int rate, int channels, int bits, int frames, int16_t value) {
    std::string pcm;
    for (int i = 0; i < frames * channels; ++i) {
        if (bits == 8) {
            pcm.push_back(static_cast<char>((value >> 8) + 128));
        } else {
            AppendLittleEndian(pcm, static_cast<uint16_t>(value), 2);
        }
    }
    return MakeWavFromPcm(rate, channels, bits, pcm);
}

// By default a tenth of a second of 16-bit mono at 22050 Hz.
inline void WriteWavFile(const std::string& path, int frames = 2205, int16_t value = 1000) {
    WriteTextFile(path, MakeWavBytes(22050, 1, 16, frames, value));
}

// An Ogg Vorbis file that oggenc encodes from a stereo tone at 44100 Hz, or
// false when oggenc is not on the machine.
inline bool WriteOggFile(const std::string& path, double seconds = 0.25) {
    std::string pcm;
    int frames = static_cast<int>(seconds * 44100);
    for (int i = 0; i < frames * 2; ++i) {
        AppendLittleEndian(pcm, static_cast<uint16_t>((i / 100) % 2 ? 8000 : -8000), 2);
    }
    std::string source = path + ".source.wav";
    WriteTextFile(source, MakeWavFromPcm(44100, 2, 16, pcm));
    std::string command = "oggenc -Q -o '" + path + "' '" + source + "' >/dev/null 2>&1";
    bool made = std::system(command.c_str()) == 0;
    std::remove(source.c_str());
    return made;
}
