#include <gtest/gtest.h>

#include <QApplication>

// The fonts of the PDF canvas and the progress window need an application object.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
