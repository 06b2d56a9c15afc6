/*
 * Builds the rejection's view when it loads, fills it from the presenter's content and passes taps
 * back to the presenter. Texts first have the spaces in their amounts made unbreakable. Absent
 * buttons and an absent note are hidden, which also takes them out of the layout.
 */
#include "ParveloSDK/Workflows/ScoringRejected/ScoringRejectedViewController.h"

#include "ParveloSDK/Theme/Controls/ScreenChrome.h"
#include "ParveloSDK/Workflows/ScoringRejected/ScoringRejectedView.h"
#include "kits/design/images/ImageBinding.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"

#include <QRegularExpression>
#include <utility>

namespace parvelo {

namespace {

/// Keeps a line from breaking inside "10 000 ₽".
std::optional<QString> withUnbrokenAmounts(std::optional<QString> text)
{
    // Matches a space that follows a digit and precedes three digits or the rouble sign. The
    // digits are only looked at, not matched, so the replacement touches nothing but the space.
    // Both spaces in "10 000 ₽" qualify; the one in "5 days" does not. Being static, the
    // expression is built once.
    static const QRegularExpression spaceInAmount(R"((?<=\d) (?=\d{3}|₽))");
    if (text) {
        text->replace(spaceInAmount, QChar(QChar::Nbsp));
    }
    return text;
}

void showButton(ParveloActionView& action, const std::optional<ScoringRejectedContent::Button>& button)
{
    action.setHidden(!button);
    action.button()->setTitle(button ? button->title : QString());
}

void showContent(ScoringRejectedView& body, const ScoringRejectedContent& content)
{
    body.contentView()->configure(withUnbrokenAmounts(content.primaryTitle),
                                  withUnbrokenAmounts(content.secondaryTitle));
    // Only an absent note hides the box; an empty string still shows it.
    body.infoBox()->setHidden(!content.infoBoxText);
    body.infoBox()->informationLabel()->setText(withUnbrokenAmounts(content.infoBoxText).value_or(QString()));
    showButton(*body.primaryButton(), content.primaryButton);
    showButton(*body.secondaryButton(), content.secondaryButton);
}

} // namespace

ScoringRejectedViewController::ScoringRejectedViewController(std::shared_ptr<IScoringRejectedPresenter> presenter)
    : m_presenter(std::move(presenter))
{
}

void ScoringRejectedViewController::viewDidLoad()
{
    // `onClose` is read when the control is used, so it may be assigned after the view has loaded.
    applyScreenChrome(*this, [this] { callIfSet(onClose); });

    auto* body = new ScoringRejectedView;
    placeScrolling(body, *view());
    // The lambdas capture a bare `this`, so both are tied to a weak reference to the controller.
    body->primaryButton()->onTap = ifAlive(weak_from_this(), [this] { m_presenter->primaryButtonTapped(); });
    body->secondaryButton()->onTap = ifAlive(weak_from_this(), [this] { m_presenter->secondaryButtonTapped(); });
    setDefaultControl(body->primaryButton()->button());

    // Without a resolver the image view is left as it is.
    if (const auto image = m_presenter->imageResolver()) {
        design::setImage(*body->contentView()->mainImageView(), image);
    }
    showContent(*body, m_presenter->content());
}

} // namespace parvelo
