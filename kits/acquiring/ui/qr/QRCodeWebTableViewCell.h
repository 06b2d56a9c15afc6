#pragma once

#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/View.h"
#include "platform/web/WebView.h"

#include <QString>
#include <functional>
#include <optional>

namespace parvelo::acquiring {

/// A row of the payment sheet with the QR code that the acquirer sent as an SVG picture.
class QRCodeWebTableViewCell final : public ui::View {
public:
    explicit QRCodeWebTableViewCell(QWidget* parent = nullptr);

    [[nodiscard]] web::WebView* webView() const { return m_webView; }
    [[nodiscard]] ui::ActivityIndicator* activityView() const { return m_activityView; }
    [[nodiscard]] ui::Label* labelTitle() const { return m_labelTitle; }
    [[nodiscard]] ui::Button* buttonShare() const { return m_buttonShare; }

    /// Also hides the share button.
    void showSvg(const QString& svg, const std::optional<QString>& title);

    std::function<void()> onButtonShareTouch;

private:
    void arrange();

    ui::View* m_viewBorder;
    web::WebView* m_webView;
    ui::ActivityIndicator* m_activityView;
    ui::Label* m_labelTitle;
    ui::Button* m_buttonShare;
};

} // namespace parvelo::acquiring
