#include <QCoreApplication>

#include <gtest/gtest.h>

// The download worker hands its callbacks to the thread that owns the application object.
int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
