#pragma once

#include "ParveloSDK/Workflows/DoubleAction/DoubleActionViewModel.h"
#include "platform/ui/screens/ViewController.h"

#include <QPointer>
#include <functional>

namespace parvelo {

class DoubleActionContentView;

/// The screen on which most branches of the flow end: an image, two texts and one or two actions.
class DoubleActionViewController : public ui::ViewController {
public:
    explicit DoubleActionViewController(DoubleActionViewModel viewModel);

    std::function<void()> onClose;
    std::function<void()> onPrimaryActionTap;
    std::function<void()> onSecondaryActionTap;

    /// A paragraph after the text, as where the support chat is when it cannot be opened; a later one replaces it.
    void setNote(const QString& note);

protected:
    void viewDidLoad() override;

private:
    [[nodiscard]] QString text() const;

    DoubleActionViewModel m_viewModel;
    QString m_note;
    QPointer<DoubleActionContentView> m_content;
};

} // namespace parvelo
