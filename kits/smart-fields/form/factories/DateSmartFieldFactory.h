/*
 * Wraps the maker of date fields, so that callers reach it through one accessor and depend on
 * interfaces alone.
 */
#pragma once

#include "kits/smart-fields/form/factories/DateSmartFieldBaseFactory.h"

#include <memory>
#include <utility>

namespace parvelo::fields {

/// The way to the maker of date fields.
class IDateSmartFieldFactory {
public:
    virtual ~IDateSmartFieldFactory() = default;

    [[nodiscard]] virtual const IDateSmartFieldBaseFactory& baseFactory() const = 0;
};

class DateSmartFieldFactory final : public IDateSmartFieldFactory {
public:
    explicit DateSmartFieldFactory(std::shared_ptr<IDateSmartFieldBaseFactory> baseFactory)
        : m_baseFactory(std::move(baseFactory))
    {
    }

    // The reference stays valid while this factory lives, as it shares ownership of the maker. The
    // pointer given to the constructor must not be null.
    [[nodiscard]] const IDateSmartFieldBaseFactory& baseFactory() const override { return *m_baseFactory; }

private:
    std::shared_ptr<IDateSmartFieldBaseFactory> m_baseFactory;
};

} // namespace parvelo::fields
