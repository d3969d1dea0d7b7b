// Writes the binary files the card games ship: the card sound "SOUND112.WAV" and the history
// list's row pointers "H_NW.CUR" and "H_NE.CUR".
//   MakeCardAssets <folder>
// The output depends on nothing but this code, so every build ships the same bytes.
#include "data/cardswap/RowCursors.h"
#include "shell/model/CursorFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 22050;
constexpr double Pi = 3.14159265358979323846;

void PutU16(std::string& out, unsigned v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void PutU32(std::string& out, std::uint32_t v)
{
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

// A card laid on the table: a short crack of noise over a low thump, 55 ms, so that one sound
// ends before the next card of the deal (every 60 ms) starts it again.
std::vector<std::int16_t> CardSnap()
{
    const int count = SampleRate * 55 / 1000;
    std::vector<double> wave(count);
    std::uint32_t noise = 0x9E3779B9u; // fixed seed: the file is the same on every build
    double previous = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        const double white = static_cast<double>(noise) / 2147483648.0 - 1.0;
        // The difference of successive values tilts the noise toward the treble: a crisp snap.
        const double crack = (white - previous) * 0.5;
        previous = white;
        const double attack = std::min(1.0, t / 0.0008);
        const double snap = crack * attack * std::exp(-t / 0.006);
        // The thump falls in pitch from 180 Hz to about 90 Hz as the card settles.
        const double phase = 2 * Pi * (90 * t + 90 * 0.012 * (1 - std::exp(-t / 0.012)));
        const double thump = std::sin(phase) * std::min(1.0, t / 0.002) * std::exp(-t / 0.014);
        // A short fade so that the last sample is silence and a restart does not click.
        const double fade = std::min(1.0, (count - 1 - i) / (SampleRate * 0.004));
        wave[i] = (0.55 * snap + 0.45 * thump) * fade;
    }
    // Peak at about 80 % of full scale: loud enough beside other programs, no clipping.
    double peak = 1e-9;
    for (const double v : wave)
        peak = std::max(peak, std::abs(v));
    std::vector<std::int16_t> samples(count);
    for (int i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(wave[i] / peak * 26000));
    return samples;
}

std::string WaveFile(const std::vector<std::int16_t>& samples)
{
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    PutU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, 1); // mono
    PutU32(out, SampleRate);
    PutU32(out, SampleRate * 2); // bytes per second
    PutU16(out, 2);              // bytes per frame
    PutU16(out, 16);             // bits per sample
    out += "data";
    PutU32(out, dataBytes);
    for (const std::int16_t s : samples)
        PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}

bool Write(const std::string& folder, const std::string& name, const std::string& bytes)
{
    const std::string path = folder + "/" + name;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (bytes.empty() || !file) {
        std::cerr << "MakeCardAssets: cannot write " << path << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: MakeCardAssets <folder>\n";
        return 2;
    }
    using cardswap::assets::Diagonal;
    using cardswap::assets::RowCursor;
    const std::string folder = argv[1];
    const bool ok = Write(folder, "SOUND112.WAV", WaveFile(CardSnap())) &&
                    Write(folder, "H_NW.CUR", shell::WriteCursorFile(RowCursor(Diagonal::NorthWest))) &&
                    Write(folder, "H_NE.CUR", shell::WriteCursorFile(RowCursor(Diagonal::NorthEast)));
    return ok ? 0 : 1;
}
