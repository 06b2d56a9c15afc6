#include "platform/web/engine/QuietEngineStart.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>
#include <cstring>
#include <utility>

namespace parvelo::web {
namespace {

constexpr char engineStartCategory[] = "qt.webenginecontext";

/// The application's filter (or Qt's, which applies the logging rules) while ours stands in for it.
QLoggingCategory::CategoryFilter previousFilter = nullptr;

bool isEngineStartQuieted = false;

void withoutEngineStartDump(QLoggingCategory* category)
{
    if (previousFilter)
        previousFilter(category);
    if (std::strcmp(category->categoryName(), engineStartCategory) == 0)
        category->setEnabled(QtInfoMsg, false);
}

/// Whether the application's rules or filter turn the dump on: information is off by default in a category made to
/// start at warnings, so only a rule or a filter that names it turns it on.
bool isDumpAskedFor()
{
    const QLoggingCategory probe(engineStartCategory, QtWarningMsg);
    return probe.isInfoEnabled();
}

} // namespace

QuietEngineStart::QuietEngineStart()
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return;
    if (std::exchange(isEngineStartQuieted, true) || isDumpAskedFor())
        return;
    // While it stands, a filter that the application installs from another thread would be replaced by the
    // application's previous one when this one goes; the engine starts within a few milliseconds of this.
    previousFilter = QLoggingCategory::installFilter(&withoutEngineStartDump);
    m_isQuieting = true;
}

QuietEngineStart::~QuietEngineStart()
{
    // Runs the application's filter over every category again, which turns the category's information back on for
    // the application's own use; the engine prints the dump only as it starts.
    if (m_isQuieting)
        QLoggingCategory::installFilter(std::exchange(previousFilter, nullptr));
}

} // namespace parvelo::web
