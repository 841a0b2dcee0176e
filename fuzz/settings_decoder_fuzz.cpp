// The settings decoder on any bytes: it either reads a record or refuses,
// never crashes, hangs or allocates beyond the input.
#include <cstddef>
#include <cstdint>
#include <span>

#include "settings/settings_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemorySource source(std::span<const uint8_t>(data, size));
    GridSettings record;
    if (DecodeSettings(source, record)) {
        // What was read writes back to a file that reads the same (compared
        // as bytes: a stored NaN equals nothing, not even itself).
        const std::vector<uint8_t> again = EncodeSettings(record);
        MemorySource reread(again);
        GridSettings second;
        if (!DecodeSettings(reread, second) || EncodeSettings(second) != again) {
            __builtin_trap();
        }
    }
    return 0;
}
