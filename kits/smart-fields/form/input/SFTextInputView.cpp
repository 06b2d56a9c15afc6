/*
 * Builds a text field from its child views and lays them out around the text. Configuring sets the
 * contents and applying a style sets the looks; both finish with a layout, and the constructor
 * applies its style last, once the children exist. The text's frame comes first, and the
 * placeholder, symbol and accessory are placed from it. The reported height uses the same frame,
 * so that what a parent reserves agrees with what the layout needs.
 */
#include "kits/smart-fields/form/input/SFTextInputView.h"

#include "kits/design/buttons/BiggestTouchAreaButton.h"
#include "kits/design/colors/SmartFieldsColors.h"
#include "kits/smart-fields/form/input/FieldPalette.h"
#include "kits/smart-fields/form/input/SFSymbolViewFactory.h"
#include "platform/ui/controls/Accessibility.h"
#include "platform/ui/drawing/Font.h"
#include "platform/ui/gestures/TapGestureRecognizer.h"

#include <QResizeEvent>
#include <QtMath>
#include <algorithm>
#include <utility>

namespace parvelo::fields {

namespace {

constexpr double placeholderAlpha = 0.24;
constexpr int placeholderLeading = 5;
constexpr int clearButtonSide = 16;
constexpr int symbolFontSize = 17;
constexpr int customSymbolFontSize = 24;

// The size hint held within the view's limits, so a view of fixed size, such as the clear button,
// gets exactly that size.
QSize fittingSize(const QWidget& view)
{
    return view.sizeHint().expandedTo(view.minimumSize()).boundedTo(view.maximumSize());
}

/// The view at its own size, starting at `leading` and centred vertically on `row`.
void placeInRow(QWidget& view, int leading, const QRect& row)
{
    // In a row that starts at 20 and is 24 high, a view 16 high gets its top at 24, with 4 left on
    // either side.
    const QSize size = fittingSize(view);
    view.setGeometry({QPoint(leading, row.top() + (row.height() - size.height()) / 2), size});
}

} // namespace

SFTextInputView::SFTextInputView(const SFTextInputViewStyle& style)
    : m_textMargins(style.textView.margins)
    , m_lineMargins(style.lineView.margins)
    , m_textView(new CustomTextView(this))
    , m_placeholder(new ui::Label(m_textView))
    , m_lineView(new UnderlineView(this))
    , m_titleView(new FloatingTitleView(this))
    , m_userInteractiveView(new ui::Control(this))
{
    setObjectName(QStringLiteral("SmartFieldsContainer"));
    m_textView->setObjectName(QStringLiteral("SmartFieldsInputTextView"));
    m_userInteractiveView->hide();
    m_userInteractiveView->onTap = [this] { coveringViewTapped(); };
    new ui::TapGestureRecognizer(this, [this] {
        if (isTypingEnabled()) {
            becomeFirstResponder();
        }
    });
    setupPlaceholder();
    connectTextView();
    setState(m_state);
    apply(style);
}

void SFTextInputView::configure(const SFTextInputViewConfiguration& configuration)
{
    m_configuration = configuration;
    const SFTextInputViewBaseConfiguration& base = configuration.baseConfiguration;
    setTitle(base.title.value_or(QString()));
    m_placeholder->setText(base.placeholder.value_or(QString()));
    setSymbol(configuration.symbol);
    // An accessory from the configuration takes the place of the clear button, even when that is
    // enabled.
    if (configuration.accessoryView) {
        setAccessoryView(configuration.accessoryView);
    } else {
        setAccessoryView(base.clearButtonEnabled ? makeClearButton() : nullptr);
    }
    m_textView->capitalazedFirstLetter = configuration.textViewConfiguration.capitalazedFirstLetter;
    m_textView->setTraits(configuration.textViewConfiguration.traits);
    layoutSubviews();
}

void SFTextInputView::apply(const SFTextInputViewStyle& style)
{
    // Stored before the rest, because styling the symbol and laying out both read the style from
    // here.
    m_style = style;
    m_lineView->setLook(lineLook());
    m_textView->setTintColor(style.textView.tintColor);
    m_textView->setFont(style.textView.font);
    m_textView->setBackgroundColor(style.textView.backgroundColor);
    m_textView->setTextColor(textColor());
    m_titleView->setFont(style.title.font);
    m_titleView->setLook(titleLook(style.title.textColor));
    styleSymbolView();
    layoutSubviews();
}

void SFTextInputView::setDelegate(std::weak_ptr<SFTextInputViewDelegate> delegate)
{
    m_delegate = std::move(delegate);
}

void SFTextInputView::setUserInteractionType(UserInteractionType type)
{
    m_userInteractionType = std::move(type);
    m_textView->setUserInteractionEnabled(isTypingEnabled());
    m_userInteractiveView->setVisible(!isTypingEnabled());
    // The cover must be above its siblings to get their taps.
    m_userInteractiveView->raise();
    // A reader meets one field, its text, which it presses to begin editing as a tap on the cover does.
    ui::setStandInForReaders(*m_textView, isTypingEnabled() ? nullptr : m_userInteractiveView);
}

int SFTextInputView::heightForWidth(int width) const
{
    // The title adds nothing to the height, so the top margin has to hold it when it floats above
    // the text.
    return m_textMargins.top() + textFrame(width).height() + m_textMargins.bottom() + m_lineMargins.bottom();
}

void SFTextInputView::layoutSubviews()
{
    const QRect text = textFrame(width());
    const int wantedHeight = heightForWidth(width());
    m_textView->setGeometry(text);
    layoutAroundText(text);

    // Sized for the thicker of the two lines, so selecting the field does not change the frame:
    // widths of 1 and 1.5 both give 2.
    const int lineHeight = qCeil(std::max(m_style.lineView.selectedWidth, m_style.lineView.defaultWidth));
    m_lineView->setGeometry(m_lineMargins.left(), wantedHeight - m_lineMargins.bottom() - lineHeight,
                            width() - m_lineMargins.left() - m_lineMargins.right(), lineHeight);

    const int titleLeading = m_style.title.positionOffset.x() + m_style.textView.margins.left();
    // The title keeps its present vertical position, which its look controls; setting another here
    // would disturb a running animation.
    m_titleView->setGeometry(titleLeading, m_titleView->y(), width() - titleLeading,
                             ui::lineHeight(m_style.textView.font));

    // The cover ends where the accessory begins, so that the accessory still gets its own taps
    // while typing is off.
    m_userInteractiveView->setGeometry(0, 0, m_accessoryView ? accessoryLeading(width()) : width(), wantedHeight);
    // The children are placed by the wanted height even before the parent grants it; this asks the
    // parent's layout to catch up.
    if (wantedHeight != height()) {
        updateGeometry();
    }
}

void SFTextInputView::resizeEvent(QResizeEvent* event)
{
    // A resize without a valid old size is not a change from an earlier one, so the delegate hears
    // nothing of it.
    if (event->oldSize().isValid()) {
        tell(&SFTextInputViewDelegate::sfTextInputViewDidChangeBounds);
    }
}

void SFTextInputView::setupPlaceholder()
{
    m_placeholder->setTextColor(design::smartFieldsPrimaryText().withAlpha(placeholderAlpha));
    m_placeholder->setAlpha(0);
    m_placeholder->hide();
}

void SFTextInputView::setTitle(const QString& title)
{
    m_titleView->setText(title);
    m_textView->setAccessibleName(title);
    m_userInteractiveView->setAccessibleName(title);
}

void SFTextInputView::setSymbol(const std::optional<QString>& symbol)
{
    delete m_symbolView;
    m_symbolView = symbol ? SFSymbolViewFactory().makeSymbolView(*symbol, *this) : nullptr;
    // Matches the new label, which the factory hands over hidden.
    m_isSymbolHidden = true;
    styleSymbolView();
}

void SFTextInputView::setAccessoryView(QWidget* view)
{
    // The old view is hidden at once but deleted later, since the call may come from one of its
    // own handlers. Setting the same view again must not delete it.
    if (m_accessoryView && m_accessoryView != view) {
        m_accessoryView->hide();
        m_accessoryView->deleteLater();
    }
    m_accessoryView = view;
    if (view) {
        view->setParent(this);
        updateAccessoryViewVisibility();
    }
}

QWidget* SFTextInputView::makeClearButton()
{
    auto* button = new design::BiggestTouchAreaButton;
    button->setObjectName(QStringLiteral("SmartFieldsClearButton"));
    button->setAccessibleName(QStringLiteral("Очистить"));
    button->setImage(ui::Image::named(QStringLiteral("clearField"), QStringLiteral("BSFImages")));
    button->setFixedSize(clearButtonSide, clearButtonSide);
    // Tabbing to the button would end the editing, and so hide it.
    button->setFocusPolicy(Qt::NoFocus);
    button->onTap = [this] { clearButtonTapped(); };
    return button;
}

void SFTextInputView::styleSymbolView()
{
    if (!m_symbolView) {
        return;
    }
    // The smaller regular font goes with the default style as a whole; a style that differs from
    // it in any compared part gets the larger medium one.
    const bool isDefault = m_style == SFTextInputViewStyle::default_();
    m_symbolView->setFont(isDefault ? ui::systemFont(symbolFontSize)
                                    : ui::systemFont(customSymbolFontSize, ui::FontWeight::medium));
    m_symbolView->setTextColor(ui::Color::rgb(palette::secondaryText));
}

// Needs an accessory view, so callers check for one first. With a width of 320, a right line
// margin of 16 and an accessory 16 wide, it starts at 288.
int SFTextInputView::accessoryLeading(int width) const
{
    return width - m_lineMargins.right() - fittingSize(*m_accessoryView).width();
}

// With the accessory at 288, a right margin of 8 and a left one of 16, the text may be 264 wide. A
// symbol 20 wide cuts that to 244, and a text that wants only 50 gets 50, so that the symbol
// stands directly after it.
QRect SFTextInputView::textFrame(int width) const
{
    const int trailing = m_accessoryView ? accessoryLeading(width) - m_textMargins.right() : width;
    int textWidth = trailing - m_textMargins.left();
    if (m_symbolView) {
        textWidth = std::min(m_textView->sizeHint().width(), textWidth - m_symbolView->sizeHint().width());
    }
    return {m_textMargins.left(), m_textMargins.top(), textWidth, m_textView->heightForWidth(textWidth)};
}

void SFTextInputView::layoutAroundText(const QRect& text)
{
    // The placeholder is a child of the text view, so its position is relative to the text and not
    // to the field.
    m_placeholder->setGeometry(placeholderLeading, 0, text.width() - placeholderLeading, text.height());
    if (m_symbolView) {
        // The sum gives the first pixel after the text, whereas QRect::right() would be one less.
        placeInRow(*m_symbolView, text.left() + text.width(), text);
    }
    if (m_accessoryView) {
        placeInRow(*m_accessoryView, accessoryLeading(width()), text);
    }
}

} // namespace parvelo::fields
