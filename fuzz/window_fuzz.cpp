// The whole overlay driven through the headless host by any byte string:
// menu commands, keys, the wheel, pointer presses, moves and releases, the
// clock, presets saved, applied and deleted, pictures saved, the window
// resized from outside, the tray and the show/hide key. Each input starts
// afresh in a folder of its own and ends with Close.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/plenwick_dlg.h"
#include "commands/menu_tables.h"
#include "fuzz/fuzz_folder.h"
#include "platform/headless/headless_host.h"

namespace {

// Every command a menu offers, and the preset items after them.
const std::vector<uint32_t>& Commands() {
    static const std::vector<uint32_t> ids = [] {
        std::vector<uint32_t> all;
        for (const MenuTable& table : MenuTables()) {
            for (const MenuEntry& entry : table.entries) {
                if (entry.kind == EntryKind::Command) {
                    all.push_back(entry.id);
                }
            }
        }
        for (const MenuEntry& entry : TrayEntries()) {
            if (entry.kind == EntryKind::Command) {
                all.push_back(entry.id);
            }
        }
        for (uint32_t preset = 741; preset < 745; ++preset) {
            all.push_back(preset);
        }
        return all;
    }();
    return ids;
}

class Reader {
  public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool More() const { return at_ < size_; }
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    int32_t Signed() { return static_cast<int8_t>(Byte()) * (Byte() % 8 + 1); }
    std::string Text() {
        const size_t length = Byte() % 16;
        std::string text;
        for (size_t i = 0; i < length && More(); ++i) {
            text += static_cast<char>(Byte());
        }
        return text;
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ClearFuzzFolder();
    HeadlessHost host;
    host.SetAppDataFolder(FuzzFolder());
    CPlenwickDlg dlg(host.Hosts());
    host.RunModal(dlg);
    Reader in(data, size);
    Point pointer{300, 300};
    for (int step = 0; step < 64 && in.More(); ++step) {
        const Rect window = host.GetWindowRect();
        switch (in.Byte() % 14) {
            case 0:
                dlg.OnCommand(Commands()[in.Byte() % Commands().size()]);
                break;
            case 1:
                host.PressKey(static_cast<Key>(in.Byte() % (static_cast<int>(Key::Digit9) + 1)));
                break;
            case 2:
                host.SetKeyDown(Key::Control, in.Byte() % 2 == 0);
                break;
            case 3:
                host.TurnWheel(static_cast<int16_t>(in.Byte() % 2 == 0 ? 120 : -120));
                break;
            case 4:
                pointer = Point{window.left + in.Byte() % 40 - 5, window.top + in.Byte() % 40 - 5};
                host.PressLeft(pointer);
                break;
            case 5:
                pointer = Point{pointer.x + in.Signed(), pointer.y + in.Signed()};
                host.MovePointer(pointer);
                break;
            case 6:
                host.ReleaseLeft();
                break;
            case 7:
                host.AdvanceClock(in.Byte() * 40u);
                break;
            case 8:
                host.QueueTextAnswer(in.Text());
                host.SetYesNoAnswer(in.Byte() % 2 == 0);
                dlg.OnCommand(740);  // Save As...
                break;
            case 9:
                host.SetSavePictureName(FuzzFolder() + "/picture.png");
                dlg.OnCommand(720);  // Save Picture...
                break;
            case 10:
                // A window manager's resize, smaller than the program makes.
                host.PlaceWindowFromOutside(
                    Rect{window.left, window.top, window.left + in.Byte(), window.top + in.Byte()});
                break;
            case 11:
                host.QueueMenuChoice(Commands()[in.Byte() % Commands().size()]);
                host.ReleaseRight(Point{window.left + 5, window.top + 40});
                break;
            case 12:
                host.ClickTrayIcon();
                break;
            case 13:
                host.PressHotkey();
                break;
        }
    }
    dlg.OnOK();
    return 0;
}
