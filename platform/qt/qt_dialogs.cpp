#include "platform/qt/qt_dialogs.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "platform/qt/interface_scale.h"
#include "platform/qt/qt_about_box.h"

namespace {

// A dialog asked for from the tray or the overlay gets the keyboard: the
// user is about to type into it.
void TakeKeyboardOnceShown(QWidget& dialog) {
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.raise();
        dialog.activateWindow();
    });
}

}  // namespace

void QtDialogs::BelongToOverlay(QWidget& dialog) const {
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Not a Qt parent: the overlay's window may be made anew while a dialog
    // is open (a compositing manager starting), which would take a child
    // with it. A transient parent is only a hint to the window manager.
    QWidget* overlay = overlay_ ? overlay_() : nullptr;
    if (overlay != nullptr && overlay->windowHandle() != nullptr) {
        dialog.winId();
        dialog.windowHandle()->setTransientParent(overlay->windowHandle());
    }
}

void QtDialogs::ShowAboutBox() {
    RunAboutBox([this](QWidget& dialog) { BelongToOverlay(dialog); });
}

void QtDialogs::ShowMessage(const std::string& title, const std::string& text) {
    // Each box stays until the user closes it, whatever opens after it.
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromStdString(title),
                                QString::fromStdString(text), QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);  // an address can be copied
    BelongToOverlay(*box);
    box->show();
}

void QtDialogs::ShowMessageAndWait(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok);
    BelongToOverlay(box);
    box.exec();
}

std::optional<std::string> QtDialogs::AskSavePictureName() {
    // Qt's own dialog: a desktop's native one would not be kept above.
    QFileDialog dialog(nullptr, "Save Picture", QDir::homePath() + "/plenwick.png",
                       "PNG pictures (*.png)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // Room for a long path and the folder's list at any scale.
    dialog.resize(dialog.sizeHint().expandedTo(QSize(720, 440) * InterfaceScale()));
    BelongToOverlay(dialog);
    TakeKeyboardOnceShown(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    QString path = dialog.selectedFiles().front();
    if (!path.endsWith(".png", Qt::CaseInsensitive)) {
        path += ".png";
    }
    return path.toStdString();
}

std::optional<Colorref> QtDialogs::ChooseColour(Colorref initial) {
    QColorDialog dialog(QColor(RedOf(initial), GreenOf(initial), BlueOf(initial)));
    dialog.setWindowTitle("Line Colour");
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    BelongToOverlay(dialog);
    TakeKeyboardOnceShown(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QColor chosen = dialog.selectedColor();
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return Rgb(static_cast<uint8_t>(chosen.red()), static_cast<uint8_t>(chosen.green()),
               static_cast<uint8_t>(chosen.blue()));
}

std::optional<std::string> QtDialogs::AskText(const std::string& title, const std::string& prompt) {
    QInputDialog dialog;
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    BelongToOverlay(dialog);
    TakeKeyboardOnceShown(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue().toStdString();
}

bool QtDialogs::AskYesNo(const std::string& title, const std::string& question) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title),
                    QString::fromStdString(question), QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    BelongToOverlay(box);
    TakeKeyboardOnceShown(box);
    return box.exec() == QMessageBox::Yes;
}
