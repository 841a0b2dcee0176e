/*
 * Tests the link control and the About box against a fake window and a fake canvas. The fake
 * window answers the link's questions from public fields and notes requests in `log` in the order
 * they come, with opened addresses and tips in lists of their own; the canvas turns drawing calls
 * into lines of text. A test creates the fake first, because the link is built on it, then calls
 * the message handlers by hand and compares the records. The comparisons are exact, so an added,
 * missing or reordered logged call fails a test.
 */
#include <gtest/gtest.h>

#include "about/about_dlg.h"

namespace {

// A control window that records what the link asks of it.
class FakeLinkWindow : public LinkWindow {
  public:
    std::string text = "click here";
    Rect rect{0, 0, 60, 13};
    // Starts inside `rect`, so a poll finds the pointer over the link until a test moves it.
    Point cursor{5, 5};
    std::vector<std::string> log;
    std::vector<std::string> opened;
    std::vector<std::string> tips;

    void AddNotifyStyle() override { log.push_back("notify"); }
    std::string WindowText() override { return text; }
    Rect ClientRect() override { return rect; }
    Colorref ButtonFaceColor() override { return Rgb(240, 240, 240); }
    void CreateToolTip() override { log.push_back("tooltip"); }
    void AddToolTip(const std::string& t) override { tips.push_back(t); }
    // The second flag is not logged, so the tests see which font was asked for but not that flag.
    void SetFont(bool hover, bool) override { log.push_back(hover ? "hoverFont" : "font"); }
    // Leaves no trace in the log, so the expected logs neither require nor forbid this call.
    void UpdateWindow() override {}
    void RedrawWindow() override { log.push_back("redraw"); }
    void SetTimer(uint32_t id, uint32_t ms) override {
        log.push_back("timer " + std::to_string(id) + " " + std::to_string(ms));
    }
    void KillTimer(uint32_t id) override { log.push_back("kill " + std::to_string(id)); }
    Point CursorPosClient() override { return cursor; }
    void SetHandCursor() override { log.push_back("hand"); }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
};

// Keeps a box as "box", its right and bottom edges, corner, border and fill, and a text as "text",
// the words, format and colour. The text's rectangle is not kept, and of the fonts only the last
// one is.
class RecordingCanvas : public LinkCanvas {
  public:
    std::vector<std::string> calls;
    LinkFont lastFont;
    void StrokeAndFillRoundRect(const Rect& r, int32_t corner, Colorref border,
                                Colorref fill) override {
        calls.push_back("box " + std::to_string(r.right) + "x" + std::to_string(r.bottom) + " " +
                        std::to_string(corner) + " " + std::to_string(border) + " " +
                        std::to_string(fill));
    }
    void DrawText(const std::string& text, const Rect&, uint32_t format, const LinkFont& font,
                  Colorref color) override {
        lastFont = font;
        calls.push_back("text " + text + " " + std::to_string(format) + " " +
                        std::to_string(color));
    }
};

}  // namespace

TEST(LinkControl, AttachTakesTextAndRectangleOnce) {
    FakeLinkWindow w;
    CSimpleLink link(w);
    // Set before attaching so that the check below can show it being cleared; an address has to be
    // set after PreSubclassWindow to last.
    link.SetURL("http://before");
    link.PreSubclassWindow();
    EXPECT_EQ(link.caption, "click here");
    EXPECT_TRUE(link.url.empty()) << "attaching empties the address";
    EXPECT_EQ(link.textColor, Rgb(50, 100, 250));
    EXPECT_EQ(link.fillColor, Rgb(240, 240, 240));
    EXPECT_EQ(link.hoverBorderColor, Rgb(240, 240, 240));
    EXPECT_EQ(link.font, (LinkFont{"Tahoma", -11, true}));
    EXPECT_EQ(w.log, (std::vector<std::string>{"notify", "tooltip"}));

    w.rect = Rect{0, 0, 200, 40};  // a later size change is not taken
    RecordingCanvas canvas;
    link.OnPaint(canvas);
    // The border has the same colour as the fill, so the box has no visible outline while the
    // pointer is away.
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{
                                "box 60x13 0 " + std::to_string(Rgb(240, 240, 240)) + " " +
                                    std::to_string(Rgb(240, 240, 240)),
                                "text click here 36 " + std::to_string(Rgb(50, 100, 250))}));
    EXPECT_TRUE(canvas.lastFont.underline);
}

TEST(LinkControl, HoverEntersOnceAndLeavesByPolling) {
    FakeLinkWindow w;
    CSimpleLink link(w);
    link.PreSubclassWindow();
    // Drops the entries made by attaching, so the logs below start with the first hover.
    w.log.clear();
    link.OnMouseMove();
    link.OnMouseMove();  // no restart, no second font
    EXPECT_TRUE(link.hovering);
    EXPECT_EQ(w.log, (std::vector<std::string>{"hoverFont", "timer 11 100"}));

    link.OnTimer(11);  // still inside
    EXPECT_TRUE(link.hovering);
    link.OnTimer(3);          // other timers change nothing
    // The box runs from 0 to 60, so x = 60 tests the edge itself, which already counts as outside.
    w.cursor = Point{60, 5};  // right of the box: outside
    link.OnTimer(11);
    EXPECT_FALSE(link.hovering);
    // The log still begins with the two entries checked before, which shows that neither the poll
    // inside the box nor timer 3 logged anything. Leaving stops the timer before it restores the
    // font and redraws.
    EXPECT_EQ(w.log,
              (std::vector<std::string>{"hoverFont", "timer 11 100", "kill 11", "font", "redraw"}));
}

TEST(LinkControl, ClickOpensTheAddressWhenSet) {
    FakeLinkWindow w;
    CSimpleLink link(w);
    link.PreSubclassWindow();
    link.OnLButtonUp();
    EXPECT_TRUE(w.opened.empty()) << "no address, no page";
    link.SetURL("http://www.plenwick.example/plenwick/");
    link.OnLButtonUp();
    EXPECT_EQ(w.opened, std::vector<std::string>{"http://www.plenwick.example/plenwick/"});
    // The call inside this check is what logs the "hand" entry read on the next line.
    EXPECT_FALSE(link.OnSetCursor());
    EXPECT_EQ(w.log.back(), "hand");
}

TEST(AboutBox, LinksGetTheirPagesAndTips) {
    FakeLinkWindow home;
    // Has to be in place before the dialog attaches its links, because a link reads its caption
    // from the window at that moment.
    home.text = "www.plenwick.example";
    FakeLinkWindow contact;
    CAboutDlg about(home, contact);
    EXPECT_TRUE(about.OnInitDialog());
    EXPECT_EQ(about.homePageLink.caption, "www.plenwick.example");
    // Attaching empties an address, so these checks also show that the dialog sets the addresses
    // after it attaches the links.
    EXPECT_EQ(about.homePageLink.url, "http://www.plenwick.example/plenwick/");
    EXPECT_EQ(about.contactLink.url, "http://www.plenwick.example/contact.php");
    EXPECT_EQ(home.tips, std::vector<std::string>{"Go to home page"});
    EXPECT_EQ(contact.tips, std::vector<std::string>{"Contact Form"});
}

TEST(AboutBox, TemplateInPixels) {
    const DialogTemplate& t = AboutTemplate();
    EXPECT_EQ(t.caption, "About Plenwick");
    // An assertion that stops the test, since the lines below index items up to 6 and would read
    // past the end of a shorter list.
    ASSERT_EQ(t.items.size(), 8u);
    EXPECT_EQ(t.items[1].text, "Plenwick 1.2.1");
    EXPECT_EQ(t.items[3].id, kIdOkButton);
    // Tahoma 8 pt at 96 dpi: base units 6 x 13.
    EXPECT_EQ(DialogUnitsToPixels(t.box, 6, 13), (Rect{0, 0, 305, 140}));
    // A horizontal dialog unit is a quarter of the base width, 6 / 4 = 1.5 pixels, and a vertical
    // one an eighth of the base height, 13 / 8 = 1.625. The left edge 137 in the next check is no
    // multiple of 1.5, so these numbers also depend on how the conversion rounds.
    EXPECT_EQ(DialogUnitsToPixels(t.items[3].box, 6, 13), (Rect{219, 109, 294, 132}));
    EXPECT_EQ(DialogUnitsToPixels(t.items[6].box, 6, 13), (Rect{137, 60, 247, 73}));
}
