#pragma once

#include "kits/smart-fields/form/suggest/picker/DataListPopover.h"
#include "kits/smart-fields/form/suggest/picker/SFDataListProviderViewController.h"
#include "kits/smart-fields/form/text/SFInputDataSourceBase.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"

#include <memory>
#include <optional>
#include <utility>

namespace parvelo::fields {

/// An input that takes the keyboard's place with a sheet, from which the customer picks one value of a short list.
template <ITextConvertable T>
class SFDataListProvider : public SFInputDataSourceBase<T> {
public:
    using typename SFInputDataSourceBase<T>::Completion;

    SFDataListProvider(std::shared_ptr<SFDataListProviderDataSource<T>> dataSource, int compactHeight)
        : m_controller(std::make_shared<SFDataListProviderViewController<T>>(std::move(dataSource)))
        , m_popoverContainer(makeDataListPopover(m_controller, compactHeight))
        , m_compactHeight(compactHeight)
    {
    }

    /// Does nothing for a field that is in no form on a screen.
    void present(ISmartFieldModule& field, Completion completion) override
    {
        const auto form = field.containerProvider();
        const auto parent = form ? form->containerViewController() : nullptr;
        if (!parent) {
            return;
        }
        const auto close = ifAlive(m_lifetime, [this] { dismiss(); });
        m_controller->completion = [close, completion = std::move(completion)](const T& item) {
            close();
            callIfSet(completion, item);
        };
        m_popoverContainer->presentIn(*parent, /*reduced=*/true, /*animated=*/true);
    }

    void dismiss() override
    {
        m_popoverContainer->dismiss(ifAlive(m_lifetime, [this] { m_controller->tableView()->setContentOffset(0); }));
    }

    [[nodiscard]] std::optional<int> customInputHeight() const override { return m_compactHeight; }

private:
    std::shared_ptr<SFDataListProviderViewController<T>> m_controller;
    std::shared_ptr<design::BRMPopoverContainer> m_popoverContainer;
    int m_compactHeight;
    Lifetime m_lifetime;
};

} // namespace parvelo::fields
