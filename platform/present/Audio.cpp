/*
 * Plays WAV clips through SDL2_mixer, falling back from the sound device to the dummy driver and
 * then to silence. The constructor settles the mode, and later calls follow it. Playing a sound
 * loads its clip or takes it from the cache, resamples it if the pitch asks for that, and claims a
 * free channel under a new serial. That serial is what later volume changes and stops check before
 * they touch the channel.
 */
#include "platform/present/Audio.h"

#include "platform/files/Log.h"
#include "platform/present/AssetPaths.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

namespace present {

namespace {

constexpr int kChannels = 32;

// Whether ALSA knows a sound card. Without one, SDL's ALSA driver still tries the default device,
// and the ALSA library prints a page of errors doing so.
bool alsaHasACard() {
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return cards && std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

// Unless the user chose a driver, the drivers SDL would try, without ALSA and sndio (which plays
// through ALSA here) on a machine that has no card for them (a sound server may still play), and
// never the disk writer.
void chooseDrivers() {
    if (SDL_getenv("SDL_AUDIODRIVER") || alsaHasACard()) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const std::string name = SDL_GetAudioDriver(i);
        // The dummy driver would open successfully and hide that no real one did, so it is named
        // only when nothing else remains.
        if (name == "alsa" || name == "sndio" || name == "disk" || name == "dummy") continue;
        drivers += (drivers.empty() ? "" : ",") + name;
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.empty() ? "dummy" : drivers.c_str());
}

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    // The subsystem must be shut down again, because the driver is picked when it starts: the
    // constructor's second attempt would otherwise not switch to the dummy driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

Audio::Audio(std::string soundDir, AudioMode wanted) : soundDir_(std::move(soundDir)) {
    if (wanted == AudioMode::Device) chooseDrivers();
    if (wanted == AudioMode::Device && openDevice()) {
        mode_ = AudioMode::Device;
    } else if (wanted != AudioMode::Silent) {
        if (wanted == AudioMode::Device)
            files::LogDebug(std::string("no sound device (") + SDL_GetError() + "); using the dummy audio driver");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (openDevice())
            mode_ = AudioMode::Dummy;
        else
            files::LogWarning(std::string("no audio at all (") + SDL_GetError() + "); the game runs silently");
    }
    if (mode_ == AudioMode::Silent) return;
    // The opened device may differ from what was asked for. Loaded clips are converted to its
    // actual format, so the resampling in chunk needs these values.
    Mix_QuerySpec(&rate_, &format_, &channels_);
    Mix_AllocateChannels(kChannels);
    // Serial 0 marks a channel that has not been used yet; the serials handed out start at 1.
    serials_.assign(kChannels, 0);
}

Audio::~Audio() {
    if (mode_ == AudioMode::Silent) return;
    // Nothing may still be reading the samples when the chunks are freed, and the chunks go before
    // the mixer closes. The two maps share no chunk, so none is freed twice.
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : pitched_) Mix_FreeChunk(chunk);
    for (auto& [name, chunk] : clips_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::load(const std::string& name, std::string& error) {
    if (clips_.contains(name)) return true;
    // A failed clip is remembered with its error and its file is not tried again during this
    // object's life.
    if (auto it = missing_.find(name); it != missing_.end()) {
        error = it->second;
        return false;
    }
    std::string file = assetFile(soundDir_, "", name, ".wav");
    if (file.empty()) {
        error = "missing sound \"" + name + "\": not a resource name";
    } else if (mode_ == AudioMode::Silent) {
        // Nothing will play, but a missing clip is still worth knowing about.
        SDL_AudioSpec audioSpec;
        uint8_t* buffer = nullptr;
        uint32_t length = 0;
        if (SDL_LoadWAV(file.c_str(), &audioSpec, &buffer, &length)) {
            SDL_FreeWAV(buffer);
            // The null chunk records that the file was readable. It is never played, since play
            // returns early in silent mode.
            clips_.emplace(name, nullptr);
            return true;
        }
        error = "missing sound \"" + name + "\": cannot load " + file + " (" + SDL_GetError() + ")";
    } else if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
        clips_.emplace(name, chunk);
        return true;
    } else {
        error = "missing sound \"" + name + "\": cannot load " + file + " (" + Mix_GetError() + ")";
    }
    missing_.emplace(name, error);
    return false;
}

Mix_Chunk* Audio::chunk(const std::string& name, float pitch) {
    std::string error;
    if (!load(name, error)) {
        files::LogWarning(error);
        return nullptr;
    }
    Mix_Chunk* original = clips_.at(name);
    // Rounding to thousandths gives an exact map key and lets near-equal pitches share one
    // resampled clip: 1.0004 becomes 1000 and uses the original. Zero and negative pitches use the
    // original too.
    int milli = int(std::lround(pitch * 1000));
    if (milli == 1000 || milli <= 0) return original;
    auto key = std::make_pair(name, milli);
    if (auto it = pitched_.find(key); it != pitched_.end()) return it->second;
    // A clip played faster is the same samples taken as a higher rate and converted back.
    Mix_Chunk* result = nullptr;
    // At pitch 1.5 and a device rate of 44100, the samples are declared as 66150 per second.
    // Converting them to 44100 leaves two thirds as many, so the clip is shorter and higher.
    SDL_AudioStream* stream = SDL_NewAudioStream(format_, uint8_t(channels_), int(std::lround(rate_ * milli / 1000.0)),
                                                 format_, uint8_t(channels_), rate_);
    if (stream && SDL_AudioStreamPut(stream, original->abuf, int(original->alen)) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        int bytes = SDL_AudioStreamAvailable(stream);
        // At least one byte is requested, so an empty conversion still gets a valid buffer; it
        // then reads 0 bytes and is freed below.
        auto* buffer = static_cast<uint8_t*>(SDL_malloc(size_t(std::max(bytes, 1))));
        int got = buffer ? SDL_AudioStreamGet(stream, buffer, bytes) : -1;
        if (got > 0) {
            // Mix_FreeChunk frees abuf with SDL_free when `allocated` is set.
            result = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
            *result = Mix_Chunk{1, buffer, uint32_t(got), MIX_MAX_VOLUME};
        } else {
            SDL_free(buffer);
        }
    }
    SDL_FreeAudioStream(stream);
    if (!result) {
        files::LogWarning("sound \"" + name + "\" at pitch " + std::to_string(pitch) + ": " + SDL_GetError() +
                          "; played at pitch 1");
        // The original is not put into pitched_, because the destructor would then free it through
        // both maps.
        return original;
    }
    pitched_.emplace(key, result);
    return result;
}

Voice Audio::play(const std::string& name, float volume, float pitch, bool loop) {
    if (mode_ == AudioMode::Silent) {
        std::string error;
        if (!load(name, error)) files::LogWarning(error);
        return {};
    }
    Mix_Chunk* clip = chunk(name, pitch);
    if (!clip) return {};
    // Channel -1 asks for any free one, and a loop count of -1 repeats without end while 0 plays
    // once.
    int channel = Mix_PlayChannel(-1, clip, loop ? -1 : 0);
    if (channel < 0 || channel >= int(serials_.size())) return {};
    // If channel 3 held serial 7 and now gets 8, an old voice {3, 7} no longer matches and can't
    // affect the new sound.
    serials_[size_t(channel)] = nextSerial_++;
    const Voice voice{channel, serials_[size_t(channel)]};
    // A channel keeps the volume of its previous sound, so it is set for every new one.
    setVolume(voice, volume);
    return voice;
}

void Audio::setVolume(Voice voice, float volume) {
    if (playing(voice)) Mix_Volume(voice.channel, int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void Audio::stop(Voice voice) {
    if (playing(voice)) Mix_HaltChannel(voice.channel);
}

bool Audio::playing(Voice voice) const {
    // The range check comes before the lookup. In silent mode serials_ is empty, so every voice
    // fails here and the mixer is not called.
    return voice.channel >= 0 && voice.channel < int(serials_.size()) &&
           serials_[size_t(voice.channel)] == voice.serial && Mix_Playing(voice.channel);
}

} // namespace present
