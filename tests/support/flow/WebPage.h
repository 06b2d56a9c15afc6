#pragma once

#include "tests/support/HostWindow.h"

#include <QString>
#include <optional>

namespace parvelo::web {
class WebView;
}

namespace parvelo::test {

/// The page in the top screen's web view. Scripts only find its elements; the input is real.
///
/// Every call waits for its element, which a CSS selector names, and throws when that does not come.
class WebPage {
public:
    explicit WebPage(HostWindow& host);

    /// Waits until the element is enabled and the page is painted, and gives the element's middle in the window.
    QPoint waitForElement(const QString& selector);
    void waitForFocusIn(const QString& selector);
    void click(const QString& selector);
    void type(const QString& selector, const QString& text);

    /// Whether the element is there now; this one call does not wait for it.
    [[nodiscard]] bool shows(const QString& selector) const;
    /// The document's title now; none while there is no page.
    [[nodiscard]] std::optional<QString> title() const;

private:
    [[nodiscard]] web::WebView* view() const;
    [[nodiscard]] bool isPainted() const;
    /// The text value of an expression about `element`; none while there is no such page or element.
    [[nodiscard]] std::optional<QString> ask(const QString& selector, const QString& expression) const;

    HostWindow& m_host;
};

} // namespace parvelo::test
