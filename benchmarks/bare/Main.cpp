/*
 * Measures a window that holds nothing but the shop front, and prints its time to the first frame
 * and its resident memory.
 */
#include "benchmarks/measure/Figures.h"
#include "benchmarks/measure/FrameWatcher.h"
#include "benchmarks/measure/ProcessUsage.h"
#include "benchmarks/measure/ShopFront.h"
#include "tests/support/HostWindow.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    using namespace parvelo::benchmarks;

    const QApplication application(argc, argv);
    QWidget window;
    // The application object already exists, so its start-up is not counted, but filling the
    // window is.
    const Milliseconds firstFrame = timeToFrame(paintsInside(&window), [&] {
        window.resize(parvelo::test::phoneSize);
        addShopFront(window);
        window.show();
    });
    print({{"firstFrameMs", firstFrame.count()}, {"residentMb", residentMegabytes()}});
}
