#include "platform/web/WebView.h"
#include "tests/support/Wait.h"

#include <QAccessible>
#include <QApplication>
#include <cstdio>
#include <string_view>

// Runs as a host application of the desktop it is started on, which shows two of the SDK's web views, one after the
// other:
//
//     reader_web_view_host [awaiting-reader]
//         with the argument, first waits until an assistive technology is active. Prints "reader active" or
//         "no reader" as each view shows, and "shown" once both have shown their page.

int main(int argc, char** argv)
{
    using parvelo::test::waitUntil;

    const QApplication application(argc, argv);
    const bool awaitsReader = argc > 1 && std::string_view(argv[1]) == "awaiting-reader";
    if (awaitsReader && !waitUntil([] { return QAccessible::isActive(); })) {
        std::fputs("no reader became active\n", stderr);
        return 1;
    }
    for (int view = 0; view < 2; ++view) {
        parvelo::web::WebView page;
        bool finished = false;
        page.onFinished = [&] { finished = true; };
        page.loadHtml("<p>Введите код из СМС</p>");
        page.resize(320, 240);
        page.show();
        std::puts(QAccessible::isActive() ? "reader active" : "no reader");
        if (!waitUntil([&] { return finished; })) {
            std::fputs("the page did not load\n", stderr);
            return 1;
        }
    }
    std::puts("shown");
    return 0;
}
