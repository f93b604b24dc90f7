// Writes the game's sound clips as NAME.wav into the folder given on the command line.
#include "tools/soundsynth/SoundSynth.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundsynth OUTPUT_FOLDER\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    for (const auto& name : soundsynth::clipNames()) {
        std::string error;
        std::string path = (std::filesystem::path(argv[1]) / (name + ".wav")).string();
        if (!soundsynth::writeWav(path, soundsynth::synthesize(name), soundsynth::kSampleRate, error)) {
            std::fprintf(stderr, "soundsynth: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
