#pragma once

#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "tds/challenge/ChallengeLogos.h"
#include "tds/messages/CRes.h"
#include "tds/screens/ChallengeViewController.h"
#include "tds/screens/native/InfoSection.h"
#include "tds/screens/native/InformationText.h"
#include "tds/screens/native/SceneMetrics.h"
#include "tds/screens/native/SceneView.h"

#include <QString>
#include <functional>

namespace parvelo::tds {

/// What all native screens show around their own input: the logos, the heading, the information text with its warning
/// and the input's label above it, and two collapsible sections below.
class ChallengeNativeViewController : public ChallengeViewController {
public:
    explicit ChallengeNativeViewController(SceneMetrics metrics);

    /// Loads the view, and shows everything but the information text.
    void fill(const CRes& cRes, const ChallengeLogos& logos);
    [[nodiscard]] Result<void> showInformation(const InformationText& information);

    [[nodiscard]] Result<void> applyUiCustomization(const UiCustomization& customization) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    /// Adds the screen's own elements, from top to bottom.
    virtual void buildInput() = 0;
    virtual void fillInput(const CRes& cRes) = 0;

    void addElement(UiObject element, const QString& name, QWidget* widget);
    void addButton(UiObject element, const QString& name, ChallengeButton* button, std::function<void()> action);

    /// Also takes the warning indicator away.
    void replaceInformation(const QString& text);

    [[nodiscard]] ui::Label& challengeInfoLabel() const { return *m_challengeInfoLabel; }

private:
    [[nodiscard]] ui::ScrollView* buildScene();
    void buildHead();
    [[nodiscard]] ui::ImageView* addImage(UiObject element, const QString& name);
    [[nodiscard]] ui::Label* addText(UiObject element, const QString& name, const QFont& font);
    [[nodiscard]] InfoSection* addSection(ui::ScrollView& scrollView, UiObject button, UiObject text,
                                          const QString& name);

    [[nodiscard]] Result<void> applyToggleCustomizations(const UiCustomization& customization);
    void applyImageCustomizations(const UiCustomization& customization);
    [[nodiscard]] Result<void> applyTextCustomizations(const UiCustomization& customization);

    SceneMetrics m_metrics;
    SceneView* m_scene = nullptr;
    ui::ImageView* m_bankLogo = nullptr;
    ui::ImageView* m_psLogo = nullptr;
    ui::Label* m_challengeInfoHeader = nullptr;
    ui::ImageView* m_warningImage = nullptr;
    ui::Label* m_challengeInfoText = nullptr;
    ui::Label* m_challengeInfoLabel = nullptr;
    InfoSection* m_whyInfo = nullptr;
    InfoSection* m_extInfo = nullptr;
};

} // namespace parvelo::tds
