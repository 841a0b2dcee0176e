// Preset names from any bytes: a name that is taken becomes a file that the
// presets list gives back as the same name, in a folder of its own.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_folder.h"
#include "settings/presets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name =
        TrimPresetName(std::string_view(reinterpret_cast<const char*>(data), size));
    if (PresetNameProblem(name)) {
        return 0;
    }
    const std::string path = PresetPath(FuzzFolder(), name);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "a taken preset name is no file name: %s\n", path.c_str());
        std::abort();
    }
    std::fclose(file);
    const auto listed = ListPresets(FuzzFolder());
    ClearFuzzFolder();
    if (listed.size() != 1 || listed[0] != name) {
        std::fprintf(stderr, "a taken preset name is not listed back: %s\n", name.c_str());
        std::abort();
    }
    return 0;
}
