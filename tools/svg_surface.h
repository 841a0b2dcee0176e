// A drawing surface that writes SVG: the fills, frames and ellipse outlines
// the icon is drawn with, in the same pixel coordinates, so the scalable
// icon is the same picture as the PNGs.
#pragma once

#include <cstdio>
#include <string>

#include "platform/headless/recording_surface.h"

class SvgSurface : public RecordingSurface {
  public:
    explicit SvgSurface(int32_t size) : size_(size) {}

    void SelectObject(const Pen& pen) override { pen_ = pen; }
    void FillRect(const Rect& r, const Brush& brush) override {
        Add("<rect x=\"" + N(r.left) + "\" y=\"" + N(r.top) + "\" width=\"" + N(r.Width()) +
            "\" height=\"" + N(r.Height()) + "\" fill=\"" + Colour(brush.color) + "\"/>");
    }
    void FrameRect(const Rect& r, const Brush& brush) override {
        // A one-pixel frame inside the rectangle: a stroke centred on the
        // pixel centres.
        Add("<rect x=\"" + Half(r.left) + "\" y=\"" + Half(r.top) + "\" width=\"" +
            N(r.Width() - 1) + "\" height=\"" + N(r.Height() - 1) + "\" fill=\"none\" stroke=\"" +
            Colour(brush.color) + "\" stroke-width=\"1\"/>");
    }
    void SelectObject(const Brush& brush) override { brush_ = brush; }
    void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) override {
        // Filled: the disc over the pixels it covers; in a path: the outline
        // through the outline pixels' centres.
        const double inset = inPath_ ? 0.5 : 0.0;
        const double cx = (left + right) / 2.0;
        const double cy = (top + bottom) / 2.0;
        Add("<ellipse cx=\"" + D(cx) + "\" cy=\"" + D(cy) + "\" rx=\"" +
            D((right - left) / 2.0 - inset) + "\" ry=\"" + D((bottom - top) / 2.0 - inset) +
            "\" fill=\"" + (inPath_ ? std::string("none") : Colour(brush_.color)) + "\" stroke=\"" +
            Colour(pen_.color) + "\" stroke-width=\"" + (inPath_ ? "1" : "0") + "\"/>");
    }
    void BeginPath() override { inPath_ = true; }
    void EndPath() override { inPath_ = false; }
    void StrokePath() override {}

    std::string Text() const {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
               N(size_) + "\" height=\"" + N(size_) + "\" viewBox=\"0 0 " + N(size_) + " " +
               N(size_) + "\">\n" + body_ + "</svg>\n";
    }

  private:
    static std::string N(int32_t v) { return std::to_string(v); }
    static std::string Half(int32_t v) { return D(v + 0.5); }
    static std::string D(double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        return text;
    }
    static std::string Colour(Colorref c) {
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(c), GreenOf(c), BlueOf(c));
        return text;
    }
    void Add(const std::string& element) { body_ += "  " + element + "\n"; }

    int32_t size_;
    Pen pen_;
    Brush brush_;
    bool inPath_ = false;
    std::string body_;
};
