/*
 * Declares a factory that serves as both the text and the date factory, so code that needs either
 * interface can be given the same object.
 */
#pragma once

#include "kits/smart-fields/validation/date/DateValidatorsFactory.h"
#include "kits/smart-fields/validation/text/TextValidatorsFactory.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace parvelo::fields {

/// One factory for every kind of rule.
class GlobalValidatorsFactory : public ITextValidatorsFactory, public IDateValidatorsFactory {
public:
    // Neither factory may be null, as makeValidator calls them without a check.
    GlobalValidatorsFactory(std::shared_ptr<ITextValidatorsFactory> textValidatorsFactory,
                            std::shared_ptr<IDateValidatorsFactory> dateValidatorsFactory);

    // Gives one instance for the whole program, built from the standard text and date factories.
    [[nodiscard]] static const std::shared_ptr<GlobalValidatorsFactory>& shared();

    [[nodiscard]] ValidatorPtr<QString> makeValidator(const TextValidationType& type) const override;
    [[nodiscard]] ValidatorPtr<QDateTime>
    makeValidator(const DateValidationType& type,
                  const std::shared_ptr<ICurrentDateProvider>& currentDateProvider) const override;

private:
    std::shared_ptr<ITextValidatorsFactory> m_textValidatorsFactory;
    std::shared_ptr<IDateValidatorsFactory> m_dateValidatorsFactory;
};

} // namespace parvelo::fields
