#pragma once

#include "tds/customization/ButtonCustomization.h"
#include "tds/customization/CustImageCustomization.h"
#include "tds/customization/CustTextCustomization.h"
#include "tds/customization/CustWarning.h"
#include "tds/customization/LabelCustomization.h"
#include "tds/customization/TextBoxCustomization.h"
#include "tds/customization/ToolbarCustomization.h"

#include <map>
#include <memory>

namespace parvelo::tds {

/// The buttons of the challenge screens, each of which can be given a look of its own.
enum class ButtonType { VERIFY, CONTINUE, NEXT, CANCEL, RESEND, SUBMIT, CUST_WHY_INFO, CUST_EXT_INFO };
/// The pictures of the challenge screens that a host may replace.
enum class CustImageType { WARNING, ARROW_UP, ARROW_DOWN };
/// The texts of the challenge screens that can be given a look of their own.
enum class CustTextViewType { CHALLENGE_INFO_TEXT, WHY_INFO_TEXT, EXT_INFO_TEXT };

/// The host's look for the challenge screens. It shares the objects it is given, so later changes to them count;
/// a getter gives null for what was never set.
class UiCustomization {
public:
    void setButtonCustomization(std::shared_ptr<ButtonCustomization> customization, ButtonType type);
    [[nodiscard]] std::shared_ptr<ButtonCustomization> getButtonCustomization(ButtonType type) const;

    void setToolbarCusomization(std::shared_ptr<ToolbarCustomization> customization);
    [[nodiscard]] std::shared_ptr<ToolbarCustomization> getToolbarCusomization() const;

    void setLabelCustomization(std::shared_ptr<LabelCustomization> customization);
    [[nodiscard]] std::shared_ptr<LabelCustomization> getLabelCustomization() const;

    void setTextBoxCustomization(std::shared_ptr<TextBoxCustomization> customization);
    [[nodiscard]] std::shared_ptr<TextBoxCustomization> getTextBoxCustomization() const;

    void setCustImageCustomization(std::shared_ptr<CustImageCustomization> customization, CustImageType type);
    [[nodiscard]] std::shared_ptr<CustImageCustomization> getCustImageCustomization(CustImageType type) const;

    void setCustTextCustomization(std::shared_ptr<CustTextCustomization> customization, CustTextViewType type);
    [[nodiscard]] std::shared_ptr<CustTextCustomization> getCustTextCustomization(CustTextViewType type) const;

    void setCustWarning(std::shared_ptr<CustWarning> customization);
    [[nodiscard]] std::shared_ptr<CustWarning> getCustWarning() const;

private:
    std::map<ButtonType, std::shared_ptr<ButtonCustomization>> m_buttonCustomizations;
    std::shared_ptr<ToolbarCustomization> m_toolbarCustomization;
    std::shared_ptr<LabelCustomization> m_labelCustomization;
    std::shared_ptr<TextBoxCustomization> m_textBoxCustomization;
    std::map<CustImageType, std::shared_ptr<CustImageCustomization>> m_custImageCustomizations;
    std::map<CustTextViewType, std::shared_ptr<CustTextCustomization>> m_custTextCustomizations;
    std::shared_ptr<CustWarning> m_custWarning;
};

} // namespace parvelo::tds
