#include "support/TestApplication.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {
TestApplication::Factory &factory()
{
    static TestApplication::Factory function;
    return function;
}
} // namespace

bool TestApplication::setFactory(Factory function)
{
    factory() = std::move(function);
    return true;
}

std::unique_ptr<QApplication> TestApplication::create(int &argc, char **argv)
{
    if (factory())
        return factory()(argc, argv);
    return std::make_unique<QApplication>(argc, argv);
}

int main(int argc, char **argv)
{
    // Tests never need a display, except those that look at windows under a
    // real window manager on purpose (tests/scripts/WithWindowManager.sh).
    const QByteArray platform = qgetenv("ORVIK_TEST_QPA");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    const std::unique_ptr<QApplication> application = TestApplication::create(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
