#include <gtest/gtest.h>

#include <QApplication>

// The walk runs without a screen: the report libraries then log their message boxes instead of
// waiting for a person to close them.
int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
