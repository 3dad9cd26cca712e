#include <QApplication>

#include <gtest/gtest.h>

// The frame is a widget: every test runs inside one application object (offscreen).
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
