// The About box: template 100 laid out in pixels by the dialog font, with
// the two hyperlink controls.
#include "platform/qt/qt_about_box.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <memory>

#include "about/about_dlg.h"
#include "common/scale.h"
#include "platform/qt/interface_scale.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_resources.h"
#include "resources/resource_ids.h"
#include "settings/web_links.h"

namespace {

QColor ToQColor(Colorref c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

QFont ToQFont(const LinkFont& f) {
    QFont font(QString::fromStdString(f.face));
    // Its size at 96 dpi, at the dialog's scale as the rest of the box.
    font.setPixelSize(ScaledSide(std::abs(f.height), InterfaceScale()));
    font.setUnderline(f.underline);
    return font;
}

// A static control carrying a hyperlink.
class LinkLabel : public QWidget, public LinkWindow, public LinkCanvas {
  public:
    // The label is both the window and the canvas of its CSimpleLink: Qt's events go to link_,
    // which calls back through the overrides below. Mouse tracking delivers moves with no button
    // held, which hovering needs.
    LinkLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
        setMouseTracking(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (link_ != nullptr) {
                link_->OnTimer(kLinkHoverTimer);
            }
        });
    }
    // The link is not owned. It is null until RunAboutBox sets it and again after the dialog
    // closes, so each handler tests it first.
    void SetLink(CSimpleLink* link) { link_ = link; }

    // LinkWindow.
    void AddNotifyStyle() override {}
    std::string WindowText() override { return text_.toStdString(); }
    Rect ClientRect() override { return Rect{0, 0, width(), height()}; }
    Colorref ButtonFaceColor() override {
        const QColor c = palette().color(QPalette::Button);
        return Rgb(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                   static_cast<uint8_t>(c.blue()));
    }
    void CreateToolTip() override {}
    void AddToolTip(const std::string& text) override { setToolTip(QString::fromStdString(text)); }
    // The font itself is not kept, since DrawText is handed one at each call; only the redraw is
    // acted on.
    void SetFont(bool, bool redraw) override {
        if (redraw) {
            update();
        }
    }
    // Paints before returning, unlike the update() in SetFont, which waits for the event loop.
    void UpdateWindow() override { repaint(); }
    void RedrawWindow() override { repaint(); }
    // One timer serves whatever id is given, and its timeout reports kLinkHoverTimer. It repeats
    // until KillTimer, and a second start replaces the interval.
    void SetTimer(uint32_t, uint32_t ms) override { timer_.start(static_cast<int>(ms)); }
    void KillTimer(uint32_t) override { timer_.stop(); }
    // Relative to the label's top left corner, so a pointer to the left or above gives negative
    // values.
    Point CursorPosClient() override {
        const QPoint p = mapFromGlobal(QCursor::pos());
        return Point{p.x(), p.y()};
    }
    void SetHandCursor() override { setCursor(Qt::PointingHandCursor); }
    void OpenUrl(const std::string& url) override {
        if (!OpenPageInBrowser(url)) {
            QMessageBox box(QMessageBox::Warning, "Plenwick",
                            QString::fromStdString(PageNotOpenedText(url)), QMessageBox::Ok,
                            window());
            box.setTextInteractionFlags(Qt::TextSelectableByMouse);
            box.exec();
        }
    }

    // LinkCanvas.
    void StrokeAndFillRoundRect(const Rect& r, int32_t corner, Colorref border,
                                Colorref fill) override {
        // A painter on a widget works only during its paint event, so the link may draw only from
        // OnPaint. Each drawing method closes its painter on return, because a widget takes one
        // active painter at a time.
        QPainter p(this);
        p.setPen(ToQColor(border));
        p.setBrush(ToQColor(fill));
        // A one-pixel outline reaches a pixel beyond the rectangle's width, so 100 pixels are
        // asked for as 99. The corner is a full diameter and Qt wants a radius: 6 becomes 3.
        p.drawRoundedRect(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1), corner / 2.0,
                          corner / 2.0);
    }
    void DrawText(const std::string& text, const Rect& r, uint32_t, const LinkFont& font,
                  Colorref color) override {
        QPainter p(this);
        p.setFont(ToQFont(font));
        p.setPen(ToQColor(color));
        p.drawText(QRect(r.left, r.top, r.Width(), r.Height()), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(text));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (link_ != nullptr) {
            link_->OnPaint(*this);
        }
    }
    // Does the work of two Windows messages, in their order there: the cursor is set first, then
    // the move is handled.
    void mouseMoveEvent(QMouseEvent*) override {
        if (link_ != nullptr) {
            link_->OnSetCursor();
            link_->OnMouseMove();
        }
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        if (link_ != nullptr) {
            link_->OnLButtonUp();
        }
    }

  private:
    QString text_;
    CSimpleLink* link_ = nullptr;
    QTimer timer_;
};

}  // namespace

// Builds the dialog from the template, attaches the links, lets `prepare` adjust the finished
// window and blocks until it closes. The child controls belong to the dialog and go with it.
void RunAboutBox(const std::function<void(QWidget&)>& prepare) {
    const DialogTemplate& t = AboutTemplate();
    QDialog dialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(QString::fromStdString(t.caption));
    // "MS Shell Dlg" 8 pt stands for Tahoma at 11 pixels at 96 dpi; the
    // dialog units, and with them the whole box, follow the font's size.
    const double scale = InterfaceScale();
    QFont font("Tahoma");
    font.setPixelSize(ScaledSide(11, scale));
    dialog.setFont(font);
    const QFontMetrics metrics(font);
    // The average letter width, rounded, as Windows reckons it for dialog units: 52 letters
    // measuring 338 pixels give 338 / 26 = 13, then (13 + 1) / 2 = 7.
    const int baseX =
        (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 +
         1) /
        2;
    const int baseY = metrics.height();
    const Rect size = DialogUnitsToPixels(t.box, baseX, baseY);
    dialog.setFixedSize(size.Width(), size.Height());

    // Slot 0 is the home page and slot 1 the contact link, the order CAboutDlg takes them in
    // below.
    LinkLabel* links[2] = {nullptr, nullptr};
    for (const DialogItem& item : t.items) {
        const Rect r = DialogUnitsToPixels(item.box, baseX, baseY);
        const QRect geometry(r.left, r.top, r.Width(), r.Height());
        const QString text = QString::fromStdString(item.text);
        switch (item.kind) {
            case DialogItemKind::Icon: {
                auto* icon = new QLabel(&dialog);
                const int side = ScaledSide(32, scale);
                icon->setPixmap(MakeIconPixmap(kIdiSmallIcon, side));
                // Only the position comes from the template; the size is that of the scaled
                // picture, so the icon is not cropped.
                icon->setGeometry(geometry.x(), geometry.y(), side, side);
                break;
            }
            case DialogItemKind::Text: {
                auto* label = new QLabel(text, &dialog);
                // Keeps Qt from guessing that the text is rich text and reading markup in it.
                label->setTextFormat(Qt::PlainText);
                label->setGeometry(geometry);
                break;
            }
            case DialogItemKind::DefaultButton: {
                auto* ok = new QPushButton(text, &dialog);
                ok->setDefault(true);
                ok->setGeometry(geometry);
                QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
                break;
            }
            case DialogItemKind::Link: {
                auto* link = new LinkLabel(text, &dialog);
                link->setGeometry(geometry);
                // Any link whose id is not the home page's lands in slot 1.
                links[item.id == kIdcHomePageLink ? 0 : 1] = link;
                break;
            }
        }
    }
    // Both are dereferenced next, so a template lacking either link shows no box.
    if (links[0] == nullptr || links[1] == nullptr) {
        return;
    }
    // Declared after the dialog, so it is destroyed before the labels that point into it.
    CAboutDlg about(*links[0], *links[1]);
    links[0]->SetLink(&about.homePageLink);
    links[1]->SetLink(&about.contactLink);
    about.OnInitDialog();
    prepare(dialog);
    dialog.exec();
    // The labels outlive `about`, so their pointers are cleared while it still exists.
    links[0]->SetLink(nullptr);
    links[1]->SetLink(nullptr);
}
