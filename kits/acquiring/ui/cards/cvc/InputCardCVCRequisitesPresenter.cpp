#include "kits/acquiring/ui/cards/cvc/InputCardCVCRequisitesPresenter.h"

namespace parvelo::acquiring {

namespace {

constexpr char maskFormatCVC[] = "[000]";

} // namespace

void InputCardCVCRequisitesPresenter::setup(std::weak_ptr<BecomeFirstResponderListener> becomeFirstResponderListener,
                                            InputCardCVCRequisitesPresenterProtocol* inputView)
{
    releaseField();
    if (!inputView) {
        return;
    }
    m_field = inputView->textFieldCardCVC();
    m_field->setText({});
    m_field->delegate.shouldBeginEditing = [field = m_field.data(),
                                            weakListener = std::move(becomeFirstResponderListener)] {
        const auto listener = weakListener.lock();
        return !listener || listener->textFieldShouldBecomeFirstResponder(*field);
    };

    m_maskedTextFieldDelegate = std::make_unique<ui::MaskedTextFieldDelegate>(maskFormatCVC);
    m_maskedTextFieldDelegate->onFillMask = [this, inputView](ui::TextInput&, bool, const QString& value) {
        inputView->setStatus(InputFieldStatus::normal, std::nullopt);
        m_inputCardCVC = value;
    };
    m_maskedTextFieldDelegate->attach(*m_field);
}

void InputCardCVCRequisitesPresenter::releaseField()
{
    if (ui::TextField* field = std::exchange(m_field, nullptr)) {
        field->delegate.shouldBeginEditing = nullptr;
        field->delegate.shouldChange = nullptr;
        field->setText({});
    }
    m_maskedTextFieldDelegate.reset();
    m_inputCardCVC.reset();
}

} // namespace parvelo::acquiring
