#pragma once

#include "kits/design/keyboard/KeyboardObserver.h"
#include "kits/smart-fields/form/SmartFormStyle.h"
#include "kits/smart-fields/form/contract/ContainerProviders.h"
#include "kits/smart-fields/form/contract/SmartFieldModuleDelegate.h"
#include "kits/smart-fields/form/contract/SmartFormDataSource.h"
#include "kits/smart-fields/form/contract/SmartFormDelegate.h"
#include "kits/smart-fields/form/contract/SmartFormScrollingDelegate.h"
#include "kits/smart-fields/form/floating/FloatingNextButton.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/controls/View.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <memory>
#include <optional>

namespace parvelo::fields {

/// Shows field modules in rows and leads the customer through them: it floats a next button above the keyboard, shows
/// hints and suggestions under the edited field, and dims the rest of the screen meanwhile. A hint takes room of its
/// own under its row, so that the rows below move down rather than lie under it; a list may cover them.
///
/// The screen owns the modules, and adds the form to its layout like any other view. Rows, validation and the next
/// button are in SmartForm.cpp; the reactions to the modules' reports in SmartFormReactions.cpp.
class SmartForm final : public ui::View, public ISmartFieldModuleContainerProvider, private SmartFieldModuleDelegate {
public:
    using Style = SmartFormStyle;

    /// The form holds all of these weakly, and does without any that is absent.
    struct Setup {
        std::weak_ptr<SmartFormDataSource> dataSource;
        std::weak_ptr<SmartFormConfigurationDataSource> configurationDataSource;
        std::weak_ptr<SmartFormDelegate> delegate;
        std::weak_ptr<ISmartFieldFormContainerProvider> containerProvider;
        /// Whether the screen is dimmed even when the form has only one field.
        bool isSingleFieldCoveringSuitable = false;
    };

    /// Builds the rows, and asks for the container view: the screen's view must be loaded by then.
    explicit SmartForm(Setup setup);
    ~SmartForm() override;

    [[nodiscard]] const Style& style() const { return m_style; }
    void setStyle(const Style& style);

    [[nodiscard]] design::BRMButton& nextButton() const { return m_nextButton.button(); }

    /// For a form inside a scroll view. The form keeps the strategy alive and makes it its scroll delegate.
    void setScrollStrategy(std::shared_ptr<SmartFormScrollingDelegate> strategy);

    /// Validates every field that is not hidden, so that each shows its own error.
    bool validate();

    /// Whether every field that the customer can edit would pass validation; shows nothing.
    [[nodiscard]] bool isComplete() const;

    /// Begins the editing where the customer has something to fill in: the first field that the customer can edit
    /// and that is not complete. When all are, the first such field, unless the form would then dim its screen,
    /// which should stay readable for the customer to confirm. False when no field began editing.
    bool beginEditing();

    /// True from the first edit until the customer taps a cover; the last press of the next button leaves it true.
    [[nodiscard]] bool isActive() const { return m_isActive; }

    [[nodiscard]] std::shared_ptr<ui::ViewController> containerViewController() override;
    [[nodiscard]] ui::View* containerView() override;

private:
    void buildRows();
    [[nodiscard]] FieldView* adopt(ISmartFieldModule& module);
    [[nodiscard]] FieldModules allModules() const;
    void performNextAction();
    [[nodiscard]] bool isLastInput(const ISmartFieldModule& module) const;
    void finish(const FieldModules& modules);
    void refreshNextButtonTitle(const ISmartFieldModule& module);
    [[nodiscard]] SmartFormUpdateCompletion updateCompletion(ISmartFieldModule& module);
    /// Gives each row the room below it that the hints under its fields take.
    void makeRoomForHints();

    void smartFieldModuleWillBecomeActive(ISmartFieldModule& module,
                                          std::optional<SFUserInputSource> inputSource) override;
    void smartFieldModuleDidChangeBounds(ISmartFieldModule& module) override;
    void smartFieldModuleDidBecomeActive(ISmartFieldModule& module) override;
    void smartFieldModuleDidBecomeInactive(ISmartFieldModule& module) override;
    void smartFieldModuleDidEndEditing(ISmartFieldModule&) override {}
    void smartFieldModuleDidChangeText(ISmartFieldModule& module, const QString& text) override;
    void smartFieldModuleDidChangeValue(ISmartFieldModule& module) override;
    void smartFieldModuleDidRequestNext(ISmartFieldModule& module) override;
    void smartFieldModuleDidPressReturn(ISmartFieldModule& module) override;
    void smartFieldModuleDidChangeSuggestsVisibility(ISmartFieldModule& module, bool isShown,
                                                     std::optional<SFUserInputSource> inputSource, bool force) override;
    void smartFieldModuleShowAttachedView(ISmartFieldModule& module, ui::View* view, bool stretchesToBottom) override;
    void smartFieldModuleHideAttachedView(ISmartFieldModule& module, ui::View* view, bool stretchesToBottom) override;
    void smartFieldModuleDidShowStaticSuggests(ISmartFieldModule& module, std::optional<int> height) override;
    void smartFieldModuleDidPresentInputController(ISmartFieldModule& module,
                                                   const std::shared_ptr<ui::ViewController>& controller) override;

    [[nodiscard]] bool isCoveringSuitable() const;
    void coverFor(ISmartFieldModule& module);
    void uncoverFor(const ISmartFieldModule& module);
    void coverTapped(ISmartFieldModule& module);

    Setup m_setup;
    Style m_style;
    FloatingNextButton m_nextButton;
    design::KeyboardObserver m_keyboardObserver;
    std::optional<QRect> m_keyboardFrame;
    std::shared_ptr<SmartFormScrollingDelegate> m_scrollDelegate;
    QList<QPointer<FieldView>> m_fieldViews;
    QVBoxLayout* m_rows = nullptr;
    /// A hint that is shown, or fading out, under the view of its field.
    struct PlacedHint {
        QPointer<ui::View> hint;
        QPointer<const QWidget> field;
    };
    QList<PlacedHint> m_hints;
    bool m_isActive = false;

    /// The views of the modules whose covers are up.
    QSet<const QWidget*> m_coveringInitiators;
    /// The module whose list has taken the keyboard's place, and the controller that shows that list.
    std::weak_ptr<ISmartFieldModule> m_suggsetModule;
    std::weak_ptr<ui::ViewController> m_activeInputController;
    /// The module whose suggestions the scroll delegate has made room for.
    std::weak_ptr<ISmartFieldModule> m_expandedModule;
    /// The module whose suggestions are on show, over whatever lies below its input.
    std::weak_ptr<ISmartFieldModule> m_suggestingModule;
    Lifetime m_lifetime;
};

} // namespace parvelo::fields
