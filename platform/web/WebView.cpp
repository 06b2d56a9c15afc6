#include "platform/web/WebView.h"

#include "platform/core/DeveloperLog.h"
#include "platform/web/PageLoader.h"

#include <QAccessible>
#include <QEvent>

namespace parvelo::web {
namespace {

/// The engine reads it once, as it starts, and gives its pages' contents to assistive technologies only where the
/// application has it set. The host's environment is not ours to change.
constexpr char engineAccessibilityVariable[] = "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY";

/// Tells the developer, once a process, that the screen reader now in use finds every page empty.
void noteUnreadablePages()
{
    static bool isNoted = false;
    if (isNoted || !QAccessible::isActive() || qEnvironmentVariableIsSet(engineAccessibilityVariable))
        return;
    isNoted = true;
    qCWarning(developerLog).noquote()
        << QString("ParveloSDK: an assistive technology is active, but %1 is not set: screen readers see the SDK's "
                   "web pages as empty; set %1=1 before QApplication.")
               .arg(engineAccessibilityVariable);
}

} // namespace

WebView::WebView(QWidget* parent)
    : WebView(Reach::network, parent)
{
}

WebView::WebView(Reach reach, QWidget* parent)
    : View(parent)
    , m_loader(std::make_unique<PageLoader>(*this, reach))
{
}

WebView::~WebView() = default;

void WebView::load(const net::HttpRequest& request)
{
    m_loader->load(request);
}

void WebView::loadHtml(const QString& html)
{
    m_loader->loadHtml(html);
}

bool WebView::event(QEvent* event)
{
    if (event->type() == QEvent::Show)
        noteUnreadablePages();
    return View::event(event);
}

QUrl WebView::url() const
{
    return m_loader->url();
}

void WebView::evaluateJavaScript(const QString& script, std::function<void(std::optional<QString>)> completion)
{
    m_loader->evaluateJavaScript(script, std::move(completion));
}

void WebView::allCookies(std::function<void(std::vector<net::HttpCookie>)> completion)
{
    m_loader->allCookies(std::move(completion));
}

} // namespace parvelo::web
