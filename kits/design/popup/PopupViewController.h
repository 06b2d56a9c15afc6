#pragma once

#include "kits/design/popup/PopupDelegate.h"
#include "kits/design/popup/PopupModel.h"
#include "platform/ui/animation/Animation.h"
#include "platform/ui/gestures/PanGestureRecognizer.h"
#include "platform/ui/screens/ViewController.h"

#include <memory>

namespace parvelo::design {

/// A panel over a dimmed backing, presented modally. It can be dragged up to a limit, or down to fold it away.
class PopupViewController : public ui::ViewController {
public:
    using Limit = PopupLimit;
    using Data = PopupData;
    using Model = PopupModel;

    explicit PopupViewController(Model model = {});

    [[nodiscard]] const Model& currentModel() const { return m_model; }
    /// The panel; none until the view is loaded.
    [[nodiscard]] ui::View* popupView() const { return m_popupView; }
    [[nodiscard]] double currentFractionComplete() const { return m_currentFractionComplete; }

    std::weak_ptr<PopupDelegate> delegate;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    bool handleEscape() override;

private:
    void buildPanel();
    [[nodiscard]] ui::View* makePanBar() const;
    [[nodiscard]] ui::View* takeContentView();

    void didTapBacking();
    void panAction(const ui::PanGestureRecognizer& pan);
    void release(int distance, double speed);
    void fold();
    void moveToTop();

    void translatePanel(int translation, Seconds duration, ui::AnimationCompletion completion = {});
    void updateFraction();
    void dimBacking();
    void tell(void (PopupDelegate::*event)()) const;

    [[nodiscard]] int topLimit() const { return m_model.style.limit.topInset; }
    /// Where the panel's top is, or is heading.
    [[nodiscard]] int popupOriginY() const { return m_originalPopupOriginY + m_translation; }
    [[nodiscard]] int beganPopupOriginY() const { return m_originalPopupOriginY + m_beganTranslation; }
    [[nodiscard]] double fractionAt(int originY) const;

    Model m_model;
    ui::View* m_popupView = nullptr;
    int m_originalPopupOriginY = 0;
    int m_translation = 0;
    int m_beganTranslation = 0;
    double m_currentFractionComplete = 0;
};

} // namespace parvelo::design
