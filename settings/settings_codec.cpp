#include "settings/settings_codec.h"

#include <string>

namespace {

// The 28 fields in the file's order, written down once for the writer and
// the reader. `reserved` stands for the two unused ints (written as 0),
// `gridStyle` for the style stored as a bool; each step returns false to
// stop (a reader at the end of its bytes).
template <typename Record, typename Fields>
bool EachField(Record& s, int32_t& reserved, bool& gridStyle, Fields&& f) {
    return f.Bool(s.gridInPixels) && f.Bool(s.aspectLocked) && f.Bool(s.gridShown) &&
           f.Bool(s.onTop) && f.Bool(s.borderOutside) && f.Double(s.aspectRatio) &&
           f.Double(s.ratioValue) && f.Double(s.customAspect) && f.Int(s.colorScheme) &&
           f.Int(s.aspectIndex) && f.Int(s.zeroPoint) && f.Int(s.ratioIndex) && f.Int(reserved) &&
           f.Int(s.gridChoice) && f.Int(s.gridStepX) && f.Int(s.gridStepY) &&
           f.Int(s.transparency) && f.Int(reserved) && f.Int(s.wheelStep) && f.Int(s.windowLeft) &&
           f.Int(s.windowTop) && f.Int(s.windowHeight) && f.Int(s.windowWidth) && f.UnusedText() &&
           f.UnusedText() && f.Bool(s.ratioMultiply) && f.Bool(gridStyle) &&
           f.Text(s.guideKindsText);
}

struct Writing {
    ArchiveWriter& w;
    bool Bool(bool v) { return w.WriteBool(v), true; }
    bool Double(double v) { return w.WriteDouble(v), true; }
    bool Int(int32_t v) { return w.WriteInt(v), true; }
    bool UnusedText() { return w.WriteString({}), true; }
    bool Text(const std::string& text) { return w.WriteString(text), true; }
};

struct Reading {
    ArchiveReader& r;
    bool Bool(bool& v) { return r.ReadBool(v); }
    bool Double(double& v) { return r.ReadDouble(v); }
    bool Int(int32_t& v) { return r.ReadInt(v); }
    bool UnusedText() { return r.SkipString(); }
    bool Text(std::string& text) { return r.ReadString(text, kMaxGuideKindsText); }
};

}  // namespace

std::vector<uint8_t> EncodeSettings(const GridSettings& s) {
    ArchiveWriter w;
    int32_t reserved = 0;
    bool gridStyle = s.gridStyle != 0;
    EachField(s, reserved, gridStyle, Writing{w});
    return w.Bytes();
}

bool DecodeSettings(ByteSource& source, GridSettings& out) {
    ArchiveReader r(source);
    GridSettings s;
    int32_t reserved = 0;
    bool gridStyle = false;
    if (!EachField(s, reserved, gridStyle, Reading{r})) {
        return false;
    }
    s.gridStyle = gridStyle ? 1 : 0;
    out = std::move(s);
    return true;
}
