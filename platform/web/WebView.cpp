#include "platform/web/WebView.h"

#include "platform/web/PageLoader.h"

namespace parvelo::web {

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
