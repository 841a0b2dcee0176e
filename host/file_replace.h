// Durable whole-file replacement, provided per operating system.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes the bytes to a new file in the target's folder, flushes it to the
// disk and renames it over the target, so the target is either the old file
// or the new one, never a part. A target that is a symbolic link stays a
// link: its final target is replaced (made where the link points when it
// dangles). Where the folder cannot take a new file but the target itself is
// writable, the target is rewritten in place. Fails without touching
// anything when the folder is missing or an existing target is read-only;
// then `error`, when given, tells why. No temporary file is left behind.
bool ReplaceFileContents(const std::string& path, const std::vector<uint8_t>& bytes,
                         std::string* error = nullptr);

// Removes from the folder the temporary files (named as TemporaryOwner
// reads) of saves by processes no longer running: saves cut off by a kill
// or a power cut. Files without the whole mark are never touched.
void RemoveStaleTemporaries(const std::string& folder);
