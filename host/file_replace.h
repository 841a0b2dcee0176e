// Durable whole-file replacement, provided per operating system.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes the bytes to a new file in the target's folder, flushes it to the
// disk and renames it over the target, so the target is either the old file
// or the new one, never a part. Fails without touching anything when the
// folder is missing or an existing target is read-only.
bool ReplaceFileContents(const std::string& path, const std::vector<uint8_t>& bytes);
