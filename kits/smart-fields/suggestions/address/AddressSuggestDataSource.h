#pragma once

#include "kits/smart-fields/suggestions/SFSuggestDataProvider.h"
#include "kits/smart-fields/suggestions/SFSuggestProviderElement.h"
#include "kits/smart-fields/suggestions/address/IAddressService.h"
#include "platform/core/Lifetime.h"

#include <QString>
#include <concepts>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace parvelo::fields {

template <std::derived_from<Address> T>
using AddressSuggestElement = SFSuggestProviderElement<T, T>;

/// Suggests the addresses that lie at one of the given levels. An answer that comes after the source is gone is
/// dropped.
template <std::derived_from<Address> T>
class AddressSuggestDataSource : public SFSuggestDataProvider<AddressSuggestElement<T>> {
public:
    using Element = AddressSuggestElement<T>;
    using typename SFSuggestDataProvider<Element>::Elements;
    using typename SFSuggestDataProvider<Element>::ElementsHandler;

    AddressSuggestDataSource(std::shared_ptr<IAddressService<T>> addressService, std::set<FIASLevel> fiasLevels)
        : m_addressService(std::move(addressService))
        , m_fiasLevels(std::move(fiasLevels))
    {
    }

    /// The first suggestion of the answer that arrived last.
    [[nodiscard]] std::optional<Element> firstSuggest() const override
    {
        return m_suggests.empty() ? std::nullopt : std::optional(m_suggests.front());
    }

    void loadSuggests(const std::optional<QString>& text, ElementsHandler completion) override
    {
        auto handle = [levels = m_fiasLevels,
                       keep = ifAlive(m_lifetime, [this](const Elements& suggests) { m_suggests = suggests; }),
                       completion = std::move(completion)](Elements suggests) {
            std::erase_if(suggests, [&levels](const Element& suggest) { return !suggest.data.hasLevelIn(levels); });
            keep(suggests);
            completion(std::move(suggests));
        };
        // Called on the service's thread. An answer that finds the source gone is dropped; one that came in time
        // is handed over, as a list of its own, even if the source goes before the main queue gets to it.
        auto deliver = ifAlive(m_lifetime, this->deliveringOnMain(makeSuggest, std::move(handle)));
        this->setCancelableTask(m_addressService->suggestAddresses(text.value_or(QString()), std::move(deliver)));
    }

private:
    static Element makeSuggest(const T& address)
    {
        return {.text = address.value, .data = address, .userInfo = address};
    }

    std::shared_ptr<IAddressService<T>> m_addressService;
    std::set<FIASLevel> m_fiasLevels;
    Elements m_suggests;
    Lifetime m_lifetime;
};

} // namespace parvelo::fields
