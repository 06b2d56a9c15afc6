#include "platform/web/WebView.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QSet>
#include <cstdio>
#include <mutex>
#include <string_view>

// Runs as a merchant's application that shows two of the SDK's web views, one after the other, given the logging rule
// "shop.rules.debug=false" in QT_LOGGING_RULES:
//
//     web_console_host [own-filter]
//         with the argument, installs a filter of its own before it shows the view, which turns debug messages of the
//         category "shop.filtered" off and notes each category that it decides for.
//
// Once both pages have loaded, prints "kept" if the application's rule still holds, and with its filter, if that filter
// is still the one installed, saw the engine's category and decides for a category made after the pages.

namespace {

std::mutex seenMutex;
QSet<QString> seen;
QLoggingCategory::CategoryFilter qtFilter = nullptr;

/// Installing it runs it over the categories that exist before Qt's filter is known, whose levels Qt's filter has set.
void shopFilter(QLoggingCategory* category)
{
    if (qtFilter)
        qtFilter(category);
    const QString name = category->categoryName();
    if (name == "shop.filtered")
        category->setEnabled(QtDebugMsg, false);
    const std::scoped_lock lock(seenMutex);
    seen.insert(name);
}

bool wasSeen(const QString& name)
{
    const std::scoped_lock lock(seenMutex);
    return seen.contains(name);
}

bool fails(bool failed, const char* complaint)
{
    if (failed)
        std::fprintf(stderr, "%s\n", complaint);
    return failed;
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const bool hasOwnFilter = argc > 1 && std::string_view(argv[1]) == "own-filter";
    if (hasOwnFilter)
        qtFilter = QLoggingCategory::installFilter(&shopFilter);

    for (int view = 0; view < 2; ++view) {
        parvelo::web::WebView page;
        bool finished = false;
        page.onFinished = [&] { finished = true; };
        page.loadHtml("<p>Корзина</p>");
        page.resize(320, 240);
        page.show();
        if (fails(!parvelo::test::waitUntil([&] { return finished; }), "a page did not load"))
            return 1;
    }

    const QLoggingCategory rules("shop.rules");
    bool failed = fails(rules.isDebugEnabled(), "the application's rule was lost");
    if (hasOwnFilter) {
        const QLoggingCategory filtered("shop.filtered");
        failed |= fails(QLoggingCategory::installFilter(&shopFilter) != &shopFilter, "another filter is installed");
        failed |= fails(!wasSeen("qt.webenginecontext"), "the filter did not see the engine's category");
        failed |= fails(!wasSeen("shop.filtered") || filtered.isDebugEnabled(),
                        "the filter does not decide for a category made after the page");
    }
    if (failed)
        return 1;
    std::puts("kept");
    return 0;
}
