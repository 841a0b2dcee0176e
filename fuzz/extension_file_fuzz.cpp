// The extension file on any text: read, changed, written, read again. What
// reads must write; what is written must read back to the same settings,
// and writing that again must give the same bytes (the unknown keys kept as
// they were).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/fuzz_folder.h"
#include "host/extension_file.h"
#include "settings/extension_settings.h"

namespace {

void Write(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file != nullptr) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "extension file: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = FuzzFolder() + "/plenwick.toml";
    Write(path, data, size);
    ExtensionFile file;
    std::string error;
    if (!file.Load(path, &error)) {
        std::remove(path.c_str());
        return 0;
    }
    ExtensionSettings settings;
    ReadExtensionSettings(file, settings);
    // A change of every kind the program makes.
    settings.contrastOutline = !settings.contrastOutline;
    settings.spiralsCounterClockwise = size % 2 == 0;
    settings.customLineColour = size % 3 == 0 ? std::nullopt : std::optional<Colorref>(0x123456);
    WriteExtensionSettings(settings, file);
    Check(file.Save(path, &error), "a file that reads does not write");
    const std::string first = Read(path);

    ExtensionFile again;
    Check(again.Load(path, &error), "a written file does not read");
    ExtensionSettings back;
    ReadExtensionSettings(again, back);
    Check(back == settings, "the settings changed on the way");
    WriteExtensionSettings(back, again);
    Check(again.Save(path, &error), "a written file does not write again");
    Check(Read(path) == first, "a second write differs");
    std::remove(path.c_str());
    return 0;
}
