#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// One QApplication for every test; a private runtime folder keeps Qt from
// warning about (or writing to) the user's own.
int main(int argc, char** argv)
{
    QTemporaryDir runtime;
    // On Wayland the display's socket is in the runtime folder given.
    if (qgetenv("QT_QPA_PLATFORM") != "wayland")
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
