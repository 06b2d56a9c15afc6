#pragma once

#include "kits/design/keyboard/KeyboardObserver.h"
#include "kits/design/views/Uncoverable.h"
#include "kits/smart-fields/form/hint/IHintViewBehavior.h"
#include "platform/ui/scrolling/ScrollView.h"

#include <QRect>
#include <optional>

namespace parvelo::fields {

/// Wraps a hint or a suggestion list. It makes the content end where the keyboard begins, and lets content that
/// does not fit be scrolled clear of the form's next button.
class KeyboardAvoidingContainer : public ui::View, public IHintViewBehavior, public design::Uncoverable {
public:
    /// Becomes the parent of `contentView`.
    explicit KeyboardAvoidingContainer(ui::ScrollView* contentView);

    [[nodiscard]] ui::ScrollView* contentView() const { return m_contentView; }

    /// Added to the content's bottom inset for as long as the content overflows.
    void setAdditionalBottomInset(int inset);
    /// In the coordinates of the keyboard notifications, which the container also follows by itself.
    void setKeyboardFrame(const std::optional<QRect>& frame);

    /// Passed on to a content view that can display errors.
    void showError(const QString& message) override;
    void hideError() override;

    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void layoutSubviews() override;
    void moveEvent(QMoveEvent* event) override;

private:
    [[nodiscard]] int availableHeight() const;
    void adjustInsets();

    ui::ScrollView* m_contentView;
    design::KeyboardObserver m_keyboardObserver;
    std::optional<QRect> m_keyboardFrame;
    int m_additionalBottomInset = 0;
    /// How much of the content's bottom inset is ours at present.
    int m_appliedInset = 0;
};

} // namespace parvelo::fields
