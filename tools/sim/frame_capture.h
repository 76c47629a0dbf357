// The last presented frame as the simulator hands it out: a PNG file for the eye, a checksum
// for the expected output of a test.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace qlm {

// Writes a 640 x 480 RGB565 frame as a PNG. Returns an error message, empty on success;
// an empty frame (none presented yet) is an error.
std::string WriteFramePng(std::span<const uint16_t> frame, const std::string& file);

// 64-bit FNV-1a of the pixels, each fed low byte first, so it is the same on every machine.
uint64_t FrameHash(std::span<const uint16_t> frame);

}  // namespace qlm
