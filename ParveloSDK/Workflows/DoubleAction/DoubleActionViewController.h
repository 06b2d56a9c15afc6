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

    /// Replaces the text under the title, on show or before.
    void setSecondaryTitle(const QString& text);

protected:
    void viewDidLoad() override;

private:
    DoubleActionViewModel m_viewModel;
    QPointer<DoubleActionContentView> m_content;
};

} // namespace parvelo
