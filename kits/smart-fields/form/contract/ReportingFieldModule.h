#pragma once

#include "kits/smart-fields/form/contract/ISmartFieldModule.h"
#include "kits/smart-fields/form/contract/SmartFieldModuleDelegate.h"

#include <functional>
#include <memory>
#include <utility>

namespace parvelo::fields {

/// The base of the modules: their weak links to whatever hosts them, and the sending of reports along these.
class ReportingFieldModule : public ISmartFieldModule {
public:
    [[nodiscard]] std::shared_ptr<ISmartFieldModuleContainerProvider> containerProvider() const final
    {
        return m_containerProvider.lock();
    }

    void setContainerProvider(std::weak_ptr<ISmartFieldModuleContainerProvider> provider) override
    {
        m_containerProvider = std::move(provider);
    }

    void setDelegate(std::weak_ptr<SmartFieldModuleDelegate> delegate) final { m_delegate = std::move(delegate); }

protected:
    using Delegate = SmartFieldModuleDelegate;

    [[nodiscard]] bool hasDelegate() const { return !m_delegate.expired(); }

    /// Sends a report in the name of `sender`, if there is a delegate.
    template <class Report, class... Arguments>
    void relay(Report message, ISmartFieldModule& sender, Arguments&&... arguments) const
    {
        if (const auto delegate = m_delegate.lock()) {
            std::invoke(message, *delegate, sender, std::forward<Arguments>(arguments)...);
        }
    }

    /// The same in this module's own name.
    template <class Report, class... Arguments>
    void report(Report message, Arguments&&... arguments)
    {
        relay(message, *this, std::forward<Arguments>(arguments)...);
    }

private:
    std::weak_ptr<ISmartFieldModuleContainerProvider> m_containerProvider;
    std::weak_ptr<SmartFieldModuleDelegate> m_delegate;
};

} // namespace parvelo::fields
