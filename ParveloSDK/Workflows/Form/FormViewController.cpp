#include "ParveloSDK/Workflows/Form/FormViewController.h"

#include "ParveloSDK/Theme/Controls/NextButtonStyle.h"
#include "ParveloSDK/Theme/ProductPalette.h"
#include "kits/smart-fields/form/hint/HintViewsFactory.h"
#include "kits/smart-fields/form/input/SFTextInputViewStyle.h"
#include "kits/smart-fields/validation/GlobalValidatorsFactory.h"
#include "platform/ui/text/Responder.h"

namespace parvelo {

namespace {

fields::SFTextInputViewStyle productFieldStyle()
{
    auto style = fields::SFTextInputViewStyle::default_();
    style.lineView.selectedColor = ProductPalette::primaryText;
    return style;
}

} // namespace

fields::SmartForm* FormViewController::makeForm(const fields::FieldModules& modules)
{
    for (const auto& module : modules) {
        module->apply(productFieldStyle());
        m_layoutModules.push_back(fields::FieldLayoutType::single(module));
    }
    const auto self = ui::weakRef(this);
    auto* form = new fields::SmartForm({.dataSource = self, .delegate = self, .containerProvider = self});
    // The other fields, the title and the main button stay as readable while a field is edited as at rest: a dimmed
    // screen looks disabled. The clear covers still end the editing at a press outside the form.
    form->setStyle({.coverViewAlpha = 0, .customNextButtonStyle = makeNextButtonStyle()});
    m_form = form;
    return form;
}

void FormViewController::viewDidAppear(bool /*animated*/)
{
    // A field chosen during the transition stays chosen. A form that came filled in has no field left to begin with:
    // it starts at its main button, which a reader names, not on the screen around it.
    if (m_form && !ui::firstResponderIn(view()) && !m_form->beginEditing()) {
        settleFocus();
    }
}

std::shared_ptr<fields::TextSmartFieldFactory> makeTextFieldFactory()
{
    return std::make_shared<fields::TextSmartFieldFactory>(fields::GlobalValidatorsFactory::shared(),
                                                           std::make_shared<fields::HintViewsFactory>());
}

} // namespace parvelo
