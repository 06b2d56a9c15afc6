#include "tds/customization/UiCustomization.h"

namespace parvelo::tds {

namespace {

template <class Type, class Value>
std::shared_ptr<Value> storedUnder(Type type, const std::map<Type, std::shared_ptr<Value>>& customizations)
{
    const auto found = customizations.find(type);
    return found == customizations.end() ? nullptr : found->second;
}

} // namespace

void UiCustomization::setButtonCustomization(std::shared_ptr<ButtonCustomization> customization, ButtonType type)
{
    m_buttonCustomizations[type] = std::move(customization);
}

std::shared_ptr<ButtonCustomization> UiCustomization::getButtonCustomization(ButtonType type) const
{
    return storedUnder(type, m_buttonCustomizations);
}

void UiCustomization::setToolbarCusomization(std::shared_ptr<ToolbarCustomization> customization)
{
    m_toolbarCustomization = std::move(customization);
}

std::shared_ptr<ToolbarCustomization> UiCustomization::getToolbarCusomization() const
{
    return m_toolbarCustomization;
}

void UiCustomization::setLabelCustomization(std::shared_ptr<LabelCustomization> customization)
{
    m_labelCustomization = std::move(customization);
}

std::shared_ptr<LabelCustomization> UiCustomization::getLabelCustomization() const
{
    return m_labelCustomization;
}

void UiCustomization::setTextBoxCustomization(std::shared_ptr<TextBoxCustomization> customization)
{
    m_textBoxCustomization = std::move(customization);
}

std::shared_ptr<TextBoxCustomization> UiCustomization::getTextBoxCustomization() const
{
    return m_textBoxCustomization;
}

void UiCustomization::setCustImageCustomization(std::shared_ptr<CustImageCustomization> customization,
                                                CustImageType type)
{
    m_custImageCustomizations[type] = std::move(customization);
}

std::shared_ptr<CustImageCustomization> UiCustomization::getCustImageCustomization(CustImageType type) const
{
    return storedUnder(type, m_custImageCustomizations);
}

void UiCustomization::setCustTextCustomization(std::shared_ptr<CustTextCustomization> customization,
                                               CustTextViewType type)
{
    m_custTextCustomizations[type] = std::move(customization);
}

std::shared_ptr<CustTextCustomization> UiCustomization::getCustTextCustomization(CustTextViewType type) const
{
    return storedUnder(type, m_custTextCustomizations);
}

void UiCustomization::setCustWarning(std::shared_ptr<CustWarning> customization)
{
    m_custWarning = std::move(customization);
}

std::shared_ptr<CustWarning> UiCustomization::getCustWarning() const
{
    return m_custWarning;
}

} // namespace parvelo::tds
