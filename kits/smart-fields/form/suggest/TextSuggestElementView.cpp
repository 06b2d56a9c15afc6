/*
 * Shows one wrapping text, pinned to the view's edges with 17 above and below. A press goes to the
 * release animation, which feeds amounts back to setPressed, and the highlight behind the text
 * follows them.
 */
#include "kits/smart-fields/form/suggest/TextSuggestElementView.h"

#include "kits/design/cells/TypeName.h"
#include "kits/design/colors/SmartFieldsColors.h"
#include "kits/design/gestures/BRMHighlightingGestureRecognizer.h"
#include "kits/design/layout/Pinning.h"
#include "kits/smart-fields/form/suggest/GestureAnimation.h"
#include "platform/ui/drawing/Font.h"

#include <QMargins>

namespace parvelo::fields {

namespace {

constexpr int fontSize = 17;
constexpr QMargins textInsets{0, 17, 0, 17};
// QColor ignores the alpha byte of a QRgb, so the colour is opaque although that byte is zero.
constexpr QRgb lightAppearanceText = 0x333333;

} // namespace

TextSuggestElementView::TextSuggestElementView(QWidget* parent)
    : View(parent)
    , m_textLabel(new ui::Label(this))
{
    m_textLabel->setFont(ui::systemFont(fontSize));
    m_textLabel->setTextColor({QColor(lightAppearanceText), QColor(Qt::white)});
    m_textLabel->setNumberOfLines(0);
    design::pinToSuperview(*m_textLabel, textInsets);

    new design::BRMHighlightingGestureRecognizer(this, [this](const ui::GestureRecognizer& press) {
        GestureAnimation::animateRelease(press, [this](double amount) { setPressed(amount); });
    });
}

void TextSuggestElementView::configure(const QString& text)
{
    m_textLabel->setText(text);
}

QString TextSuggestElementView::reuseId() const
{
    return design::typeNameWithoutModule(typeid(*this));
}

void TextSuggestElementView::prepareForReuse()
{
    m_textLabel->setText({});
}

void TextSuggestElementView::setPressed(double amount)
{
    // The amount serves as opacity: 0 shows no highlight, 1 the full colour.
    setBackgroundColor(design::smartFieldsSuggestBackground().withAlpha(amount));
}

} // namespace parvelo::fields
