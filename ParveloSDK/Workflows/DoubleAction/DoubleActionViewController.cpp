/*
 * Fills a two-button sheet from its view model and passes the taps on to callbacks that the owner
 * sets. viewDidLoad() builds the view and keeps a guarded pointer to its content, which setNote()
 * uses later to rewrite the text in place.
 */
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionViewController.h"

#include "ParveloSDK/Theme/Controls/ScreenChrome.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionView.h"
#include "kits/design/images/ImageBinding.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"

#include <utility>

namespace parvelo {

DoubleActionViewController::DoubleActionViewController(DoubleActionViewModel viewModel)
    : m_viewModel(std::move(viewModel))
{
}

void DoubleActionViewController::setNote(const QString& note)
{
    m_note = note;
    // Before the view has loaded there is no content: the note is just kept, and viewDidLoad()
    // shows it through text().
    if (m_content)
        m_content->configure(m_viewModel.primaryTitle, text());
}

QString DoubleActionViewController::text() const
{
    // The text "A" with the note "B" gives "A", an empty line, then "B".
    return m_note.isEmpty() ? m_viewModel.secondaryTitle : m_viewModel.secondaryTitle + "\n\n" + m_note;
}

void DoubleActionViewController::viewDidLoad()
{
    applyScreenChrome(*this, [this] { callIfSet(onClose); });

    auto* body = new DoubleActionView;
    placeScrolling(body, *view());

    design::setImage(*body->contentView()->mainImageView(), m_viewModel.imageResolver);
    m_content = body->contentView();
    m_content->configure(m_viewModel.primaryTitle, text());

    body->primaryButton()->button()->setTitle(m_viewModel.primaryActionButtonTitle);
    // The callback is read at the tap, so the owner may set it after the view has loaded.
    body->primaryButton()->onTap = ifAlive(weak_from_this(), [this] { callIfSet(onPrimaryActionTap); });
    setDefaultControl(body->primaryButton()->button());

    body->secondaryButton()->setHidden(!m_viewModel.secondaryActionButtonTitle);
    body->secondaryButton()->button()->setTitle(m_viewModel.secondaryActionButtonTitle.value_or(QString()));
    body->secondaryButton()->onTap = ifAlive(weak_from_this(), [this] { callIfSet(onSecondaryActionTap); });
}

} // namespace parvelo
