#pragma once

#include <filesystem>

#include "engine/audio/audio_clip.h"

// Reads the length of an Ogg Vorbis file through libvorbisfile. The clip is named after the file's
// stem, which is how the mixer finds the sound again under the sounds folder. A missing or
// unreadable file is logged and gives a clip of length 0.
Engine::AudioClip LoadOggClip(const std::filesystem::path& path);
