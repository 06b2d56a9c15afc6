/*
 * Builds and styles the frame that native screens share. viewDidLoad creates the scene, then the
 * logos and texts, then the subclass's input and last the two sections; until it has run, the
 * widget pointers are null. fill loads the view and hands the response to these parts, while
 * showInformation sets the main text separately. applyUiCustomization goes through base, toggles,
 * images and texts and returns the first failure, leaving earlier changes in place. It looks at
 * which toggles fill has hidden, so fill comes first.
 */
#include "tds/screens/native/ChallengeNativeViewController.h"

#include "platform/core/Lifetime.h"
#include "platform/ui/drawing/Font.h"
#include "platform/ui/drawing/SystemColors.h"
#include "tds/screens/ChallengeImages.h"
#include "tds/screens/Styling.h"

#include <QVBoxLayout>
#include <utility>

namespace parvelo::tds {

namespace {

constexpr int portraitHeadingSize = 26;
constexpr int landscapeHeadingSize = 22;
constexpr int informationSize = 16;
constexpr int labelSize = 14;
constexpr QMargins informationPadding(0, 10, 0, 10);
constexpr QMargins roomBelowContent(0, 0, 0, 16);

// Absent text also clears the label, so nothing from an earlier response stays in it.
void showIfPresent(ui::Label& label, const std::optional<QString>& text)
{
    label.setText(text.value_or(QString()));
    label.setVisible(text.has_value());
}

void showIfPresent(ui::ImageView& view, const std::optional<ui::Image>& image)
{
    view.setImage(image);
    view.setVisible(image.has_value());
}

// Gives success for a hidden button, so a bad look for a section that isn't shown can't fail the
// screen. isHidden() is the button's own state; isVisible() would also be false while its parent
// is not yet shown.
Result<void> applyIfShown(ChallengeButton& button, const ButtonCustomization* look, const QString& name)
{
    return button.isHidden() ? Result<void>() : applyButtonCustomization(button, look, name);
}

} // namespace

ChallengeNativeViewController::ChallengeNativeViewController(SceneMetrics metrics)
    : m_metrics(std::move(metrics))
{
}

void ChallengeNativeViewController::fill(const CRes& cRes, const ChallengeLogos& logos)
{
    // Everything below dereferences widgets that viewDidLoad creates.
    loadViewIfNeeded();
    showIfPresent(*m_bankLogo, logos.issuerImage);
    showIfPresent(*m_psLogo, logos.psImage);
    showIfPresent(*m_challengeInfoHeader, cRes.challengeInfoHeader);
    showIfPresent(*m_challengeInfoLabel, cRes.challengeInfoLabel);
    m_whyInfo->fill(cRes.whyInfoLabel, cRes.whyInfoText);
    m_extInfo->fill(cRes.expandInfoLabel, cRes.expandInfoText);
    fillInput(cRes);
}

// Needs a loaded view, since it doesn't load one itself. Text and warning are set before the
// styling, so they stay changed even when the look is refused.
Result<void> ChallengeNativeViewController::showInformation(const InformationText& information)
{
    m_challengeInfoText->setText(information.text);
    m_warningImage->setVisible(information.showsWarningIndicator);
    return applyTextViewCustomization(*m_challengeInfoText, &information.look, "otp text");
}

Result<void> ChallengeNativeViewController::applyUiCustomization(const UiCustomization& customization)
{
    if (const auto applied = ChallengeViewController::applyUiCustomization(customization); !applied) {
        return applied;
    }
    if (const auto applied = applyToggleCustomizations(customization); !applied) {
        return applied;
    }
    applyImageCustomizations(customization);
    return applyTextCustomizations(customization);
}

void ChallengeNativeViewController::viewDidLoad()
{
    ChallengeViewController::viewDidLoad();
    ui::ScrollView* scrollView = buildScene();
    buildHead();
    // Runs the subclass's override, which a call from the constructor would not do. It needs
    // m_scene, and its elements are added between the head and the sections.
    buildInput();
    m_whyInfo = addSection(*scrollView, UiObject::whyInfoButton, UiObject::whyInfo, "whyInfo");
    m_extInfo = addSection(*scrollView, UiObject::extInfoButton, UiObject::extInfo, "extInfo");
}

void ChallengeNativeViewController::viewDidLayoutSubviews()
{
    // Repeated on each layout pass, and only for metrics with custom constraints.
    if (m_metrics.hasCustomConstraints()) {
        m_whyInfo->button().applyRightImageInset();
        m_extInfo->button().applyRightImageInset();
    }
}

void ChallengeNativeViewController::addElement(UiObject element, const QString& name, QWidget* widget)
{
    widget->setObjectName(name);
    m_scene->add(element, widget);
}

void ChallengeNativeViewController::addButton(UiObject element, const QString& name, ChallengeButton* button,
                                              std::function<void()> action)
{
    // The actions passed in capture a bare this; the weak reference keeps a late tap from running
    // them on a destroyed controller. weak_from_this() is still empty inside a constructor, so
    // buttons are added from viewDidLoad onwards.
    button->onTap = ifAlive(weak_from_this(), std::move(action));
    addElement(element, name, button);
}

void ChallengeNativeViewController::replaceInformation(const QString& text)
{
    // The styling from showInformation stays, because only the text is replaced.
    m_warningImage->hide();
    m_challengeInfoText->setText(text);
}

ui::ScrollView* ChallengeNativeViewController::buildScene()
{
    auto* scrollView = new ui::ScrollView;
    scrollView->setObjectName("sceneScrollView");
    scrollView->setContentInset(roomBelowContent);
    m_scene = new SceneView(m_metrics);
    auto* layout = new QVBoxLayout(scrollView->contentView());
    layout->setContentsMargins({});
    // The content view becomes the scene's parent and deletes it, so m_scene is a plain pointer.
    layout->addWidget(m_scene);
    setBody(scrollView);
    return scrollView;
}

void ChallengeNativeViewController::buildHead()
{
    m_bankLogo = addImage(UiObject::bankLogo, "bankLogo");
    m_psLogo = addImage(UiObject::psLogo, "psLogo");

    // Chosen once, when the view is built: 22 in landscape, 26 otherwise.
    const int headingSize = m_metrics.isLandscape() ? landscapeHeadingSize : portraitHeadingSize;
    const QFont headingFont = ui::systemFont(headingSize, ui::FontWeight::bold);
    m_challengeInfoHeader = addText(UiObject::challengeInfoHeader, "challengeInfoHeader", headingFont);

    m_warningImage = addImage(UiObject::warningImage, "warningImage");
    m_warningImage->setImage(challengeImage("Warning"));
    // fill leaves this image alone; showInformation decides whether it appears.
    m_warningImage->hide();

    m_challengeInfoText = addText(UiObject::challengeInfoText, "challengeInfoText", ui::systemFont(informationSize));
    m_challengeInfoText->setContentsMargins(informationPadding);

    m_challengeInfoLabel = addText(UiObject::challengeInfoLabel, "challengeInfoLabel", ui::systemFont(labelSize));
    m_challengeInfoLabel->setTextColor(ui::colors::secondaryLabel());
}

ui::ImageView* ChallengeNativeViewController::addImage(UiObject element, const QString& name)
{
    auto* image = new ui::ImageView;
    addElement(element, name, image);
    return image;
}

ui::Label* ChallengeNativeViewController::addText(UiObject element, const QString& name, const QFont& font)
{
    auto* label = new ui::Label;
    label->setFont(font);
    label->setNumberOfLines(0);
    addElement(element, name, label);
    return label;
}

InfoSection* ChallengeNativeViewController::addSection(ui::ScrollView& scrollView, UiObject button, UiObject text,
                                                       const QString& name)
{
    // No delete is needed: the section makes the scene its QObject parent.
    auto* section = new InfoSection(*m_scene, scrollView, button, text);
    // For the name whyInfo the toggle becomes whyInfoButton and the text whyInfo.
    section->button().setObjectName(name + "Button");
    section->text().setObjectName(name);
    return section;
}

Result<void> ChallengeNativeViewController::applyToggleCustomizations(const UiCustomization& customization)
{
    const auto whyLook = customization.getButtonCustomization(ButtonType::CUST_WHY_INFO);
    if (const auto applied = applyIfShown(m_whyInfo->button(), whyLook.get(), "whyInfo"); !applied) {
        return applied;
    }
    const auto extLook = customization.getButtonCustomization(ButtonType::CUST_EXT_INFO);
    return applyIfShown(m_extInfo->button(), extLook.get(), "extInfo");
}

void ChallengeNativeViewController::applyImageCustomizations(const UiCustomization& customization)
{
    // Gives nullopt when there is no entry for the type, so that the image already in place is
    // kept.
    const auto image = [&customization](CustImageType type) {
        const auto entry = customization.getCustImageCustomization(type);
        return entry ? customImage(*entry) : std::nullopt;
    };
    m_warningImage->setImage(image(CustImageType::WARNING).value_or(m_warningImage->image()));
    for (InfoSection* section : {m_whyInfo, m_extInfo}) {
        section->setArrows(image(CustImageType::ARROW_UP), image(CustImageType::ARROW_DOWN));
    }
}

// Unlike the toggles, the section texts are styled whether or not their section is shown, so a
// failure there is reported for a hidden section too.
Result<void> ChallengeNativeViewController::applyTextCustomizations(const UiCustomization& customization)
{
    const auto labelLook = customization.getLabelCustomization();
    if (const auto applied = applyHeadingCustomization(*m_challengeInfoHeader, labelLook.get()); !applied) {
        return applied;
    }
    const auto extLook = customization.getCustTextCustomization(CustTextViewType::EXT_INFO_TEXT);
    if (const auto applied = applyTextViewCustomization(m_extInfo->text(), extLook.get(), "extInfoTextCustomization");
        !applied) {
        return applied;
    }
    const auto whyLook = customization.getCustTextCustomization(CustTextViewType::WHY_INFO_TEXT);
    return applyTextViewCustomization(m_whyInfo->text(), whyLook.get(), "whyInfoTextCustomization");
}

} // namespace parvelo::tds
