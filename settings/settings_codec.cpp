#include "settings/settings_codec.h"

std::vector<uint8_t> EncodeSettings(const GridSettings& s) {
    ArchiveWriter w;
    w.WriteBool(s.gridInPixels);
    w.WriteBool(s.aspectLocked);
    w.WriteBool(s.gridShown);
    w.WriteBool(s.onTop);
    w.WriteBool(s.borderOutside);
    w.WriteDouble(s.aspectRatio);
    w.WriteDouble(s.ratioValue);
    w.WriteDouble(s.customAspect);
    w.WriteInt(s.colorScheme);
    w.WriteInt(s.aspectIndex);
    w.WriteInt(s.zeroPoint);
    w.WriteInt(s.ratioIndex);
    w.WriteInt(0);
    w.WriteInt(s.gridChoice);
    w.WriteInt(s.gridStepX);
    w.WriteInt(s.gridStepY);
    w.WriteInt(s.transparency);
    w.WriteInt(0);
    w.WriteInt(s.wheelStep);
    w.WriteInt(s.windowLeft);
    w.WriteInt(s.windowTop);
    w.WriteInt(s.windowHeight);
    w.WriteInt(s.windowWidth);
    w.WriteString({});
    w.WriteString({});
    w.WriteBool(s.ratioMultiply);
    w.WriteBool(s.gridStyle != 0);
    w.WriteString(s.guideKindsText);
    return w.Bytes();
}

bool DecodeSettings(ByteSource& source, GridSettings& out) {
    ArchiveReader r(source);
    GridSettings s;
    int32_t reserved = 0;
    bool gridStyle = false;
    const bool ok = r.ReadBool(s.gridInPixels) && r.ReadBool(s.aspectLocked) &&
                    r.ReadBool(s.gridShown) && r.ReadBool(s.onTop) && r.ReadBool(s.borderOutside) &&
                    r.ReadDouble(s.aspectRatio) && r.ReadDouble(s.ratioValue) &&
                    r.ReadDouble(s.customAspect) && r.ReadInt(s.colorScheme) &&
                    r.ReadInt(s.aspectIndex) && r.ReadInt(s.zeroPoint) && r.ReadInt(s.ratioIndex) &&
                    r.ReadInt(reserved) && r.ReadInt(s.gridChoice) && r.ReadInt(s.gridStepX) &&
                    r.ReadInt(s.gridStepY) && r.ReadInt(s.transparency) && r.ReadInt(reserved) &&
                    r.ReadInt(s.wheelStep) && r.ReadInt(s.windowLeft) && r.ReadInt(s.windowTop) &&
                    r.ReadInt(s.windowHeight) && r.ReadInt(s.windowWidth) && r.SkipString() &&
                    r.SkipString() && r.ReadBool(s.ratioMultiply) && r.ReadBool(gridStyle) &&
                    r.ReadString(s.guideKindsText, kMaxGuideKindsText);
    if (!ok) {
        return false;
    }
    s.gridStyle = gridStyle ? 1 : 0;
    out = std::move(s);
    return true;
}
