#pragma once

#include "kits/acquiring/ui/controls/Button.h"
#include "kits/acquiring/ui/presentation/common-sheet/CommonSheetState.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/View.h"
#include <functional>

namespace parvelo::acquiring {

struct CommonSheetViewDelegate {
    std::function<void()> primaryButtonTapped;
    std::function<void()> secondaryButtonTapped;
    std::function<void()> contentHeightChanged;
};

/// A spinner or a result icon, two texts and up to two buttons.
class CommonSheetView : public ui::View {
public:
    explicit CommonSheetView(CommonSheetViewDelegate delegate, QWidget* parent = nullptr);

    /// Covers what is shown, changes it, and uncovers it again.
    void crossFadeTo(const CommonSheetState& state);

private:
    void arrange();
    void apply(const CommonSheetState& state);

    CommonSheetViewDelegate m_delegate;
    ui::ImageView* m_iconView;
    ui::View* m_activityIndicator;
    ui::Label* m_titleLabel;
    ui::Label* m_descriptionLabel;
    ui::View* m_buttonsStack;
    Button* m_primaryButton;
    Button* m_secondaryButton;
    ui::View* m_overlayView;
};

} // namespace parvelo::acquiring
