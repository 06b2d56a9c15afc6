#pragma once

#include "kits/smart-fields/form/hint/HintProvider.h"
#include "kits/smart-fields/form/suggest/SFEmptySuggestCoordinator.h"
#include "kits/smart-fields/form/text/PredefiningContext.h"
#include "kits/smart-fields/form/text/SFInputDataSourceBase.h"
#include "kits/smart-fields/formatting/FormatterContext.h"
#include "kits/smart-fields/formatting/conversion/TextSmartFieldDataConverterBase.h"
#include "kits/smart-fields/validation/ValidationContext.h"

#include <memory>
#include <optional>

namespace parvelo::fields {

/// What a text field works with. The converter and the suggest coordinator are always there; the rest may be absent.
template <ITextConvertable Model>
struct TextFieldContext {
    std::shared_ptr<SmartFieldDataConverterBase<Model, QString>> converter =
        std::make_shared<TextSmartFieldDataConverterBase<Model>>();
    ValidationContext<Model> validationContext;
    std::optional<FormatterContext> formatter;
    std::shared_ptr<IHintProvider> hintProvider;
    /// With one, the value is picked there and cannot be typed.
    std::shared_ptr<SFInputDataSourceBase<Model>> inputDataSource;
    std::shared_ptr<ISFSuggestCoordinatorInput> suggestCoordinator = std::make_shared<SFEmptySuggestCoordinator>();
    std::shared_ptr<Predifinable> predefinition;
    /// What the field says of a text that is only partly typed and so stands for no value.
    std::optional<QString> incompleteMessage;
};

} // namespace parvelo::fields
