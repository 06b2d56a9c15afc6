/*
 * Builds one full-name row out of a text input per configured component. A single pass over the
 * components makes the inputs through the text factory and notes their types, so both lists keep
 * the configuration's order. The types go to the combiner, which serves the row as its converter,
 * and the inputs go to the module itself. Validation context, hint and title fall back to defaults
 * when the configuration leaves them out.
 */
#include "kits/smart-fields/form/factories/CombinedSmartFieldFactory.h"

#include "kits/smart-fields/form/combined/CombinedSmartFieldModule.h"
#include "kits/smart-fields/formatting/name/FullNameDataCombiner.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace parvelo::fields {

namespace {

using Module = CombinedSmartFieldModule<FullName, QString>;

// Components without a title are skipped and leave no stray comma: "A", none and "B" give "A, B".
// Without any titles the result is empty.
QString joinedComponentTitles(const FullNameFieldConfiguration& configuration)
{
    QStringList titles;
    for (const auto& component : configuration.components) {
        if (component.title) {
            titles.append(*component.title);
        }
    }
    return titles.join(QStringLiteral(", "));
}

} // namespace

CombinedSmartFieldFactory::CombinedSmartFieldFactory(std::shared_ptr<IHintViewsFactory> hintViewsFactory,
                                                     std::shared_ptr<ITextSmartFieldFactory> textSmartFieldFactory)
    : m_hintViewsFactory(std::move(hintViewsFactory))
    , m_textSmartFieldFactory(std::move(textSmartFieldFactory))
{
}

std::shared_ptr<CombinedFieldModule>
CombinedSmartFieldFactory::makeFullNameField(const FullNameFieldConfiguration& configuration) const
{
    Module::InnerModules inputs;
    std::vector<FullNameComponentType> types;
    for (const auto& component : configuration.components) {
        inputs.push_back(m_textSmartFieldFactory->makeNameComponentField(component));
        types.push_back(component.type);
    }
    // The fallback has no validator and lets the value be empty, so the row as a whole then
    // demands nothing of the name.
    const auto anyName = ValidationContext<FullName>::make(nullptr, ValidationEmptinessPolicy::canBeEmpty());
    const Module::Context context{
        .converter = std::make_shared<FullNameDataCombiner>(QStringLiteral(" "), std::move(types)),
        .validationContext = configuration.validationContext.value_or(anyName),
        .hintProvider = makeHintProvider(*m_hintViewsFactory, configuration.hint.value_or(QString())),
    };
    return Module::make(std::move(inputs), context, configuration.title.value_or(joinedComponentTitles(configuration)));
}

} // namespace parvelo::fields
