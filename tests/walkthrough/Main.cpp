#include "tests/support/IsolatedHome.h"
#include "tests/walkthrough/Walkthrough.h"

#include <QApplication>
#include <cstdlib>
#include <exception>
#include <gtest/gtest.h>
#include <iostream>

int main(int argc, char** argv)
{
    // The host window reports a click that misses as a test's failure, which must end the walk too.
    GTEST_FLAG_SET(throw_on_failure, true);
    qputenv("QT_SCALE_FACTOR", "2");

    const parvelo::test::IsolatedHome home;
    const QApplication application(argc, argv);
    QApplication::setApplicationName("parvelo-walkthrough");
    try {
        parvelo::test::Walkthrough(PARVELO_SCREENS_DIR "/purchase").run();
    } catch (const std::exception& error) {
        std::cerr << "The purchase failed. " << error.what() << std::endl;
        return EXIT_FAILURE;
    }
    std::cout << "result: success" << std::endl;
    return EXIT_SUCCESS;
}
