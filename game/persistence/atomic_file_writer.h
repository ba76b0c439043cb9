#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

// Replaces the file at `path` with `bytes` so that a crash or a full disk mid-write never leaves a
// cut file: writes `path` + ".tmp" in the same folder, flushes it to the disk, then renames it over
// `path`. On failure the old file is untouched, the temporary removed, the failure logged, and false
// returned. Meant to be swapped for the engine's file service once it has one.
bool AtomicWriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
