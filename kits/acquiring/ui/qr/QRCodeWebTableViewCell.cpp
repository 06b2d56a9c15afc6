/*
 * Shows an SVG code inside a bordered box by wrapping it in a small HTML page for a web view.
 * showSvg sets the title, starts the spinner and loads the page; the web view's callbacks stop the
 * spinner however the load ends. The share button forwards taps to onButtonShareTouch, but each
 * showSvg hides it, so an owner that wants it must show it afterwards.
 */
#include "kits/acquiring/ui/qr/QRCodeWebTableViewCell.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "platform/core/Callback.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace parvelo::acquiring {

namespace {

constexpr QSize codeSize(240, 240);
constexpr QMargins insets(16, 16, 16, 16);
constexpr QMargins borderInsets(20, 20, 20, 20);
constexpr int spacing = 16;
constexpr double borderCornerRadius = 20;
constexpr QRgb borderBackground = 0xF6F7F8;
constexpr QRgb titleColor = 0x333333;

// As a CSS background, the picture can neither run a script nor load anything.
constexpr char pageHead[] = "<!DOCTYPE html>\n"
                            "<head>\n"
                            "\t<meta charset=\"UTF-8\">\n"
                            "\t<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n"
                            "\t<title>QR-code</title>\n"
                            "\t<style>\n"
                            "\t\tbody {\n"
                            "\t\t\tmargin:0;\n"
                            "\t\t\tpadding:0;\n"
                            "\t\t}\n"
                            "\t\t.qr {\n"
                            "\t\t\tdisplay: flex;\n"
                            "\t\t\tflex-direction: column;\n"
                            "\t\t\tjustify-content: center;\n"
                            "\t\t\theight: 100vh;\n"
                            "\t\t\tbackground-repeat: no-repeat;\n"
                            "\t\t\tbackground-size: contain;\n"
                            "\t\t\twidth: 100%;\n"
                            "\t\t\tbackground-position: center;\n"
                            "\t\t\tbackground-image:url('data:image/svg+xml;base64,";
// Starts by closing the quoted url that pageHead leaves open, so the encoded picture must stand
// directly between the two with nothing added.
constexpr char pageTail[] = "')\n"
                            "\t\t}\n"
                            "\t</style>\n"
                            "</head>\n"
                            "<body>\n"
                            "\t<div class=\"qr\"/>\n"
                            "</body>\n"
                            "</html>";

} // namespace

// Members are initialised in the order of their declaration, so m_viewBorder must stay declared
// before the controls that take it as their parent.
QRCodeWebTableViewCell::QRCodeWebTableViewCell(QWidget* parent)
    : ui::View(parent)
    , m_viewBorder(new ui::View(this))
    , m_webView(new web::WebView(m_viewBorder))
    , m_activityView(new ui::ActivityIndicator(ui::ActivityIndicator::Style::medium, m_viewBorder))
    , m_labelTitle(new ui::Label(m_viewBorder))
    , m_buttonShare(new ui::Button(KorvoUILocalizable::buttonShare(), m_viewBorder))
{
    m_viewBorder->setCornerRadius(borderCornerRadius);
    m_viewBorder->setBackgroundColor(ui::Color::rgb(borderBackground));
    m_labelTitle->setTextColor(ui::Color::rgb(titleColor));
    m_labelTitle->setTextAlignment(ui::TextAlignment::center);
    m_labelTitle->setNumberOfLines(0);
    // The callback is looked up at the tap, so it may be set or replaced after construction.
    m_buttonShare->onTap = [this] { callIfSet(onButtonShareTouch); };

    const auto stopSpinner = [this] { m_activityView->stopAnimating(); };
    // Finishing, stopping and failing each need the handler, or the spinner would keep turning
    // over a page that is no longer loading.
    m_webView->onFinished = stopSpinner;
    m_webView->onStopped = stopSpinner;
    m_webView->onFailed = [stopSpinner](const Error&) { stopSpinner(); };
    m_webView->setFixedSize(codeSize);
    m_webView->setUserInteractionEnabled(false);
    arrange();
}

void QRCodeWebTableViewCell::showSvg(const QString& svg, const std::optional<QString>& title)
{
    m_labelTitle->setText(title.value_or(QString()));
    // A missing title and an empty one are treated alike: the label is hidden, and the column
    // layout then gives it no space.
    m_labelTitle->setHidden(m_labelTitle->text().isEmpty());
    m_buttonShare->hide();
    m_activityView->startAnimating();
    // Base64 has no quote character, so the picture's text cannot end the CSS string early. It
    // grows by a third: 3000 bytes of SVG become 4000 characters.
    m_webView->loadHtml(pageHead + QString::fromLatin1(svg.toUtf8().toBase64()) + pageTail);
}

void QRCodeWebTableViewCell::arrange()
{
    // Both widgets share one grid cell. The spinner was created after the web view under the same
    // parent, so it is stacked above it.
    auto* code = new QGridLayout;
    code->addWidget(m_webView, 0, 0, Qt::AlignCenter);
    code->addWidget(m_activityView, 0, 0, Qt::AlignCenter);

    auto* column = new QVBoxLayout(m_viewBorder);
    column->setContentsMargins(borderInsets);
    column->setSpacing(spacing);
    column->addWidget(m_labelTitle);
    column->addLayout(code);
    column->addWidget(m_buttonShare);

    // The code needs a row at least 240 + 2 * 20 + 2 * 16 = 312 wide.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(insets);
    layout->addWidget(m_viewBorder);
}

} // namespace parvelo::acquiring
