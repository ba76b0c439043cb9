/*
 * Opens the file just long enough to ask libvorbisfile for its total time, without decoding the
 * sound.
 */
#include "game/audio/ogg_clip_loader.h"

#include <vorbis/vorbisfile.h>

#include "engine/log/log.h"

Engine::AudioClip LoadOggClip(const std::filesystem::path& path) {
    Engine::AudioClip clip{path.stem().string(), 0.0f};
    OggVorbis_File file;
    if (ov_fopen(path.string().c_str(), &file) != 0) {
        Engine::Log::Error("Not an Ogg Vorbis file: " + path.string());
        return clip;
    }
    const double seconds = ov_time_total(&file, -1);
    ov_clear(&file);
    // A failed query returns a negative code, which leaves the length at 0.
    if (seconds > 0.0) clip.length = static_cast<float>(seconds);
    return clip;
}
