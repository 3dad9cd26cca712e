#include <gtest/gtest.h>

#include <QApplication>

// The windows and the download worker need an application object and its event loop.
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
