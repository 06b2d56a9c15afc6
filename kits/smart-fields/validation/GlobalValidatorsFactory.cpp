/*
 * Joins the text and date validator factories behind one object by handing each call to the
 * factory for its kind of rule.
 */
#include "kits/smart-fields/validation/GlobalValidatorsFactory.h"

#include <utility>

namespace parvelo::fields {

GlobalValidatorsFactory::GlobalValidatorsFactory(std::shared_ptr<ITextValidatorsFactory> textValidatorsFactory,
                                                 std::shared_ptr<IDateValidatorsFactory> dateValidatorsFactory)
    : m_textValidatorsFactory(std::move(textValidatorsFactory))
    , m_dateValidatorsFactory(std::move(dateValidatorsFactory))
{
}

const std::shared_ptr<GlobalValidatorsFactory>& GlobalValidatorsFactory::shared()
{
    // Built on the first call and kept until the program ends. The language makes this
    // initialization happen once even if several threads call at the same time.
    static const auto factory = std::make_shared<GlobalValidatorsFactory>(std::make_shared<TextValidatorsFactory>(),
                                                                          std::make_shared<DateValidatorsFactory>());
    return factory;
}

ValidatorPtr<QString> GlobalValidatorsFactory::makeValidator(const TextValidationType& type) const
{
    // The text factory's result is returned as it is.
    return m_textValidatorsFactory->makeValidator(type);
}

ValidatorPtr<QDateTime>
GlobalValidatorsFactory::makeValidator(const DateValidationType& type,
                                       const std::shared_ptr<ICurrentDateProvider>& currentDateProvider) const
{
    // The date provider is passed along untouched; this class does not look at it.
    return m_dateValidatorsFactory->makeValidator(type, currentDateProvider);
}

} // namespace parvelo::fields
