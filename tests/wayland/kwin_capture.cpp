// Takes a picture of an area of KWin's screen, in device pixels, through
// KWin's screenshot interface (org.kde.KWin.ScreenShot2 on the session
// bus; KWin must run with KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1), for the
// end-to-end test under KWin's virtual backend.
// Usage: kwin_capture X Y WIDTH HEIGHT OUT.png (X Y WIDTH HEIGHT logical)
#include <unistd.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Exits with 2 for a wrong argument count and 1 when the capture or the save fails.
int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: kwin_capture X Y WIDTH HEIGHT OUT.png\n");
        return 2;
    }
    // Must be set before the application object is made, because that is when Qt picks its
    // platform plugin. With offscreen the tool needs no display of its own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("kwin_capture: pipe");
        return 1;
    }
    QDBusMessage call = QDBusMessage::createMethodCall("org.kde.KWin", "/org/kde/KWin/ScreenShot2",
                                                       "org.kde.KWin.ScreenShot2", "CaptureArea");
    // The argument types form the D-Bus signature, so the casts to uint matter: plain ints for the
    // size would not match the method.
    call << std::atoi(argv[1]) << std::atoi(argv[2]) << static_cast<uint>(std::atoi(argv[3]))
         << static_cast<uint>(std::atoi(argv[4]))
         << QVariantMap{{"native-resolution", true}, {"include-cursor", false}}
         << QVariant::fromValue(QDBusUnixFileDescriptor(fds[1]));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
    // The message holds its own duplicate of the write end, so this one is no longer needed after
    // the call.
    close(fds[1]);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        std::fprintf(stderr, "kwin_capture: %s\n", reply.errorMessage().toStdString().c_str());
        return 1;
    }
    const QVariantMap results = qdbus_cast<QVariantMap>(reply.arguments().at(0));
    // The size comes from the reply, not from the arguments: those are logical, while the picture
    // is in device pixels. At scale 2 a 100 x 100 area gives 200 x 200.
    const int width = results.value("width").toInt();
    const int height = results.value("height").toInt();
    const int stride = results.value("stride").toInt();
    const auto format = static_cast<QImage::Format>(results.value("format").toInt());
    // Rows are stride bytes long, padding included: 800 x 200 rows make 160000 bytes. The cast
    // comes first so that the product is computed as size_t.
    std::vector<uchar> data(static_cast<size_t>(stride) * height);
    size_t got = 0;
    // One read from a pipe may return just a part, so the loop goes on until the promised number
    // of bytes is there.
    while (got < data.size()) {
        const ssize_t n = read(fds[0], data.data() + got, data.size() - got);
        if (n <= 0) {
            break;
        }
        got += static_cast<size_t>(n);
    }
    close(fds[0]);
    if (width <= 0 || height <= 0 || got != data.size()) {
        std::fprintf(stderr, "kwin_capture: a picture of %dx%d, %zu of %zu bytes\n", width, height,
                     got, data.size());
        return 1;
    }
    // QImage uses the buffer without copying it, so data must stay alive until the conversion
    // below has made its own pixels.
    const QImage image(data.data(), width, height, stride, format);
    if (!image.convertToFormat(QImage::Format_RGB32).save(argv[5], "PNG")) {
        std::fprintf(stderr, "kwin_capture: cannot write %s\n", argv[5]);
        return 1;
    }
    return 0;
}
