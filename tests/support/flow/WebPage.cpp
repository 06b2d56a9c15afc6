/*
 * Finds elements by script in the visible web view and acts on them with the host window's mouse
 * and keyboard. Each query goes through `ask`, which gives nothing when the page, the element or
 * the answer is missing, so the waits simply ask again.
 */
#include "tests/support/flow/WebPage.h"

#include "platform/web/WebView.h"
#include "tests/support/Wait.h"
#include "tests/support/flow/Await.h"

#include <QImage>
#include <memory>

namespace parvelo::test {

namespace {

// Gives the middle as text: a box at 10, 20 that is 100 wide and 40 high yields "60 40". A
// disabled element yields null, so the wait goes on.
constexpr char middleWhenEnabled[] = R"(element.disabled ? null : (box =>
    `${Math.round(box.x + box.width / 2)} ${Math.round(box.y + box.height / 2)}`)(element.getBoundingClientRect()))";

/// A page that is replaced while it runs a script may never answer.
constexpr std::chrono::seconds scriptPatience{2};

} // namespace

WebPage::WebPage(HostWindow& host)
    : m_host(host)
{
}

QPoint WebPage::waitForElement(const QString& selector)
{
    std::optional<QString> middle;
    await(m_host, selector + " on a web page", [&] {
        middle = isPainted() ? ask(selector, middleWhenEnabled) : std::nullopt;
        return middle.has_value();
    });
    const QPoint inPage(middle->section(' ', 0, 0).toInt(), middle->section(' ', 1, 1).toInt());
    return m_host.frameOf(view()).topLeft() + inPage;
}

void WebPage::waitForFocusIn(const QString& selector)
{
    waitForElement(selector);
    // An element can match `:focus` in a document without the focus, where keys would not reach
    // it.
    await(m_host, "the focus in " + selector,
          [&] { return ask(selector, "String(document.hasFocus() && element.matches(':focus'))") == "true"; });
}

void WebPage::click(const QString& selector)
{
    m_host.clickAt(waitForElement(selector));
}

void WebPage::type(const QString& selector, const QString& text)
{
    click(selector);
    waitForFocusIn(selector);
    m_host.type(text);
    // Needs the exact text, so the field must start empty and must not reformat what is typed.
    await(m_host, "the text in " + selector, [&] { return ask(selector, "element.value") == text; });
}

bool WebPage::shows(const QString& selector) const
{
    return ask(selector, "element.tagName").has_value();
}

web::WebView* WebPage::view() const
{
    for (QWidget* child :
         m_host.rootViewController()->topmostPresentedViewController()->view()->findChildren<QWidget*>()) {
        if (auto* page = dynamic_cast<web::WebView*>(child); page && page->isVisible())
            return page;
    }
    return nullptr;
}

bool WebPage::isPainted() const
{
    if (!view())
        return false;
    const QImage picture = view()->grab().toImage();
    QImage blank = picture;
    // A page of one single colour counts as not painted yet.
    blank.fill(picture.pixelColor(0, 0));
    return picture != blank;
}

std::optional<QString> WebPage::title() const
{
    return ask("html", "document.title");
}

std::optional<QString> WebPage::ask(const QString& selector, const QString& expression) const
{
    if (!view())
        return std::nullopt;
    // The outer optional says that the script has answered, the inner one whether it gave a value.
    // It is shared because an answer may come after the patience has run out.
    const auto answer = std::make_shared<std::optional<std::optional<QString>>>();
    // The selector stands between single quotes, so quotes inside it must be double. Without a
    // match, `element &&` gives null and the expression is not evaluated.
    const QString script =
        QString("(element => element && (%1))(document.querySelector('%2'))").arg(expression, selector);
    view()->evaluateJavaScript(script, [answer](std::optional<QString> value) { answer->emplace(std::move(value)); });
    return waitUntil([&] { return answer->has_value(); }, scriptPatience) ? **answer : std::nullopt;
}

} // namespace parvelo::test
