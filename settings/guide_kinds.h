// Every guide kind in one row: the number the settings file stores, its
// name in files, its Lines menu item (caption and command identifier), the
// family whose painter draws it and whether the centre cross is drawn first.
// The menus, their marks, "Hide all", the renderer, the gallery and the
// tests take what they need from here. A new kind is a new row (numbered
// from 18 on: a version without it draws nothing for it and keeps the
// list), its case in its family's painter, its gallery picture and its
// reference test.
#pragma once

#include <cstdint>
#include <iterator>

enum GuideKind : int32_t {
    ThreeByThreeSimple = 0,
    ThreeByThree = 1,
    Spiral90 = 2,
    Spiral180 = 3,
    Spiral360 = 4,
    CircleCenter = 5,
    CircleZeroPoint = 6,
    EllipseCenter = 7,
    EllipseZeroPoint = 8,
    HorizontalLines = 9,
    VerticalLines = 10,
    Angles = 11,
    CrossCenter = 12,
    CrossDiagonal = 13,
    TwoLines = 14,
    RectangleCenter = 15,
    CenterHLines = 16,
    CenterVLines = 17,
    // Composition guides beyond the original eighteen.
    HarmoniousTriangles = 18,
    DiagonalMethod = 19,
    HarmonicArmature = 20,
};

// The painters, one per family (and file) in render/.
enum class GuideFamily : int32_t {
    Straight,
    Spiral,
    Circle,
    Ellipse,
    Rectangle,
    LineSeries,
    Angle,
    Composition,
};

// The Lines menu's identifiers: the original kinds 0 to 17 at 540 + kind,
// as they always were; the kinds from 18 on at 1000 + kind, a block with
// room for every kind up to 255.
inline constexpr uint32_t kGuideCommandBase = 540;
inline constexpr uint32_t kNewGuideCommandBase = 1000;
inline constexpr int32_t kMaxGuideKind = 255;

struct GuideKindRow {
    GuideKind kind;
    const char* name;     // in file names: the gallery's pictures
    const char* caption;  // the Lines menu's item; nullptr: no item
    GuideFamily family;
    bool centreCross;  // the centre cross is drawn before the guide
    uint32_t commandId;
};

// clang-format off
inline constexpr GuideKindRow kGuideKindRows[] = {
    {.kind = ThreeByThreeSimple, .name = "three-by-three-simple", .caption = "3 x 3 Simple",
     .family = GuideFamily::Straight, .centreCross = false, .commandId = 540},
    {.kind = ThreeByThree, .name = "three-by-three", .caption = "3 x 3",
     .family = GuideFamily::Straight, .centreCross = false, .commandId = 541},
    {.kind = Spiral90, .name = "spiral-90", .caption = "Spiral 90",
     .family = GuideFamily::Spiral, .centreCross = true, .commandId = 542},
    {.kind = Spiral180, .name = "spiral-180", .caption = "Spiral 180",
     .family = GuideFamily::Spiral, .centreCross = true, .commandId = 543},
    {.kind = Spiral360, .name = "spiral-360", .caption = "Spiral 360",
     .family = GuideFamily::Spiral, .centreCross = true, .commandId = 544},
    {.kind = CircleCenter, .name = "circle-center", .caption = "Circle Center",
     .family = GuideFamily::Circle, .centreCross = true, .commandId = 545},
    {.kind = CircleZeroPoint, .name = "circle-zero-point", .caption = "Circle Zero Point",
     .family = GuideFamily::Circle, .centreCross = false, .commandId = 546},
    {.kind = EllipseCenter, .name = "ellipse-center", .caption = "Ellipse Center",
     .family = GuideFamily::Ellipse, .centreCross = true, .commandId = 547},
    {.kind = EllipseZeroPoint, .name = "ellipse-zero-point", .caption = "Ellipse Zero Point",
     .family = GuideFamily::Ellipse, .centreCross = false, .commandId = 548},
    {.kind = HorizontalLines, .name = "horizontal-lines", .caption = "Horisontal Lines",
     .family = GuideFamily::LineSeries, .centreCross = false, .commandId = 549},
    {.kind = VerticalLines, .name = "vertical-lines", .caption = "Vertical Lines",
     .family = GuideFamily::LineSeries, .centreCross = false, .commandId = 550},
    {.kind = Angles, .name = "angles", .caption = "Angles",
     .family = GuideFamily::Angle, .centreCross = false, .commandId = 551},
    {.kind = CrossCenter, .name = "cross-center", .caption = "Cross Center",
     .family = GuideFamily::Straight, .centreCross = false, .commandId = 552},
    {.kind = CrossDiagonal, .name = "cross-diagonal", .caption = "Cross Dialgonal",
     .family = GuideFamily::Straight, .centreCross = false, .commandId = 553},
    {.kind = TwoLines, .name = "two-lines", .caption = "Two Lines",
     .family = GuideFamily::Straight, .centreCross = false, .commandId = 554},
    {.kind = RectangleCenter, .name = "rectangle-center", .caption = nullptr,
     .family = GuideFamily::Rectangle, .centreCross = false, .commandId = 555},
    {.kind = CenterHLines, .name = "center-h-lines", .caption = "Center H Lines",
     .family = GuideFamily::LineSeries, .centreCross = false, .commandId = 556},
    {.kind = CenterVLines, .name = "center-v-lines", .caption = "Center V Lines",
     .family = GuideFamily::LineSeries, .centreCross = false, .commandId = 557},
    {.kind = HarmoniousTriangles, .name = "harmonious-triangles", .caption = "Harmonious Triangles",
     .family = GuideFamily::Composition, .centreCross = false, .commandId = 1018},
    {.kind = DiagonalMethod, .name = "diagonal-method", .caption = "Diagonal Method",
     .family = GuideFamily::Composition, .centreCross = false, .commandId = 1019},
    {.kind = HarmonicArmature, .name = "harmonic-armature", .caption = "Harmonic Armature",
     .family = GuideFamily::Composition, .centreCross = false, .commandId = 1020},
};
// clang-format on

// The original kinds 0 to 17.
inline constexpr int32_t kGuideKindCount = 18;
// Every kind this version draws: the rows, numbered 0 up without a gap.
inline constexpr int32_t kAllGuideKindCount = static_cast<int32_t>(std::size(kGuideKindRows));

// The row of a kind; nullptr for a number this version does not draw.
constexpr const GuideKindRow* FindGuideKind(int32_t kind) {
    return kind >= 0 && kind < kAllGuideKindCount ? &kGuideKindRows[kind] : nullptr;
}

// The rows are in kind order with no gap, each identifier where its block
// puts it.
constexpr bool GuideKindRowsInOrder() {
    for (int32_t i = 0; i < kAllGuideKindCount; ++i) {
        const GuideKindRow& row = kGuideKindRows[i];
        const uint32_t base = i < kGuideKindCount ? kGuideCommandBase : kNewGuideCommandBase;
        if (row.kind != i || row.commandId != base + static_cast<uint32_t>(i)) {
            return false;
        }
    }
    return kAllGuideKindCount <= kMaxGuideKind + 1;
}
static_assert(GuideKindRowsInOrder(), "guide kind rows: in kind order, identifiers in their block");
