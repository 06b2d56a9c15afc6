/*
 * Makes saved-card screens that share one optional button style; each call builds a new provider,
 * presenter and view controller around the given data provider.
 */
#pragma once

#include "kits/acquiring/ui/cards/list/ICardListAssembly.h"
#include "kits/acquiring/ui/configuration/KorvoUIStyle.h"
#include <optional>

namespace parvelo::acquiring {

class CardListAssembly final : public ICardListAssembly {
public:
    explicit CardListAssembly(std::optional<ButtonStyle> primaryButtonStyle);

    [[nodiscard]] CardListScreen makeCardListModule(std::shared_ptr<CardListDataProvider> dataProvider) const override;

private:
    std::optional<ButtonStyle> m_primaryButtonStyle;
};

} // namespace parvelo::acquiring
