#include "platform/qt/qt_dialogs.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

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

void QtDialogs::ShowAboutBox() {
    RunAboutBox(nullptr);
}

void QtDialogs::ShowMessage(const std::string& title, const std::string& text) {
    // Each box stays until the user closes it, whatever opens after it.
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromStdString(title),
                                QString::fromStdString(text), QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box->show();
}

void QtDialogs::ShowMessageAndWait(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.exec();
}

std::optional<std::string> QtDialogs::AskSavePictureName() {
    const QString chosen = QFileDialog::getSaveFileName(
        nullptr, "Save Picture", QDir::homePath() + "/plenwick.png", "PNG pictures (*.png)");
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    QString path = chosen;
    if (!path.endsWith(".png", Qt::CaseInsensitive)) {
        path += ".png";
    }
    return path.toStdString();
}

std::optional<Colorref> QtDialogs::ChooseColour(Colorref initial) {
    const QColor chosen = QColorDialog::getColor(
        QColor(RedOf(initial), GreenOf(initial), BlueOf(initial)), nullptr, "Line Colour");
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
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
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
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    TakeKeyboardOnceShown(box);
    return box.exec() == QMessageBox::Yes;
}
