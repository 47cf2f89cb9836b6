#include <gtest/gtest.h>

#include <QApplication>

// The fonts of the PDF canvas and the progress window need an application object; headless unless
// told otherwise, so that listing the tests works without a display too.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
