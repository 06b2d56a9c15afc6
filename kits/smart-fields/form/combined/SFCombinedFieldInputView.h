#pragma once

#include "kits/smart-fields/form/combined/SFCombinedFieldInputViewDelegate.h"
#include "kits/smart-fields/form/combined/SFCombinedFieldSwappableContainerView.h"
#include "kits/smart-fields/form/contract/IStepable.h"
#include "kits/smart-fields/form/input/SFTextInputView.h"
#include "platform/core/time/Seconds.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <memory>

namespace parvelo::fields {

struct SFCombinedFieldInputViewStyle {
    struct AnimationStyle {
        /// Of the expansion, and of the collapse.
        Seconds duration{0};
    };

    SFTextInputViewStyle inactiveView;
    AnimationStyle animation;
};

struct SFCombinedFieldInputViewConfiguration {
    /// The title of the collapsed row.
    QString title;
};

/// A row that stands for several text fields. Collapsed, it shows their joint value in one read-only field; while any
/// of them is edited it shows them all, one under the other.
class SFCombinedFieldInputView final : public FieldView, public IStepable {
public:
    explicit SFCombinedFieldInputView(const SFCombinedFieldInputViewStyle& style);

    void configure(const SFCombinedFieldInputViewConfiguration& configuration);
    void setDelegate(std::weak_ptr<SFCombinedFieldInputViewDelegate> delegate);

    /// The field that the collapsed row shows.
    [[nodiscard]] SFTextInputView& inactiveView() const { return *m_inactiveView; }
    /// Replaces the inner fields. The first one takes the focus when the row is activated.
    void setCombinedViews(const QList<FieldView*>& views);

    /// An inner field is about to be edited. A row that was collapsing opens again.
    void fieldDidBecomeActive(const FieldView& view);
    /// The editing of an inner field has ended; the row collapses unless another one has taken over.
    void fieldDidBecomeInactive(const FieldView& view);

    [[nodiscard]] QSize expandedContentSize() const;

    [[nodiscard]] bool isFirstResponder() const override;
    [[nodiscard]] bool canBecomeFirstResponder() const override;
    /// Animates and reports also when the row is expanded already.
    bool becomeFirstResponder() override;
    [[nodiscard]] bool canResignFirstResponder() const;
    bool resignFirstResponder() override;

    [[nodiscard]] std::optional<int> currentStep() const override;
    [[nodiscard]] int stepsCount() const override;
    bool stepForward() override;

    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void layoutSubviews() override;

private:
    using Report = void (SFCombinedFieldInputViewDelegate::*)();

    /// The inner fields that are still alive, and those of them that stand below the first.
    [[nodiscard]] QList<FieldView*> combinedViews() const;
    [[nodiscard]] QList<FieldView*> lowerViews() const;
    void tell(Report report) const;
    void expand();
    void setExpanded(bool isExpanded, std::function<void()> completion);
    void setExpansion(double share);

    Seconds m_animationDuration;
    std::weak_ptr<SFCombinedFieldInputViewDelegate> m_delegate;
    SFTextInputView* m_inactiveView;
    SFCombinedFieldSwappableContainerView* m_fadeAnimatedContainer;
    QList<QPointer<FieldView>> m_combinedViews;
    QSet<const FieldView*> m_activeFields;
    bool m_isExpanded = false;
    /// How far the row has expanded on screen, from 0 to 1.
    double m_expansion = 0;
    bool m_isResigningFirstResponder = false;
};

} // namespace parvelo::fields
